#pragma once
// Where the History window's charts come from in the program: a module
// file beside the program (the build tree), or in the installed library
// folder, loaded at the first History window rather than at start-up.

#include <QString>

#include "station/window/history_plot.h"

namespace cirrolink {

// The module's file name and the function it is asked for.
inline constexpr char kHistoryChartsModule[] = "cirrolink-charts";
inline constexpr char kHistoryChartsEntry[] = "cirrolink_make_history_charts";

// Loads the module from `folders`, in that order, the first time it is
// asked. When no folder holds a module that loads, the charts' place says
// why (the table and the export still work).
MakeHistoryPlot historyChartsFromModule(const QStringList& folders);

// The folders the program looks in: its own, then the installed library
// folder beside it.
QStringList historyChartsFolders();

}  // namespace cirrolink
