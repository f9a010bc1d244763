#include "headingtape/tape_layout.h"

#include <gtest/gtest.h>

namespace cirrolink {
namespace {

TEST(ControlScale, StretchesOnlyAControlShorterThan500TwipsToCount500) {
  const struct {
    double innerHeight;
    double unitsPerTwipY;
  } cases[] = {{495, 500.0 / 495}, {250, 2}, {499, 500.0 / 499}, {500, 1}, {900, 1}, {0, 1}};
  for (const auto& c : cases) {
    const ControlScale scale = initialControlScale(c.innerHeight);
    EXPECT_DOUBLE_EQ(scale.unitsPerTwipY, c.unitsPerTwipY) << c.innerHeight;
    EXPECT_DOUBLE_EQ(scale.unitsPerTwipX, 1) << c.innerHeight;
  }
}

TEST(PictureLayout, LeavesTwoScaleUnitsFreeAtTheRightAndBottom) {
  const ControlScale design = initialControlScale(495);
  const struct {
    double innerWidth;
    double innerHeight;
    ControlScale scale;
    double width;
    double height;
  } cases[] = {
      // At the design size two units down are 1.98 twips.
      {3000, 495, design, 2998, 495 - 1.98},
      // The stretch fixed at start-up still holds after a resize.
      {4500, 990, design, 4498, 990 - 1.98},
      {3000, 600, initialControlScale(600), 2998, 598},
      // Smaller than the margin: an empty surface, never a negative one.
      {1, 1, design, 0, 0},
      {0, 0, ControlScale{}, 0, 0},
  };
  for (const auto& c : cases) {
    const TwipsRect rect = pictureLayout(c.innerWidth, c.innerHeight, c.scale);
    SCOPED_TRACE(testing::Message() << c.innerWidth << " x " << c.innerHeight);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 0);
    EXPECT_DOUBLE_EQ(rect.width, c.width);
    EXPECT_NEAR(rect.height, c.height, 1e-9);
  }
}

}  // namespace
}  // namespace cirrolink
