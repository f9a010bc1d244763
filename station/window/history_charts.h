#pragma once
// The History window's charts: temperature with dew point, wind speed with
// gust, and pressure, over a span of time in the operator's local time and
// in the units the station window's buttons show. A failed cycle leaves a
// gap in every line; the value nearest the mouse is shown below.

#include <QWidget>

#include <chrono>
#include <vector>

#include "report/readings.h"
#include "station/core/history_row.h"

class QChart;
class QChartView;
class QLabel;
class QPointF;
class QXYSeries;

namespace cirrolink {

class HistoryCharts : public QWidget {
  Q_OBJECT
 public:
  explicit HistoryCharts(QWidget* parent = nullptr);

  // Draws the rows (oldest first) that fall from `from` to `to`.
  void draw(const std::vector<HistoryRow>& rows, std::chrono::sys_seconds from, std::chrono::sys_seconds to,
            const UnitCaptions& units);

  // Every series of a line, in the order drawn: one for each stretch
  // between failed cycles. Lines: "Temperature", "Dew point", "Wind",
  // "Gust", "Pressure".
  std::vector<QXYSeries*> lineSeries(const QString& line) const;
  // The value shown for the mouse's place on a line ("" before any).
  QString hoverText() const;
  // What a line shows for the mouse at `point` (chart coordinates).
  void hover(QXYSeries* series, const QPointF& point);

 private:
  std::vector<QChartView*> views_;
  QLabel* hover_;
};

}  // namespace cirrolink
