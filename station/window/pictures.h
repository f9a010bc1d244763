#pragma once
// The window's own pictures, drawn with QPainter so that their source is
// this code: the window (and tray) icon, the five picture buttons and the
// small beacon picture beside "Enabled".

#include <QIcon>
#include <QPixmap>

namespace cirrolink {

enum class Picture { Window, GetData, ForceTx, Minimize, Exit, SaveAs, Beacon };

// The picture at the given square size in pixels.
QPixmap drawPicture(Picture picture, int size);

// The picture at the sizes a window icon and a button need.
QIcon pictureIcon(Picture picture);

}  // namespace cirrolink
