#include "station/core/module_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace cirrolink {

ModuleEntry loadModuleEntry(const QString& module, const char* entry, const QStringList& folders) {
  QStringList problems;
  for (const QString& folder : folders) {
    QLibrary library(QDir(folder).filePath(module));
    if (!library.load()) {
      problems << library.errorString();
      continue;
    }
    if (QFunctionPointer function = library.resolve(entry)) return {function, {}};
    // Another program's library under our module's name: say what it is
    // not, as Qt has no words for a missing entry of our own.
    problems << QStringLiteral("%1 is no Cirrolink module (it has no %2)").arg(library.fileName(), QLatin1String(entry));
    library.unload();
  }
  if (folders.isEmpty()) problems << QStringLiteral("%1: no folder to look in").arg(module);
  return {nullptr, problems.join(QStringLiteral("; "))};
}

QStringList programModuleFolders() {
  const QDir program(QCoreApplication::applicationDirPath());
  // An absolute install path is taken as it stands, a relative one from the program's folder.
  return {program.path(), QDir::cleanPath(program.filePath(QStringLiteral(CIRROLINK_INSTALLED_MODULES)))};
}

}  // namespace cirrolink
