#pragma once
// Pictures the widget style draws the window with, read ahead so that the
// first paint loads no image plug-in.

#include <QFileInfo>
#include <QString>

namespace cirrolink {

// The Fusion style's group-box frame, in Qt's own resources.
inline const QString kGroupBoxFramePicture =
    QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");

// The Fusion style draws a group box's frame from a picture it asks for
// by file name alone: Qt then offers the file to every image plug-in (GIF,
// ICO, JPEG, each with libraries of its own) before its built-in PNG
// reader takes it. Read here with the PNG reader alone and put in the
// pixmap cache under the key the style's load looks up, it loads no
// plug-in. Where the file or the key differ (another style, another Qt),
// the style just loads the picture itself, as before.
void cacheGroupBoxFrame();

// The key under which QPixmap::load caches a plain pixmap read from `file`.
QString pixmapLoadCacheKey(const QFileInfo& file);

}  // namespace cirrolink
