#include "station/window/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace cirrolink {

QString installTranslations(const QLocale& locale, const QStringList& folders) {
  // QTranslator::load walks the locale's UI languages (LANGUAGE, LC_ALL,
  // LC_MESSAGES, LANG) in order and takes the first file there is.
  auto* ours = new QTranslator(QCoreApplication::instance());
  bool found = false;
  for (const QString& folder : folders) {
    if ((found = ours->load(locale, QStringLiteral("cirrolink"), QStringLiteral("_"), folder))) break;
  }
  if (!found) {
    delete ours;
    return {};
  }
  QCoreApplication::installTranslator(ours);
  // Without Qt's own, the file dialog would stay English in a Spanish window.
  auto* qt = new QTranslator(QCoreApplication::instance());
  if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt);
  } else {
    delete qt;
  }
  return ours->language();
}

}  // namespace cirrolink
