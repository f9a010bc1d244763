// The window's pictures as icons: drawn only when a size is asked for, yet
// every size and look the same as an icon holding every size from the start.

#include <QApplication>
#include <QIcon>
#include <QImage>

#include <gtest/gtest.h>

#include "station/window/pictures.h"
#include "support/qt_application.h"

namespace cirrolink {
namespace {

class PictureIcons : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureQApplication(); }

  // The icon as it was made before: every size drawn up front.
  static QIcon drawnUpFront(Picture picture) {
    QIcon icon;
    for (int size : {16, 20, 24, 32, 48, 64}) icon.addPixmap(drawPicture(picture, size));
    return icon;
  }
};

TEST_F(PictureIcons, GiveEverySizeAndLookAsAnIconDrawnUpFront) {
  const Picture pictures[] = {Picture::Window, Picture::GetData, Picture::ForceTx, Picture::Minimize,
                              Picture::Exit,   Picture::SaveAs,  Picture::Beacon};
  // The sizes held, sizes between them (scaled down from the next larger),
  // and sizes beyond them (the largest, unscaled).
  const int sizes[] = {16, 20, 24, 32, 48, 64, 12, 22, 40, 100};
  for (Picture picture : pictures) {
    const QIcon lazy = pictureIcon(picture);
    const QIcon reference = drawnUpFront(picture);
    EXPECT_EQ(lazy.availableSizes(), reference.availableSizes());
    for (int size : sizes) {
      for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
        SCOPED_TRACE(testing::Message() << "picture " << static_cast<int>(picture) << ", size " << size
                                        << ", mode " << mode);
        EXPECT_EQ(lazy.actualSize(QSize(size, size), mode), reference.actualSize(QSize(size, size), mode));
        EXPECT_EQ(lazy.pixmap(size, mode).toImage(), reference.pixmap(size, mode).toImage());
      }
    }
  }
}

}  // namespace
}  // namespace cirrolink
