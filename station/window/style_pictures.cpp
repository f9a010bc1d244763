#include "station/window/style_pictures.h"

#include <QDateTime>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>

#include <cstdint>

namespace cirrolink {
namespace {

// A number as QPixmap::load writes it into a cache key: its bytes from the
// lowest, each as two hex digits, the low one first.
template <typename Number>
QString keyHex(Number value) {
  static constexpr char16_t kDigits[] = u"0123456789abcdef";
  QString text;
  for (std::size_t i = 0; i < sizeof value; ++i) {
    const auto byte = static_cast<unsigned>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xffu);
    text += QChar(kDigits[byte & 0xfu]);
    text += QChar(kDigits[byte >> 4]);
  }
  return text;
}

}  // namespace

QString pixmapLoadCacheKey(const QFileInfo& file) {
  constexpr std::uint32_t kPlainPixmap = 0;
  return QStringLiteral("qt_pixmap") + file.absoluteFilePath() +
         keyHex(static_cast<std::uint32_t>(file.lastModified().toSecsSinceEpoch())) +
         keyHex(static_cast<std::uint64_t>(file.size())) + keyHex(kPlainPixmap);
}

void cacheGroupBoxFrame() {
  QImageReader reader(kGroupBoxFramePicture, "png");
  reader.setAutoDetectImageFormat(false);
  const QImage image = reader.read();
  if (image.isNull()) return;
  QPixmapCache::insert(pixmapLoadCacheKey(QFileInfo(kGroupBoxFramePicture)), QPixmap::fromImage(image));
}

}  // namespace cirrolink
