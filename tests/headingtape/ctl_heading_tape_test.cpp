/*
 * Checks the heading tape control from outside, through its properties, its signals and the pixels
 * it draws. Expected positions are given in twips and turned into pixels with the widget's own
 * DPI, so the tests don't depend on one screen resolution. Tests of resizing and repainting show
 * the control first and let pending events run; the drawing test grabs the unshown control into an
 * image.
 */
#include "headingtape/ctl_heading_tape.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "support/qt_application.h"

namespace cirrolink {
namespace {

// Counts the paint events on their way to the watched widget. Returning false lets each one
// through, so the widget still paints.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

class CtlHeadingTapeTest : public ::testing::Test {
 protected:
  // Qt needs its application object before the first widget is built; this runs once, ahead of the
  // suite's tests.
  static void SetUpTestSuite() { ensureQApplication(); }

  static QWidget* picture(ctlHeadingTape& tape) {
    return tape.findChild<QWidget*>(QStringLiteral("Picture1"));
  }

  // An inch is 1440 twips. At 96 DPI a pixel is 15 twips, so the design size of 3000 by 495
  // becomes 200 by 33 pixels.
  static double twipsPerPixelX(const QWidget& widget) { return 1440.0 / widget.logicalDpiX(); }
  static double twipsPerPixelY(const QWidget& widget) { return 1440.0 / widget.logicalDpiY(); }
};

TEST_F(CtlHeadingTapeTest, StartsAtHeadingZeroAndDesignSizeWithPicture1FillingIt) {
  ctlHeadingTape tape;
  EXPECT_EQ(tape.cHeading(), 0);
  EXPECT_EQ(tape.size(), QSize(qRound(3000 / twipsPerPixelX(tape)), qRound(495 / twipsPerPixelY(tape))));
  QWidget* surface = picture(tape);
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->pos(), QPoint(0, 0));
  // Two twips are a fraction of a pixel: the surface covers the control.
  EXPECT_EQ(surface->size(), tape.size());
}

TEST_F(CtlHeadingTapeTest, ResizeIsRaisedOncePerResizeAfterPicture1IsLaidOut) {
  ctlHeadingTape tape;
  tape.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&tape));
  QSize surfaceSizeWhenRaised;
  // The size is read while the signal is being raised: if the layout came after it, the old size
  // would be caught here.
  QObject::connect(&tape, &ctlHeadingTape::Resize,
                   [&] { surfaceSizeWhenRaised = picture(tape)->size(); });
  // Attached after the window is shown, so the resizes of showing it aren't counted.
  QSignalSpy resizes(&tape, &ctlHeadingTape::Resize);
  for (const QSize size : {QSize(450, 60), QSize(120, 20), QSize(1, 1)}) {
    tape.resize(size);
    QTest::qWait(0);
    SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
    EXPECT_EQ(surfaceSizeWhenRaised, size);
  }
  EXPECT_EQ(resizes.count(), 3);
}

TEST_F(CtlHeadingTapeTest, EveryWriteOfCHeadingNotifiesAndRepaintsAtOnceEvenIfUnchanged) {
  ctlHeadingTape tape;
  tape.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&tape));
  // Paints still pending from the showing are delivered now, before the counter could take them
  // for the first write's.
  QTest::qWait(0);
  PaintCounter counter;
  picture(tape)->installEventFilter(&counter);
  QSignalSpy changes(&tape, &ctlHeadingTape::cHeadingChanged);

  // The second 30 is the unchanged write; the last two are the ends of the qint16 range.
  const qint16 writes[] = {30, 30, 720, -32768, 32767};
  for (qint16 heading : writes) {
    const int paintsBefore = counter.paints;
    tape.setCHeading(heading);
    // No event loop runs between the write and the check.
    EXPECT_EQ(counter.paints, paintsBefore + 1) << heading;
    EXPECT_EQ(tape.cHeading(), heading);
    ASSERT_FALSE(changes.isEmpty());
    // Taking the signal out leaves the list empty for the next write, so a surplus signal shows up
    // as a wrong value or in the final check.
    EXPECT_EQ(changes.takeFirst().at(0).value<qint16>(), heading);
  }
  EXPECT_TRUE(changes.isEmpty());
}

TEST_F(CtlHeadingTapeTest, CHeadingCanBeSetByNameWithoutRangeCheck) {
  ctlHeadingTape tape;
  // 720 and -360 must come back as written, not reduced to 0.
  for (int heading : {45, 720, -360, -32768}) {
    EXPECT_TRUE(tape.setProperty("cHeading", heading));
    EXPECT_EQ(tape.property("cHeading").toInt(), heading);
  }
}

TEST_F(CtlHeadingTapeTest, RendersTheRedCentreLineAndTheNorthLabelBelowIt) {
  ctlHeadingTape tape;
  tape.setCHeading(360);
  const QImage image = tape.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const double tppX = twipsPerPixelX(tape);
  const double tppY = twipsPerPixelY(tape);
  // Half the design width: at 96 DPI this is column 100, and the red columns are 99 and 100.
  const int centre = qRound(1500 / tppX);
  const QRgb darkRed = qRgb(128, 0, 0);

  // The centre line is two pixels wide, runs the full height, and is the
  // only red on the tape.
  for (int x = 0; x < image.width(); ++x) {
    bool red = false;
    for (int y = 0; y < image.height(); ++y) red = red || image.pixel(x, y) == darkRed;
    EXPECT_EQ(red, x == centre - 1 || x == centre) << "column " << x;
  }
  EXPECT_EQ(image.pixel(centre, 0), darkRed);
  EXPECT_EQ(image.pixel(centre - 1, image.height() - 1), darkRed);

  // "N" is the only text near the centre, below the longest ticks.
  const int tickBottom = qRound(200 / tppY);
  const int labelTop = qRound(250 / tppY);
  QRect text;
  for (int y = tickBottom + 1; y < image.height(); ++y) {
    for (int x = centre - 20; x <= centre + 20; ++x) {
      const QColor colour(image.pixel(x, y));
      // Grows a bounding box around the dark pixels; the scan starts below the ticks so that they
      // don't count as text.
      if (image.pixel(x, y) != darkRed && colour.value() < 128) text |= QRect(x, y, 1, 1);
    }
  }
  ASSERT_FALSE(text.isEmpty());
  EXPECT_GE(text.top(), labelTop);
  // The middle of the two red columns lies half a pixel left of centre, 99.5 at 96 DPI.
  EXPECT_NEAR((text.left() + text.right()) / 2.0, centre - 0.5, 2.0);

  // The grey point marks the label's top-left corner.
  const int labelWidth = qRound(QFontMetrics(picture(tape)->font()).horizontalAdvance("N") * tppX);
  // The width goes from pixels to twips, is halved about 1500, then goes back: a 10-pixel label at
  // 96 DPI is 150 twips wide and starts at 1425, column 95.
  const QPoint corner(qRound((1500 - labelWidth / 2.0) / tppX), labelTop);
  EXPECT_EQ(image.pixel(corner), qRgb(192, 192, 192));

  // Ticks: 331 one pixel step right of the left edge reaches 100 twips down only.
  const int x331 = qRound(50 / tppX);
  EXPECT_EQ(image.pixel(x331, qRound(50 / tppY)), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(x331, qRound(150 / tppY)), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace cirrolink
