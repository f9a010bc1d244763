#pragma once
// Runs one scope under a locale of the C library, as the window's
// application object does with the operator's, and puts the one before it
// back after.

#include <clocale>
#include <string>

namespace cirrolink::testing {

class ScopedLocale {
 public:
  // `name` must be installed (scripts/install-deps.sh generates the
  // Spanish ones); `active()` says whether it took.
  explicit ScopedLocale(const char* name)
      : before_(std::setlocale(LC_ALL, nullptr)), active_(std::setlocale(LC_ALL, name) != nullptr) {}
  ~ScopedLocale() { std::setlocale(LC_ALL, before_.c_str()); }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

  bool active() const { return active_; }
  static std::string decimalMark() { return std::localeconv()->decimal_point; }

 private:
  std::string before_;
  bool active_;
};

}  // namespace cirrolink::testing
