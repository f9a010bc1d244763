#pragma once
// What the tape needs from whatever it draws on. Every coordinate and
// length is in twips (1/1440 inch) from the surface's top-left corner; the
// surface maps twips to its own pixels. Keeping the tape behind this
// interface lets the tests record the drawing calls without a window.

#include <cstdint>
#include <string>

namespace cirrolink {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct TwipsPoint {
  double x = 0;
  double y = 0;
  friend bool operator==(const TwipsPoint&, const TwipsPoint&) = default;
};

class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;

  // Fills the whole surface with its background colour.
  virtual void clear() = 0;

  // A pen's width is counted in screen pixels, not twips, so that a line of
  // width 1 stays one pixel wide at any density.
  virtual void drawLine(TwipsPoint from, TwipsPoint to, int penWidthPixels, Rgb colour) = 0;

  // One pixel at the given point.
  virtual void plotPoint(TwipsPoint at, Rgb colour) = 0;

  // The width the text would take in the surface's font.
  virtual double textWidth(const std::string& text) = 0;

  // The text's top-left corner lands on topLeft.
  virtual void drawText(TwipsPoint topLeft, const std::string& text, Rgb colour) = 0;

  virtual double width() const = 0;
  virtual double height() const = 0;
};

}  // namespace cirrolink
