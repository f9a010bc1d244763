#pragma once
// The window's texts in the operator's language: our own translation
// (cirrolink_<lang>.qm) and Qt's for its standard dialogs (qtbase_<lang>.qm).
// English is the source; a language with no file stays English.

#include <QLocale>
#include <QString>
#include <QStringList>

namespace cirrolink {

// The name of the language whose translation was installed ("es"), or an
// empty text when the window stays in English. `folders` are searched in
// turn for our file; Qt's comes from Qt's own translations folder.
QString installTranslations(const QLocale& locale, const QStringList& folders);

}  // namespace cirrolink
