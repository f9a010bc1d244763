#include "station/window/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace cirrolink {

void fitToScreen(QWidget* window, QSize wanted) {
  const QWidget* parent = window->parentWidget();
  QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  if (!screen) {
    window->resize(wanted);
    return;
  }
  const QRect free = screen->availableGeometry();
  // The title bar and the frame come on top of the size given here.
  constexpr int kFrameRoom = 48;
  constexpr int kSideRoom = 16;
  const QSize room(free.width() - kSideRoom, free.height() - kFrameRoom);
  const QSize size = wanted.boundedTo(room).expandedTo(window->minimumSize());
  window->resize(size);
  const QPoint centre = parent ? parent->geometry().center() : free.center();
  QRect placed(QPoint(), size);
  placed.moveCenter(centre);
  // Kept inside the free area with room for the frame, the top left
  // corner first.
  placed.moveRight(std::min(placed.right(), free.right() - kSideRoom / 2));
  placed.moveBottom(std::min(placed.bottom(), free.bottom() - kFrameRoom + kSideRoom / 2));
  placed.moveLeft(std::max(placed.left(), free.left() + kSideRoom / 2));
  placed.moveTop(std::max(placed.top(), free.top()));
  window->move(placed.topLeft());
}

}  // namespace cirrolink
