#pragma once
// The program's own modules: code built apart from the program and loaded
// when first needed, so that the libraries it brings are not loaded at
// start-up.

#include <QString>
#include <QtGlobal>
#include <QStringList>

namespace cirrolink {

struct ModuleEntry {
  QFunctionPointer function = nullptr;  // nothing: not loaded
  QString problem;                      // why not, for each folder tried
};

// The function `entry` of `module` ("cirrolink-charts"), from the first of
// `folders` where the module loads and has it. A loaded module stays
// loaded: what it makes lives on.
ModuleEntry loadModuleEntry(const QString& module, const char* entry, const QStringList& folders);

// Where the program's modules are: beside it (the build tree), then in the
// installed library folder.
QStringList programModuleFolders();

// The parts a module's entry (`Parts* entry()`) gives, from the program's
// module folders; when the module cannot be loaded, the reason is logged
// and `unavailable` makes stand-ins that give it.
template <typename Parts>
Parts& loadModuleParts(const char* module, const char* entry, Parts& (*unavailable)(const QString& why)) {
  const ModuleEntry found = loadModuleEntry(QString::fromLatin1(module), entry, programModuleFolders());
  if (found.function) {
    if (Parts* parts = reinterpret_cast<Parts* (*)()>(found.function)()) return *parts;
  }
  qWarning("%s cannot be loaded: %s", module, qPrintable(found.problem));
  return unavailable(found.problem);
}

}  // namespace cirrolink
