/*
 * Drawing calls are appended to one public vector in the order they arrive, each as a DrawCall
 * whose unused fields keep neutral values. The size and the character width are fixed at
 * construction, so a drawing depends on nothing from the screen or its fonts. Measuring text
 * leaves no entry.
 */
#pragma once
// A drawing surface that remembers every call, so a test can read back
// what the tape drew. Text is measured as a fixed width per character.

#include <string>
#include <vector>

#include "headingtape/drawing_surface.h"

namespace cirrolink {

struct DrawCall {
  enum class Kind { Clear, Line, Point, Text };
  Kind kind = Kind::Clear;
  TwipsPoint from;
  TwipsPoint to;
  int penWidth = 0;
  Rgb colour;
  std::string text;
  // Compares every field, so two whole recordings can be checked for equality as vectors, order
  // included.
  friend bool operator==(const DrawCall&, const DrawCall&) = default;
};

class RecordingSurface final : public DrawingSurface {
 public:
  RecordingSurface(double width, double height, double twipsPerCharacter = 100)
      : width_(width), height_(height), twipsPerCharacter_(twipsPerCharacter) {}

  void clear() override { calls.push_back({DrawCall::Kind::Clear, {}, {}, 0, {}, {}}); }
  void drawLine(TwipsPoint from, TwipsPoint to, int penWidth, Rgb colour) override {
    calls.push_back({DrawCall::Kind::Line, from, to, penWidth, colour, {}});
  }
  void plotPoint(TwipsPoint at, Rgb colour) override {
    calls.push_back({DrawCall::Kind::Point, at, at, 0, colour, {}});
  }
  double textWidth(const std::string& text) override {
    // Counts bytes, not glyphs: "330" at the default 100 twips measures 300.
    return static_cast<double>(text.size()) * twipsPerCharacter_;
  }
  void drawText(TwipsPoint topLeft, const std::string& text, Rgb colour) override {
    calls.push_back({DrawCall::Kind::Text, topLeft, topLeft, 0, colour, text});
  }
  double width() const override { return width_; }
  double height() const override { return height_; }

  std::vector<DrawCall> calls;

 private:
  double width_;
  double height_;
  double twipsPerCharacter_;
};

}  // namespace cirrolink
