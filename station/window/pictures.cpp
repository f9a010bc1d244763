#include "station/window/pictures.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <map>

namespace cirrolink {
namespace {

const QColor kSky(70, 130, 200);
const QColor kCloud(235, 240, 245);
const QColor kOutline(60, 60, 70);
const QColor kSignal(210, 40, 40);
const QColor kGreen(40, 150, 60);

// Everything is drawn on a 32 × 32 grid and scaled to the size asked for.
void drawCloud(QPainter& p, QPointF at, qreal scale) {
  QPainterPath cloud;
  // Winding: the overlapping puffs merge into one outline.
  cloud.setFillRule(Qt::WindingFill);
  cloud.addEllipse(at + QPointF(0, 6) * scale, 10 * scale, 7 * scale);
  cloud.addEllipse(at + QPointF(8, 2) * scale, 9 * scale, 9 * scale);
  cloud.addEllipse(at + QPointF(15, 7) * scale, 8 * scale, 6 * scale);
  p.setPen(QPen(kOutline, 1.2));
  p.setBrush(kCloud);
  p.drawPath(cloud.simplified());
}

void drawWaves(QPainter& p, QPointF centre, int count) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kSignal, 2, Qt::SolidLine, Qt::RoundCap));
  for (int i = 1; i <= count; ++i) {
    const qreal r = 4.0 * i;
    p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 30 * 16, 120 * 16);
  }
}

void drawMast(QPainter& p, QPointF top, qreal height) {
  p.setPen(QPen(kOutline, 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(top, top + QPointF(0, height));
  p.drawLine(top + QPointF(0, height * 0.35), top + QPointF(-height * 0.3, height));
  p.drawLine(top + QPointF(0, height * 0.35), top + QPointF(height * 0.3, height));
  p.setBrush(kSignal);
  p.setPen(Qt::NoPen);
  p.drawEllipse(top, 2.5, 2.5);
}

void drawArrow(QPainter& p, QPointF from, QPointF to, const QColor& colour) {
  p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(from, to);
  const QPointF d = (to - from) / std::max(1.0, std::hypot((to - from).x(), (to - from).y()));
  const QPointF n(-d.y(), d.x());
  p.drawLine(to, to - d * 6 + n * 5);
  p.drawLine(to, to - d * 6 - n * 5);
}

void paint(QPainter& p, Picture picture) {
  switch (picture) {
    case Picture::Window:
      p.setBrush(kSky);
      p.setPen(Qt::NoPen);
      p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
      drawCloud(p, QPointF(8, 7.5), 0.6);
      drawMast(p, QPointF(22, 15), 14);
      drawWaves(p, QPointF(22, 15), 2);
      break;
    case Picture::GetData:
      drawCloud(p, QPointF(10, 7), 0.75);
      drawArrow(p, QPointF(16, 14), QPointF(16, 29), kGreen);
      break;
    case Picture::ForceTx:
      drawMast(p, QPointF(16, 12), 18);
      drawWaves(p, QPointF(16, 12), 3);
      break;
    case Picture::Minimize:
      p.setPen(QPen(kOutline, 1.5));
      p.setBrush(kCloud);
      p.drawRect(QRectF(3, 4, 26, 18));
      p.setBrush(kSky);
      p.drawRect(QRectF(3, 4, 26, 4));
      p.setBrush(kOutline);
      p.drawRect(QRectF(18, 26, 11, 4));
      drawArrow(p, QPointF(12, 12), QPointF(22, 26), kSky.darker(130));
      break;
    case Picture::Exit:
      p.setPen(QPen(kOutline, 1.5));
      p.setBrush(QColor(160, 110, 60));
      p.drawRect(QRectF(6, 3, 14, 26));
      p.setBrush(kOutline);
      p.drawEllipse(QPointF(17, 16), 1.3, 1.3);
      drawArrow(p, QPointF(14, 16), QPointF(30, 16), kSignal);
      break;
    case Picture::SaveAs:
      p.setPen(QPen(kOutline, 1.5));
      p.setBrush(kSky);
      p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
      p.setBrush(kCloud);
      p.drawRect(QRectF(9, 4, 14, 9));
      p.drawRect(QRectF(8, 18, 16, 10));
      p.setBrush(kOutline);
      p.drawRect(QRectF(18, 6, 3, 5));
      break;
    case Picture::Beacon:
      drawMast(p, QPointF(16, 8), 22);
      drawWaves(p, QPointF(16, 8), 2);
      break;
  }
}

// The sizes a window icon and a button need.
constexpr int kIconSizes[] = {16, 20, 24, 32, 48, 64};

// An icon holding the picture at every size of kIconSizes, each drawn only
// when it is first asked for: a window shows one size of each button's
// picture, and drawing all of them held up start-up. Sizes are chosen and
// scaled as QIcon does for a set of fixed pixmaps.
class PictureIconEngine : public QIconEngine {
 public:
  explicit PictureIconEngine(Picture picture) : picture_(picture) {}

  QIconEngine* clone() const override { return new PictureIconEngine(picture_); }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (int size : kIconSizes) sizes << QSize(size, size);
    return sizes;
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::min({sizeFor(size), size.width(), size.height()});
    return QSize(side, side);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    // A plain icon of the one pixmap scales it down and derives the
    // disabled and selected looks from the style, as before; kept, so that
    // what it derives stays cached.
    QIcon& drawn = drawn_[sizeFor(size)];
    if (drawn.isNull()) drawn = QIcon(drawPicture(picture_, sizeFor(size)));
    return drawn.pixmap(size, mode, state);
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    QPixmap shown = pixmap(rect.size() * ratio, mode, state);
    shown.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect, shown);
  }

 private:
  // The smallest size not smaller than asked for, else the largest.
  static int sizeFor(const QSize& asked) {
    const int side = std::max(asked.width(), asked.height());
    for (int size : kIconSizes) {
      if (size >= side) return size;
    }
    return kIconSizes[std::size(kIconSizes) - 1];
  }

  Picture picture_;
  std::map<int, QIcon> drawn_;  // by size
};

}  // namespace

QPixmap drawPicture(Picture picture, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 32.0, size / 32.0);
  paint(p, picture);
  return pixmap;
}

QIcon pictureIcon(Picture picture) { return QIcon(new PictureIconEngine(picture)); }

}  // namespace cirrolink
