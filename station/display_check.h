#pragma once
// Before the window's application object exists: the command line without
// the toolkit's own options, and whether there is a display to show the
// window on. Qt ends the program with an abort when it finds no display,
// so the station asks first and says what to do instead.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace cirrolink {

// `arguments` without Qt's own options (-platform NAME, -style NAME,
// -reverse, …) and their values, which the application object takes out.
QStringList withoutToolkitOptions(const QStringList& arguments);

// Whether a display server listens on the Unix socket `path`.
using SocketListens = std::function<bool(const QString& path)>;
// The socket is there as a file, or, as X servers also listen, under the
// same name in the abstract namespace.
bool unixSocketListens(const QString& path);

// One line saying that the window needs a display, what is missing (DISPLAY
// not set, no server at a local display's socket, the same for Wayland) and
// what runs without one; or nothing when a display (or a platform that
// needs none, such as offscreen) is there. A display on another host is
// taken as there.
std::optional<QString> missingDisplay(const QStringList& arguments, const QProcessEnvironment& environment,
                                      const SocketListens& listens = unixSocketListens);

}  // namespace cirrolink
