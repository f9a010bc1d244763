// The charts module's one entry: the station loads this file at its first
// History window and asks it for the charts.

#include <QtGlobal>

#include "station/window/history_charts.h"
#include "station/window/history_charts_module.h"

extern "C" Q_DECL_EXPORT cirrolink::HistoryPlot* cirrolink_make_history_charts(QWidget* parent) {
  return new cirrolink::HistoryCharts(parent);
}
