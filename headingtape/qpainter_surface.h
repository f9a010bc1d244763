#pragma once
// The tape's drawing surface on a real widget: twips are mapped to the
// widget's pixels through the screen's twips per pixel, and every position
// lands on a whole pixel so ticks stay sharp.

#include <QColor>
#include <QPainter>

#include "headingtape/drawing_surface.h"

namespace cirrolink {

struct TwipsPerPixel {
  double x = 15;
  double y = 15;
};

// 1440 twips to the inch over the device's logical dots per inch; 15 at 96 dpi.
TwipsPerPixel twipsPerPixelOf(const QPaintDevice& device);

class QPainterSurface final : public DrawingSurface {
 public:
  // sizeTwips is the surface's own size as the layout gave it; the painter
  // already clips to the widget.
  QPainterSurface(QPainter& painter, QSizeF sizeTwips, TwipsPerPixel scale, QColor background);

  void clear() override;
  void drawLine(TwipsPoint from, TwipsPoint to, int penWidthPixels, Rgb colour) override;
  void plotPoint(TwipsPoint at, Rgb colour) override;
  double textWidth(const std::string& text) override;
  void drawText(TwipsPoint topLeft, const std::string& text, Rgb colour) override;
  double width() const override { return sizeTwips_.width(); }
  double height() const override { return sizeTwips_.height(); }

 private:
  QPoint toPixels(TwipsPoint point) const;

  QPainter& painter_;
  QSizeF sizeTwips_;
  TwipsPerPixel scale_;
  QColor background_;
};

}  // namespace cirrolink
