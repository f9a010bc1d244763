/*
 * Carries out the tape's drawing calls with a QPainter. Points come in as twips and are rounded to
 * whole pixels, while measured text widths go back as twips. The painter is only referenced, so it
 * must outlive the surface.
 */
#include "headingtape/qpainter_surface.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPen>
#include <QString>
#include <cmath>

#include "text/cp1252.h"

namespace cirrolink {
namespace {

constexpr double kTwipsPerInch = 1440;
constexpr TwipsPerPixel kUsualDensity{};

QColor toQColor(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }

QString toQString(const std::string& cp1252) {
  return QString::fromStdString(cp1252ToUtf8(cp1252));
}

int nearestPixel(double twips, double twipsPerPixel) {
  // Halves round up on both sides of zero: at 15 twips per pixel, 7.5 gives 1 and -7.5 gives 0. A
  // plain cast would pull negative positions towards zero.
  return static_cast<int>(std::floor(twips / twipsPerPixel + 0.5));
}

}  // namespace

TwipsPerPixel twipsPerPixelOf(const QPaintDevice& device) {
  TwipsPerPixel scale = kUsualDensity;
  // At 96 dpi this gives 1440 / 96 = 15. An axis without a positive density keeps the default,
  // which also avoids dividing by zero.
  if (device.logicalDpiX() > 0) scale.x = kTwipsPerInch / device.logicalDpiX();
  if (device.logicalDpiY() > 0) scale.y = kTwipsPerInch / device.logicalDpiY();
  return scale;
}

QPainterSurface::QPainterSurface(QPainter& painter, QSizeF sizeTwips, TwipsPerPixel scale,
                                 QColor background)
    : painter_(painter), sizeTwips_(sizeTwips), scale_(scale), background_(background) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
}

QPoint QPainterSurface::toPixels(TwipsPoint point) const {
  return {nearestPixel(point.x, scale_.x), nearestPixel(point.y, scale_.y)};
}

void QPainterSurface::clear() {
  painter_.fillRect(painter_.window(), background_);
}

void QPainterSurface::drawLine(TwipsPoint from, TwipsPoint to, int penWidthPixels, Rgb colour) {
  QPen pen(toQColor(colour));
  pen.setWidth(penWidthPixels);
  // Qt's default square cap would lengthen a line by half the pen width at each end.
  pen.setCapStyle(Qt::FlatCap);
  painter_.setPen(pen);
  painter_.drawLine(toPixels(from), toPixels(to));
}

void QPainterSurface::plotPoint(TwipsPoint at, Rgb colour) {
  const QPoint pixel = toPixels(at);
  painter_.fillRect(pixel.x(), pixel.y(), 1, 1, toQColor(colour));
}

double QPainterSurface::textWidth(const std::string& text) {
  return painter_.fontMetrics().horizontalAdvance(toQString(text)) * scale_.x;
}

void QPainterSurface::drawText(TwipsPoint topLeft, const std::string& text, Rgb colour) {
  const QPoint corner = toPixels(topLeft);
  painter_.setPen(toQColor(colour));
  // QPainter places text by its baseline, so the ascent is added to bring the top to the requested
  // corner.
  painter_.drawText(corner.x(), corner.y() + painter_.fontMetrics().ascent(), toQString(text));
}

}  // namespace cirrolink
