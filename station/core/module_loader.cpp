/*
 * Finds an entry function by trying a module in each folder in turn, collecting the errors for the
 * caller to report.
 */
#include "station/core/module_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace cirrolink {

ModuleEntry loadModuleEntry(const QString& module, const char* entry, const QStringList& folders) {
  QStringList problems;
  for (const QString& folder : folders) {
    // Destroying a QLibrary does not unload it, so the returned pointer outlives this local.
    QLibrary library(QDir(folder).filePath(module));
    if (library.load()) {
      if (QFunctionPointer function = library.resolve(entry)) return {function, {}};
    }
    // Also reached when the module loads but lacks the entry; the next folder is then tried.
    problems << library.errorString();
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
