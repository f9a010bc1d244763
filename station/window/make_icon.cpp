// cirrolink-make-icon: draws the window's icon as the desktop icon, one
// PNG per size in the icon theme's layout (DIR/NxN/apps/cirrolink.png).
// Used by the build; the drawing itself is pictures.cpp.

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

#include "station/window/pictures.h"

int main(int argc, char* argv[]) {
  // Drawing needs no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = QGuiApplication::arguments();
  if (args.size() < 3) {
    std::fprintf(stderr, "usage: cirrolink-make-icon DIR SIZE...\n");
    return 2;
  }
  for (const QString& sizeText : args.mid(2)) {
    bool ok = false;
    const int size = sizeText.toInt(&ok);
    if (!ok || size < 1 || size > 1024) {
      std::fprintf(stderr, "cirrolink-make-icon: not a size: %s\n", qPrintable(sizeText));
      return 2;
    }
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args[1]).arg(size);
    const QString file = folder + QStringLiteral("/cirrolink.png");
    if (!QDir().mkpath(folder) || !cirrolink::drawPicture(cirrolink::Picture::Window, size).save(file, "PNG")) {
      std::fprintf(stderr, "cirrolink-make-icon: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
