#pragma once
// The widget tests run under GoogleTest's own main; the first test that
// needs widgets creates the one QApplication of the process.

#include <QApplication>

namespace cirrolink {

inline void ensureQApplication() {
  static int argc = 1;
  static char name[] = "headingtape_tests";
  static char* argv[] = {name, nullptr};
  if (QApplication::instance() == nullptr) new QApplication(argc, argv);
}

}  // namespace cirrolink
