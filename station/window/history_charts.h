#pragma once
// The History window's charts: temperature with dew point, wind speed with
// gust, and pressure, over a span of time in the operator's local time and
// in the units the station window's buttons show. A failed cycle leaves a
// gap in every line; the value nearest the mouse is shown below.

#include <QList>
#include <QPointF>

#include <chrono>
#include <utility>
#include <vector>

#include "report/readings.h"
#include "station/core/history_row.h"
#include "station/window/history_plot.h"

class QChartView;
class QDateTimeAxis;
class QLabel;
class QValueAxis;
class QXYSeries;

namespace cirrolink {

class HistoryCharts : public HistoryPlot {
  Q_OBJECT
 public:
  explicit HistoryCharts(QWidget* parent = nullptr);

  void draw(const std::vector<HistoryRow>& rows, std::chrono::sys_seconds from, std::chrono::sys_seconds to,
            const DisplayUnits& units) override;
  // Points that leave the span stay in the series, out of sight, until the
  // next draw().
  void append(const HistoryRow& row, std::chrono::sys_seconds from, std::chrono::sys_seconds to) override;

  // Every series of a line, in the order drawn: one for each stretch
  // between failed cycles. Lines: "Temperature", "Dew point", "Wind",
  // "Gust", "Pressure".
  std::vector<QXYSeries*> lineSeries(const QString& line) const;
  // The value shown for the mouse's place on a line ("" before any).
  QString hoverText() const;
  // What a line shows for the mouse at `point` (chart coordinates).
  void hover(QXYSeries* series, const QPointF& point);

 private:
  QDateTimeAxis* timeAxis(std::size_t chart) const;
  QValueAxis* valueAxis(std::size_t chart) const;
  // Widens the value axis, if need be, to show the points.
  void fitValues(std::size_t chart, const QList<QPointF>& points);
  QXYSeries* addStretch(std::size_t chart, std::size_t line, const QList<QPointF>& points);

  std::vector<QChartView*> views_;
  QLabel* hover_;
  DisplayUnits units_;
  // Per chart and line, the stretch the next cycle continues; nothing
  // after a cycle that broke the line.
  std::vector<std::vector<QXYSeries*>> tails_;
  // Per chart, the lowest and highest value drawn.
  std::vector<std::pair<double, double>> valueRanges_;
};

}  // namespace cirrolink
