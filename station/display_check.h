#pragma once
// Before the window's application object exists: the command line without
// the toolkit's own options, and whether there is a display to show the
// window on. Qt ends the program with an abort when it finds no display,
// so the station asks first and says what to do instead.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

namespace cirrolink {

// `arguments` without Qt's own options (-platform NAME, -style NAME,
// -reverse, …) and their values, which the application object takes out.
QStringList withoutToolkitOptions(const QStringList& arguments);

// One line saying that the window needs a display and what runs without
// one, or nothing when a display (or a platform that needs none, such as
// offscreen) is there.
std::optional<QString> missingDisplay(const QStringList& arguments, const QProcessEnvironment& environment);

}  // namespace cirrolink
