#include "station/window/history_charts.h"

#include <QCoreApplication>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QTime>
#include <QLabel>
#include <QLocale>
#include <QLineSeries>
#include <QResizeEvent>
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
  // Empty when the history's unit is the one shown; pointOf tests for that before calling it.
  std::function<double(double)> fromHistory;
};

ChartUnit temperatureUnit(const DisplayUnits& units) {
  const QString caption = toWidgetText(panelSymbol(units.temperature));
  if (units.temperature == Unit::Celsius) return {caption, {}};
  return {caption, [](double c) { return fahrenheit(Reading{c, Unit::Celsius, ""}).value_or(c); }};
}

ChartUnit windUnit(const DisplayUnits& units) {
  const QString caption = toWidgetText(panelSymbol(units.windSpeed));
  if (units.windSpeed == Unit::KilometresPerHour) return {caption, {}};
  return {caption, [](double kmh) { return milesPerHour(Reading{kmh, Unit::KilometresPerHour, ""}).value_or(kmh); }};
}

ChartUnit pressureUnit(const DisplayUnits&) { return {QStringLiteral("hPa"), {}}; }

struct Line {
  const char* name;
  // A pointer to member, so that pointOf can serve every line with the same code.
  std::optional<double> HistoryRow::*field;
  QColor color;
};

struct ChartSpec {
  const char* quantity;
  ChartUnit (*unit)(const DisplayUnits&);
  std::vector<Line> lines;
};

const std::vector<ChartSpec>& chartSpecs() {
  static const std::vector<ChartSpec> specs = {
      {QT_TRANSLATE_NOOP("cirrolink::HistoryCharts", "Temperature"), temperatureUnit,
       {{QT_TRANSLATE_NOOP("cirrolink::HistoryCharts", "Temperature"), &HistoryRow::temperatureC, QColor(0xd6, 0x27, 0x28)},
        {QT_TRANSLATE_NOOP("cirrolink::HistoryCharts", "Dew point"), &HistoryRow::dewPointC, QColor(0x1f, 0x77, 0xb4)}}},
      {QT_TRANSLATE_NOOP("cirrolink::HistoryCharts", "Wind"), windUnit,
       {{QT_TRANSLATE_NOOP("cirrolink::HistoryCharts", "Wind"), &HistoryRow::windSpeedKmh, QColor(0x2c, 0xa0, 0x2c)},
        {QT_TRANSLATE_NOOP("cirrolink::HistoryCharts", "Gust"), &HistoryRow::windGustKmh, QColor(0xff, 0x7f, 0x0e)}}},
      {QT_TRANSLATE_NOOP("cirrolink::HistoryCharts", "Pressure"), pressureUnit, {{QT_TRANSLATE_NOOP("cirrolink::HistoryCharts", "Pressure"), &HistoryRow::pressureHpa, QColor(0x94, 0x67, 0xbd)}}},
  };
  return specs;
}

// The property in which a series carries its unit's caption from addStretch to hover.
constexpr const char* kUnitProperty = "historyUnit";

// A chart's or a line's name in the window's language.
QString shownName(const char* name) { return QCoreApplication::translate("cirrolink::HistoryCharts", name); }

// Where a row puts a line's point; nothing where the line breaks: a cycle
// without a frame, or one whose source gave no such reading.
std::optional<QPointF> pointOf(const HistoryRow& row, const Line& line, const ChartUnit& unit) {
  const std::optional<double>& value = row.*line.field;
  // A message breaks the line even if the row also carries a value.
  if (!row.message.empty() || !value) return std::nullopt;
  const double shown = unit.fromHistory ? unit.fromHistory(*value) : *value;
  // The time axis counts milliseconds since the epoch, while rows hold seconds. Such counts fit a
  // double exactly.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(row.cycleUtc.time_since_epoch());
  return QPointF(static_cast<double>(ms.count()), shown);
}

// The stretches of a line between the cycles that break it.
std::vector<QList<QPointF>> stretches(const std::vector<HistoryRow>& rows, std::chrono::sys_seconds from,
                                      std::chrono::sys_seconds to, const Line& line, const ChartUnit& unit) {
  // Starts with one empty list so that back() is valid from the first row on; the result is
  // therefore never empty, which draw relies on.
  std::vector<QList<QPointF>> found(1);
  for (const HistoryRow& row : rows) {
    // Both ends are included. A row outside the range is passed over without breaking the line.
    if (row.cycleUtc < from || row.cycleUtc > to) continue;
    if (const auto point = pointOf(row, line, unit)) {
      found.back().append(*point);
    } else if (!found.back().isEmpty()) {
      // Breaks in a row open only one new list: 10, 11, none, none, 12 gives {10, 11} and {12}. If
      // the last row in range is a break, an empty list stays at the end, and draw takes it as the
      // sign that the line is interrupted. Rows are expected oldest first.
      found.emplace_back();
    }
  }
  return found;
}

// Every chart's plot area at the same place, so that their time axes line
// up one above the other whatever their labels. The legend is in the title.
class AlignedChartView : public QChartView {
 public:
  using QChartView::QChartView;

 protected:
  // The base class sizes the chart to the view, so it has to run before the size is read. A chart
  // of 600 by 170 gets a plot area of 508 by 102; the lower limit of 1 keeps the area positive in
  // a tiny window.
  void resizeEvent(QResizeEvent* event) override {
    QChartView::resizeEvent(event);
    constexpr qreal kLeft = 56, kRight = 36, kTop = 34, kBottom = 34;
    const QSizeF size = chart()->size();
    chart()->setPlotArea(QRectF(kLeft, kTop, std::max(1.0, size.width() - kLeft - kRight),
                                std::max(1.0, size.height() - kTop - kBottom)));
  }
};

// A step of 1, 2 or 5 times a power of ten that cuts the span into at most
// four parts: few enough labels for a short chart.
double niceStep(double span) {
  // The floor keeps log10 away from zero. A span of 12 gives 3, rounded up to a step of 5; a span
  // of 30 gives 7.5, which is above all three factors and so takes 10 from the last line.
  const double raw = std::max(span, 1e-9) / 4;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double factor : {1.0, 2.0, 5.0}) {
    if (factor * power >= raw) return factor * power;
  }
  return 10 * power;
}

// "Temperature (°C)", then each line's name in its colour: the legend.
QString chartTitle(const ChartSpec& spec, const ChartUnit& unit) {
  QString title = QStringLiteral("<b>%1</b> (%2)").arg(shownName(spec.quantity).toHtmlEscaped(), unit.caption.toHtmlEscaped());
  for (const Line& line : spec.lines) {
    title += QStringLiteral("&nbsp;&nbsp;&nbsp;<span style=\"color:%1\">&#9632; %2</span>")
                 .arg(line.color.name(), shownName(line.name).toHtmlEscaped());
  }
  return title;
}

// Only the axis labels become local time. The instant is unchanged, so it still matches the
// points' milliseconds.
QDateTime localTime(std::chrono::sys_seconds at) {
  return QDateTime::fromSecsSinceEpoch(at.time_since_epoch().count());
}

// The time axis from the whole six hours at or before `from` to the first
// at or after `to`, a tick at each: labels on round hours ("mié 12:00").
void showTimeSpan(QDateTimeAxis* axis, std::chrono::sys_seconds from, std::chrono::sys_seconds to) {
  constexpr qint64 kStepSecs = 6 * 3600;
  QDateTime start = localTime(from);
  start.setTime(QTime(start.time().hour() / 6 * 6, 0));
  const qint64 span = start.secsTo(localTime(to));
  const qint64 steps = std::max<qint64>(1, (span + kStepSecs - 1) / kStepSecs);
  axis->setTickCount(static_cast<int>(steps) + 1);
  axis->setRange(start, start.addSecs(steps * kStepSecs));
}

}  // namespace

HistoryCharts::HistoryCharts(QWidget* parent) : HistoryPlot(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (const ChartSpec& spec : chartSpecs()) {
    auto* chart = new QChart;
    chart->setMargins(QMargins(4, 2, 4, 2));
    chart->legend()->hide();
    // Its day names are the chart's locale's, the window's own at its making.
    auto* time = new QDateTimeAxis;
    time->setFormat(QStringLiteral("ddd HH:mm"));
    chart->addAxis(time, Qt::AlignBottom);
    auto* value = new QValueAxis;
    value->setLabelFormat(QStringLiteral("%.0f"));
    value->setTickType(QValueAxis::TicksDynamic);
    value->setTickAnchor(0);
    chart->addAxis(value, Qt::AlignLeft);
    auto* view = new AlignedChartView(chart);
    view->setObjectName(QString::fromLatin1(spec.quantity));
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(170);
    layout->addWidget(view, 1);
    views_.push_back(view);
  }
  hover_ = new QLabel(this);
  hover_->setObjectName(QStringLiteral("hoverValue"));
  hover_->setText(QCoreApplication::translate("cirrolink::HistoryCharts", "Point at a line to read its value."));
  layout->addWidget(hover_);
}

void HistoryCharts::draw(const std::vector<HistoryRow>& rows, std::chrono::sys_seconds from,
                         std::chrono::sys_seconds to, const DisplayUnits& units) {
  units_ = units;
  const std::vector<ChartSpec>& specs = chartSpecs();
  tails_.assign(specs.size(), {});
  valueRanges_.resize(specs.size());
  for (std::size_t c = 0; c < specs.size(); ++c) {
    QChart* chart = views_[c]->chart();
    chart->removeAllSeries();
    const ChartUnit unit = specs[c].unit(units);
    chart->setTitle(chartTitle(specs[c], unit));
    std::vector<std::vector<QList<QPointF>>> lines;
    for (const Line& line : specs[c].lines) lines.push_back(stretches(rows, from, to, line, unit));
    // The axes first: a series whose axes change afterwards is laid out
    // again, and laying out is most of the cost of 2,880 points.
    showTimeSpan(timeAxis(c), from, to);
    valueRanges_[c] = {INFINITY, -INFINITY};
    valueAxis(c)->setRange(0, 1);
    for (const auto& line : lines) {
      for (const QList<QPointF>& points : line) fitValues(c, points);
    }
    for (std::size_t l = 0; l < lines.size(); ++l) {
      tails_[c].push_back(nullptr);
      for (const QList<QPointF>& points : lines[l]) {
        if (!points.isEmpty()) tails_[c][l] = addStretch(c, l, points);
      }
      // A line whose newest cycle broke it starts its next stretch afresh.
      if (lines[l].back().isEmpty()) tails_[c][l] = nullptr;
    }
  }
}

void HistoryCharts::append(const HistoryRow& row, std::chrono::sys_seconds from, std::chrono::sys_seconds to) {
  const std::vector<ChartSpec>& specs = chartSpecs();
  for (std::size_t c = 0; c < specs.size(); ++c) {
    const ChartUnit unit = specs[c].unit(units_);
    for (std::size_t l = 0; l < specs[c].lines.size(); ++l) {
      const auto point = pointOf(row, specs[c].lines[l], unit);
      QXYSeries*& tail = tails_[c][l];
      if (!point) {
        tail = nullptr;
        continue;
      }
      fitValues(c, {*point});
      if (tail) {
        tail->append(*point);
        tail->setPointsVisible(false);
      } else {
        tail = addStretch(c, l, {*point});
      }
    }
    showTimeSpan(timeAxis(c), from, to);
  }
}

// The constructor adds exactly one axis of each orientation, which is what makes front() and the
// cast right here and in valueAxis.
QDateTimeAxis* HistoryCharts::timeAxis(std::size_t chart) const {
  return static_cast<QDateTimeAxis*>(views_[chart]->chart()->axes(Qt::Horizontal).front());
}

QValueAxis* HistoryCharts::valueAxis(std::size_t chart) const {
  return static_cast<QValueAxis*>(views_[chart]->chart()->axes(Qt::Vertical).front());
}

void HistoryCharts::fitValues(std::size_t chart, const QList<QPointF>& points) {
  auto& [low, high] = valueRanges_[chart];
  bool outside = false;
  for (const QPointF& p : points) {
    outside = outside || p.y() < low || p.y() > high;
    low = std::min(low, p.y());
    high = std::max(high, p.y());
  }
  if (!outside) return;
  const double pad = std::max(1.0, (high - low) * 0.1);
  // A wind or a pressure is never below zero: no room is made for one.
  const double bottom = low >= 0 ? std::max(0.0, low - pad) : low - pad;
  // Readings are labelled in whole units: a smaller step would repeat a label.
  const double step = std::max(1.0, niceStep(high + pad - bottom));
  QValueAxis* axis = valueAxis(chart);
  axis->setTickInterval(step);
  axis->setRange(std::floor(bottom / step) * step, std::ceil((high + pad) / step) * step);
}

QXYSeries* HistoryCharts::addStretch(std::size_t chart, std::size_t line, const QList<QPointF>& points) {
  const ChartSpec& spec = chartSpecs()[chart];
  const Line& drawn = spec.lines[line];
  QChart* view = views_[chart]->chart();
  auto* series = new QLineSeries;
  series->setName(shownName(drawn.name));
  series->setProperty(kUnitProperty, spec.unit(units_).caption);
  series->setPen(QPen(drawn.color, 1.5));
  series->replace(points);
  // A lone reading between two failures is a dot, not a line.
  series->setPointsVisible(points.size() == 1);
  view->addSeries(series);
  series->attachAxis(timeAxis(chart));
  series->attachAxis(valueAxis(chart));
  connect(series, &QLineSeries::hovered, this, [this, series](const QPointF& point, bool state) {
    if (state) hover(series, point);
  });
  return series;
}

// Returns one series per stretch, so a line broken once gives two. The cast holds because
// addStretch creates only line series.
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
  // The window's locale names the day and month, as the axis does;
  // QDateTime's own formatting would say them in English.
  const QDateTime at = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(nearest->x()));
  const QString text = QStringLiteral("%1  %2: %3 %4")
                           .arg(QLocale().toString(at, QStringLiteral("ddd d MMM HH:mm")), series->name())
                           .arg(nearest->y(), 0, 'f', 1)
                           .arg(series->property(kUnitProperty).toString());
  hover_->setText(text);
  QToolTip::showText(QCursor::pos(), text, this);
}

}  // namespace cirrolink
