#pragma once
// What the History window asks of its charts. The window knows them only
// by this face: the program makes them with Qt Charts, and tests may draw
// with something plainer.

#include <QWidget>

#include <chrono>
#include <functional>
#include <vector>

#include "report/readings.h"
#include "station/core/history_row.h"

namespace cirrolink {

class HistoryPlot : public QWidget {
 public:
  using QWidget::QWidget;

  // Draws the rows (oldest first) that fall from `from` to `to`.
  virtual void draw(const std::vector<HistoryRow>& rows, std::chrono::sys_seconds from, std::chrono::sys_seconds to,
                    const DisplayUnits& units) = 0;
  // Adds a row newer than every row drawn and moves the span on: far
  // cheaper than drawing all again.
  virtual void append(const HistoryRow& row, std::chrono::sys_seconds from, std::chrono::sys_seconds to) = 0;
};

// Makes the charts inside `parent`.
using MakeHistoryPlot = std::function<HistoryPlot*(QWidget* parent)>;

}  // namespace cirrolink
