// The group-box frame read ahead: cached under the very key the Fusion
// style's own load uses, and drawing the same group box.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

#include "station/window/style_pictures.h"
#include "support/qt_application.h"

namespace cirrolink {
namespace {

QImage drawnGroupBox(QStyle* style) {
  QGroupBox box(QStringLiteral("Beaconing"));
  box.setStyle(style);
  box.resize(160, 80);
  return box.grab().toImage();
}

TEST(StylePictures, TheGroupBoxFrameIsCachedWhereTheStyleLooksAndDrawsTheSame) {
  ensureQApplication();
  std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  ASSERT_NE(fusion, nullptr);
  const QString key = pixmapLoadCacheKey(QFileInfo(kGroupBoxFramePicture));
  QPixmap found;

  // Drawn with nothing cached, the style loads the picture itself and
  // caches it under our key: the key is the one Qt's load uses.
  QPixmapCache::clear();
  ASSERT_FALSE(QPixmapCache::find(key, &found));
  const QImage loadedByStyle = drawnGroupBox(fusion.get());
  EXPECT_TRUE(QPixmapCache::find(key, &found));

  // Read ahead, it is the picture the style would read, and the group box
  // looks the same.
  QPixmapCache::clear();
  cacheGroupBoxFrame();
  ASSERT_TRUE(QPixmapCache::find(key, &found));
  EXPECT_EQ(found.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
            QImage(kGroupBoxFramePicture).convertToFormat(QImage::Format_ARGB32_Premultiplied));
  EXPECT_EQ(drawnGroupBox(fusion.get()), loadedByStyle);
}

}  // namespace
}  // namespace cirrolink
