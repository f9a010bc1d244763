#pragma once
// Where the History window's charts come from in the program: the charts
// module, loaded at the first History window rather than at start-up.

#include <QStringList>

#include "station/window/history_plot.h"

namespace cirrolink {

// The module's file name and the function it is asked for.
inline constexpr char kHistoryChartsModule[] = "cirrolink-charts";
inline constexpr char kHistoryChartsEntry[] = "cirrolink_make_history_charts";

// Loads the module from `folders`, in that order, each time charts are
// made. When no folder holds a module that loads, the charts' place says
// why (the table and the export still work).
MakeHistoryPlot historyChartsFromModule(const QStringList& folders);

}  // namespace cirrolink
