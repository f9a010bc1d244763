#pragma once
// Windows that open within the screen they open on, whatever its size and
// scale: a window larger than the screen's free area is shrunk to it and
// scrolls what no longer fits.

#include <QSize>

class QWidget;

namespace cirrolink {

// Resizes `window` to `wanted`, or to the free area of its screen (the
// parent's, else the primary) where that is smaller, and places it inside.
void fitToScreen(QWidget* window, QSize wanted);

}  // namespace cirrolink
