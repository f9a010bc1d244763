/*
 * Checks the label table, the step and degree arithmetic, and then the whole tape as drawn onto a
 * RecordingSurface. Most drawing tests go through drawTape, which folds the flat list of calls
 * back into positions, so an index there means the order of drawing and not an x coordinate. The
 * expectations inside positionsOf therefore run in each of those tests as well. recordTape keeps
 * the raw calls for comparing two drawings in full.
 */
#include "headingtape/tape_drawing.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "recording_surface.h"

namespace cirrolink {
namespace {


// 2998 / 60 is 49.97, which rounds to a step of 50; the last of the 61 lines thus falls at 3000,
// just past this width.
constexpr double kDesignPictureWidth = 2998;
constexpr double kDesignPictureHeight = 493;

struct Label {
  TwipsPoint corner;
  std::string text;
};

// One tape position as drawn: its line (tick or centre line) and its label.
struct Position {
  DrawCall line;
  // Empty when no point and text followed the line, which is distinct from a label with empty
  // text.
  std::optional<Label> label;
};

// Reads the recording back into positions, checking on the way that it
// starts with a clear and that each label is a grey point followed by
// black text at that same corner.
std::vector<Position> positionsOf(const RecordingSurface& surface) {
  std::vector<Position> positions;
  const auto& calls = surface.calls;
  EXPECT_FALSE(calls.empty());
  // EXPECT_FALSE does not stop the function, so this return is what keeps front() from being
  // called on an empty vector.
  if (calls.empty()) return positions;
  EXPECT_EQ(calls.front().kind, DrawCall::Kind::Clear);
  // Call 0 is the clear checked above. A second clear later on would reach the Point expectation
  // below and fail there.
  for (std::size_t i = 1; i < calls.size(); ++i) {
    const DrawCall& call = calls[i];
    if (call.kind == DrawCall::Kind::Line) {
      positions.push_back({call, std::nullopt});
      continue;
    }
    EXPECT_EQ(call.kind, DrawCall::Kind::Point) << "call " << i;
    EXPECT_EQ(call.colour, kLabelPointColour);
    EXPECT_FALSE(positions.empty());
    // Stops before reading past the last call, or before calling back() with no line to attach the
    // label to.
    if (i + 1 >= calls.size() || positions.empty()) break;
    // The increment consumes the text together with its point, so the loop goes on with the call
    // after the pair.
    const DrawCall& text = calls[++i];
    EXPECT_EQ(text.kind, DrawCall::Kind::Text);
    EXPECT_EQ(text.from, call.from);
    EXPECT_EQ(text.colour, kTapeForeground);
    positions.back().label = Label{text.from, text.text};
  }
  return positions;
}

std::vector<Position> drawTape(std::int16_t heading, double width = kDesignPictureWidth,
                               double twipsPerCharacter = 100) {
  RecordingSurface surface(width, kDesignPictureHeight, twipsPerCharacter);
  drawHeadingTape(surface, heading, makeHeadingLabels());
  return positionsOf(surface);
}

std::vector<DrawCall> recordTape(std::int16_t heading) {
  RecordingSurface surface(kDesignPictureWidth, kDesignPictureHeight);
  drawHeadingTape(surface, heading, makeHeadingLabels());
  return surface.calls;
}

TEST(HeadingLabels, OnlyMultiplesOf15CarryTextWithLettersOnMultiplesOf45) {
  const std::map<int, std::string> expected = {
      {0, "N"},     {15, "15"},   {30, "30"},   {45, "NE"},   {60, "60"},   {75, "75"},
      {90, "E"},    {105, "105"}, {120, "120"}, {135, "SE"},  {150, "150"}, {165, "165"},
      {180, "S"},   {195, "195"}, {210, "210"}, {225, "SW"},  {240, "240"}, {255, "255"},
      {270, "W"},   {285, "285"}, {300, "300"}, {315, "NW"},  {330, "330"}, {345, "345"},
      {360, "N"}};
  const HeadingLabels labels = makeHeadingLabels();
  for (int degree = 0; degree < kLabelSlots; ++degree) {
    const auto found = expected.find(degree);
    // Degrees absent from the map must hold an empty string, so a stray label at 1 or 46 fails
    // too. Both 0 and 360 carry "N".
    EXPECT_EQ(labels[degree], found == expected.end() ? "" : found->second) << degree;
  }
}

TEST(TapeStep, IsWidthOver60RoundedHalfToEven) {
  const struct {
    double width;
    int step;
  } cases[] = {{2998, 50}, {3000, 50}, {150, 2}, {90, 2}, {210, 4}, {29, 0},
               {30, 0},    {31, 1},    {0, 0},   {1e6, 16667}};
  for (const auto& c : cases) EXPECT_EQ(tapeStep(c.width), c.step) << c.width;
}

// Rounding halves away from zero would turn 2.5 into 3 and -2.5 into -3; here both go to the even
// 2 and -2.
TEST(TapeStep, RoundingSendsHalvesToTheEvenNeighbourOnBothSides) {
  const struct {
    double value;
    std::int64_t rounded;
  } cases[] = {{0.5, 0},  {1.5, 2},   {2.5, 2},   {2.4999, 2}, {2.5001, 3},
               {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {-2.6, -3},  {7, 7}};
  for (const auto& c : cases) EXPECT_EQ(roundHalfToEven(c.value), c.rounded) << c.value;
}

// The result must lie in 0 to 359 for negative headings too: -10 - 30 = -40 becomes 320. At the
// lower end, -32768 - 30 = -32798 no longer fits in 16 bits, and adding 92 turns gives 322.
TEST(FirstDegree, IsHeadingLess30BroughtIntoOneTurn) {
  const struct {
    std::int16_t heading;
    int first;
  } cases[] = {{0, 330},    {30, 0},     {359, 329},  {-10, 320},    {360, 330},
               {720, 330},  {-360, 330}, {-340, 350}, {32767, 337}, {-32768, 322}};
  for (const auto& c : cases) EXPECT_EQ(firstDegree(c.heading), c.first) << c.heading;
}

TEST(HeadingTape, Draws61PositionsOneStepApartWithTheRedLineAtTheCentre) {
  const std::vector<Position> positions = drawTape(0);
  ASSERT_EQ(positions.size(), 61u);
  for (int c = 0; c < 61; ++c) {
    const DrawCall& line = positions[c].line;
    const double x = 50.0 * c;
    EXPECT_EQ(line.from, (TwipsPoint{x, 0})) << c;
    EXPECT_EQ(line.to.x, x) << c;
    // Thirty steps lie on either side of position 30, so it shows the heading itself; its line
    // runs the full picture height in place of a tick.
    if (c == 30) {
      EXPECT_EQ(line.to.y, kDesignPictureHeight);
      EXPECT_EQ(line.penWidth, 2);
      EXPECT_EQ(line.colour, (Rgb{128, 0, 0}));
    } else {
      EXPECT_EQ(line.penWidth, 1) << c;
      EXPECT_EQ(line.colour, (Rgb{0, 0, 0})) << c;
    }
  }
}

// Multiples of 10 get 200, other multiples of 5 get 150 and the rest 100. Position 44 is degree
// 374, that is 14, hence 100. Position 30 is not listed because the centre line stands there.
TEST(HeadingTape, TickLengthFollowsTheDegreeAtEachPosition) {
  // Heading 0: position c shows degree 330 + c, going 359, 360, 1.
  const struct {
    int position;
    double length;
  } cases[] = {{0, 200},  {1, 100},  {5, 150},  {10, 200}, {15, 150}, {29, 100},
               {31, 100}, {35, 150}, {40, 200}, {44, 100}, {60, 200}};
  const std::vector<Position> positions = drawTape(0);
  ASSERT_EQ(positions.size(), 61u);
  for (const auto& c : cases) {
    EXPECT_EQ(positions[c.position].line.to.y, c.length) << "position " << c.position;
  }
}

TEST(HeadingTape, LabelsSitCentredUnderTheirDegrees) {
  struct Placed {
    int position;
    std::string text;
  };
  const struct {
    std::int16_t heading;
    std::vector<Placed> labels;
  } cases[] = {
      {0, {{0, "330"}, {15, "345"}, {30, "N"}, {45, "15"}, {60, "30"}}},
      {30, {{0, "N"}, {15, "15"}, {30, "30"}, {45, "NE"}, {60, "60"}}},
      {359, {{1, "330"}, {16, "345"}, {31, "N"}, {46, "15"}}},
      {-10, {{10, "330"}, {25, "345"}, {40, "N"}, {55, "15"}}},
      {-340, {{10, "N"}, {25, "15"}, {40, "30"}, {55, "NE"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "heading " << c.heading);
    const std::vector<Position> positions = drawTape(c.heading);
    std::vector<Placed> drawn;
    for (int p = 0; p < static_cast<int>(positions.size()); ++p) {
      const std::optional<Label>& label = positions[p].label;
      if (!label) continue;
      drawn.push_back({p, label->text});
      // 100 twips per character: a label of n characters starts n * 50 left of its tick.
      const double halfWidth = 50.0 * label->text.size();
      // The corner may be negative: at heading 359, "330" is at position 1, so it starts at 50 -
      // 150 = -100.
      EXPECT_EQ(label->corner, (TwipsPoint{50.0 * p - halfWidth, 250})) << label->text;
    }
    // Must be fatal, since the loop below indexes both vectors by the same i.
    ASSERT_EQ(drawn.size(), c.labels.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_EQ(drawn[i].position, c.labels[i].position) << c.labels[i].text;
      EXPECT_EQ(drawn[i].text, c.labels[i].text);
    }
  }
}

// The measured width is rounded half to even, but its half is not rounded again: 225 / 2 stays
// 112.5, and 338 / 2 puts "330" at 0 - 169.
TEST(HeadingTape, LabelWidthIsRoundedToWholeTwipsBeforeHalving) {
  // 112.5 twips per character: "N" measures 112.5 -> 112, "15" 225, "330" 337.5 -> 338.
  const std::vector<Position> positions = drawTape(0, kDesignPictureWidth, 112.5);
  ASSERT_EQ(positions.size(), 61u);
  ASSERT_TRUE(positions[30].label && positions[45].label && positions[0].label);
  EXPECT_EQ(positions[30].label->corner, (TwipsPoint{1500 - 56, 250}));
  EXPECT_EQ(positions[45].label->corner, (TwipsPoint{2250 - 112.5, 250}));
  EXPECT_EQ(positions[0].label->corner, (TwipsPoint{-169, 250}));
}

// Equal first degrees must give equal calls in full, colours and texts included: 32767 and 7 both
// start at 337, and -32768 and 352 both start at 322.
TEST(HeadingTape, HeadingsOneOrMoreTurnsApartDrawAlike) {
  const struct {
    std::int16_t heading;
    std::int16_t sameAs;
  } cases[] = {{360, 0},  {720, 0},   {-360, 0},    {-10, 350},
               {-340, 20}, {32767, 7}, {-32768, 352}};
  for (const auto& c : cases) {
    EXPECT_EQ(recordTape(c.heading), recordTape(c.sameAs)) << c.heading << " vs " << c.sameAs;
  }
}

// The step depends on the width alone, so the tape need not fit: at width 90 the step is 2 and the
// last line falls at 120. At 29 the step is 0 and all 61 lines share x = 0.
TEST(HeadingTape, NarrowSurfacesShrinkTheStepDownToStackingAtTheLeftEdge) {
  const struct {
    double width;
    double step;
  } cases[] = {{150, 2}, {90, 2}, {29, 0}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "width " << c.width);
    const std::vector<Position> positions = drawTape(0, c.width);
    ASSERT_EQ(positions.size(), 61u);
    for (int p = 0; p < 61; ++p) {
      EXPECT_EQ(positions[p].line.from.x, p * c.step) << p;
      if (positions[p].label) {
        const double halfWidth = 50.0 * positions[p].label->text.size();
        EXPECT_EQ(positions[p].label->corner.x, p * c.step - halfWidth) << p;
      }
    }
    // Position 30 is found by drawing order, so it can still be told apart when the lines are
    // stacked.
    EXPECT_EQ(positions[30].line.colour, kCentreLineColour);
  }
}

}  // namespace
}  // namespace cirrolink
