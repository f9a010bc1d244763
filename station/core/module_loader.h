#pragma once
// The program's own modules: code built apart from the program and loaded
// when first needed, so that the libraries it brings are not loaded at
// start-up.

#include <QString>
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

}  // namespace cirrolink
