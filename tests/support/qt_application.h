#pragma once
// The Qt tests run under GoogleTest's own main; the first test that needs
// an event loop creates the one application object of the process: with
// widgets, or with none for the station's core and the links.

#include <QCoreApplication>
#if __has_include(<QApplication>)
#include <QApplication>
#endif

namespace cirrolink {

namespace detail {
inline int argc = 1;
inline char name[] = "cirrolink_tests";
inline char* argv[] = {name, nullptr};
}  // namespace detail

#if __has_include(<QApplication>)
// Off screen unless the run names a platform: the tests need no display.
inline void ensureQApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(detail::argc, detail::argv);
}
#endif

inline void ensureQCoreApplication() {
  if (QCoreApplication::instance() == nullptr) new QCoreApplication(detail::argc, detail::argv);
}

}  // namespace cirrolink
