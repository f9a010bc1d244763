#include "station/window/history_charts.h"

#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QToolTip>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

#include "station/window/widget_text.h"
#include "weather/units.h"

namespace cirrolink {
namespace {

// A chart's unit, and how a reading in the history's own unit is shown in it.
struct ChartUnit {
  QString caption;
  std::function<double(double)> fromHistory;
};

ChartUnit temperatureUnit(const UnitCaptions& units) {
  if (units.temperature == unitPair(UnitRow::Temperature).first) return {toWidgetText(units.temperature), {}};
  return {toWidgetText(units.temperature),
          [](double c) { return fahrenheit(Reading{c, Unit::Celsius, ""}).value_or(c); }};
}

ChartUnit windUnit(const UnitCaptions& units) {
  if (units.windSpeed == unitPair(UnitRow::WindSpeed).first) return {toWidgetText(units.windSpeed), {}};
  return {toWidgetText(units.windSpeed),
          [](double kmh) { return milesPerHour(Reading{kmh, Unit::KilometresPerHour, ""}).value_or(kmh); }};
}

ChartUnit pressureUnit(const UnitCaptions&) { return {QStringLiteral("hPa"), {}}; }

struct Line {
  const char* name;
  std::optional<double> HistoryRow::*field;
  QColor color;
};

struct ChartSpec {
  const char* quantity;
  ChartUnit (*unit)(const UnitCaptions&);
  std::vector<Line> lines;
};

const std::vector<ChartSpec>& chartSpecs() {
  static const std::vector<ChartSpec> specs = {
      {"Temperature", temperatureUnit,
       {{"Temperature", &HistoryRow::temperatureC, QColor(0xd6, 0x27, 0x28)},
        {"Dew point", &HistoryRow::dewPointC, QColor(0x1f, 0x77, 0xb4)}}},
      {"Wind", windUnit,
       {{"Wind", &HistoryRow::windSpeedKmh, QColor(0x2c, 0xa0, 0x2c)},
        {"Gust", &HistoryRow::windGustKmh, QColor(0xff, 0x7f, 0x0e)}}},
      {"Pressure", pressureUnit, {{"Pressure", &HistoryRow::pressureHpa, QColor(0x94, 0x67, 0xbd)}}},
  };
  return specs;
}

constexpr const char* kUnitProperty = "historyUnit";

// The stretches of a line between failed cycles: a cycle without a frame,
// or one whose source gave no such reading, breaks the line.
std::vector<QList<QPointF>> stretches(const std::vector<HistoryRow>& rows, std::chrono::sys_seconds from,
                                      std::chrono::sys_seconds to, const Line& line, const ChartUnit& unit) {
  std::vector<QList<QPointF>> found(1);
  for (const HistoryRow& row : rows) {
    if (row.cycleUtc < from || row.cycleUtc > to) continue;
    const std::optional<double>& value = row.*line.field;
    if (!row.message.empty() || !value) {
      if (!found.back().isEmpty()) found.emplace_back();
      continue;
    }
    const double shown = unit.fromHistory ? unit.fromHistory(*value) : *value;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(row.cycleUtc.time_since_epoch());
    found.back().append(QPointF(static_cast<double>(ms.count()), shown));
  }
  if (found.back().isEmpty()) found.pop_back();
  return found;
}

QDateTime localTime(std::chrono::sys_seconds at) {
  return QDateTime::fromSecsSinceEpoch(at.time_since_epoch().count());
}

}  // namespace

HistoryCharts::HistoryCharts(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (const ChartSpec& spec : chartSpecs()) {
    auto* chart = new QChart;
    chart->setMargins(QMargins(4, 2, 4, 2));
    chart->legend()->setAlignment(Qt::AlignRight);
    auto* time = new QDateTimeAxis;
    time->setFormat(QStringLiteral("ddd HH:mm"));
    time->setTickCount(9);
    chart->addAxis(time, Qt::AlignBottom);
    auto* value = new QValueAxis;
    value->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(value, Qt::AlignLeft);
    auto* view = new QChartView(chart);
    view->setObjectName(QString::fromLatin1(spec.quantity));
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(170);
    layout->addWidget(view, 1);
    views_.push_back(view);
  }
  hover_ = new QLabel(this);
  hover_->setObjectName(QStringLiteral("hoverValue"));
  hover_->setText(QStringLiteral("Point at a line to read its value."));
  layout->addWidget(hover_);
}

void HistoryCharts::draw(const std::vector<HistoryRow>& rows, std::chrono::sys_seconds from,
                         std::chrono::sys_seconds to, const UnitCaptions& units) {
  const std::vector<ChartSpec>& specs = chartSpecs();
  for (std::size_t c = 0; c < specs.size(); ++c) {
    QChart* chart = views_[c]->chart();
    chart->removeAllSeries();
    const ChartUnit unit = specs[c].unit(units);
    chart->setTitle(QStringLiteral("%1 (%2)").arg(QString::fromLatin1(specs[c].quantity), unit.caption));
    auto* time = static_cast<QDateTimeAxis*>(chart->axes(Qt::Horizontal).front());
    auto* value = static_cast<QValueAxis*>(chart->axes(Qt::Vertical).front());
    time->setRange(localTime(from), localTime(to));
    double low = INFINITY, high = -INFINITY;
    for (const Line& line : specs[c].lines) {
      bool first = true;
      for (const QList<QPointF>& points : stretches(rows, from, to, line, unit)) {
        auto* series = new QLineSeries;
        series->setName(QString::fromLatin1(line.name));
        series->setProperty(kUnitProperty, unit.caption);
        series->setPen(QPen(line.color, 1.5));
        series->replace(points);
        // A lone reading between two failures is a dot, not a line.
        series->setPointsVisible(points.size() == 1);
        for (const QPointF& p : points) {
          low = std::min(low, p.y());
          high = std::max(high, p.y());
        }
        chart->addSeries(series);
        series->attachAxis(time);
        series->attachAxis(value);
        // One legend entry for a line, however many stretches it has.
        for (QLegendMarker* marker : chart->legend()->markers(series)) marker->setVisible(first);
        first = false;
        connect(series, &QLineSeries::hovered, this, [this, series](const QPointF& point, bool state) {
          if (state) hover(series, point);
        });
      }
    }
    if (low > high) {
      low = 0;
      high = 1;
    }
    const double pad = std::max(1.0, (high - low) * 0.1);
    value->setRange(std::floor(low - pad), std::ceil(high + pad));
    value->applyNiceNumbers();
  }
}

std::vector<QXYSeries*> HistoryCharts::lineSeries(const QString& line) const {
  std::vector<QXYSeries*> found;
  for (QChartView* view : views_) {
    for (QAbstractSeries* series : view->chart()->series()) {
      if (series->name() == line) found.push_back(static_cast<QXYSeries*>(series));
    }
  }
  return found;
}

QString HistoryCharts::hoverText() const { return hover_->text(); }

void HistoryCharts::hover(QXYSeries* series, const QPointF& point) {
  // The cycle nearest the mouse along the time axis.
  const QList<QPointF> points = series->points();
  if (points.isEmpty()) return;
  const auto nearest = std::min_element(points.begin(), points.end(), [&](const QPointF& a, const QPointF& b) {
    return std::abs(a.x() - point.x()) < std::abs(b.x() - point.x());
  });
  const QDateTime at = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(nearest->x()));
  const QString text = QStringLiteral("%1  %2: %3 %4")
                           .arg(at.toString(QStringLiteral("ddd d MMM HH:mm")), series->name())
                           .arg(nearest->y(), 0, 'f', 1)
                           .arg(series->property(kUnitProperty).toString());
  hover_->setText(text);
  QToolTip::showText(QCursor::pos(), text, this);
}

}  // namespace cirrolink
