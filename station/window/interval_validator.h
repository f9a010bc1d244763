#pragma once
// The interval box's validator: every way text gets into the box (typing,
// a paste from the keyboard, the context menu or the mouse's middle button,
// a drop) passes through it, and a refused edit leaves the box as it was.

#include <QValidator>

#include <string>

namespace cirrolink {

class IntervalValidator : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& input, int& position) const override;

  // The text the window has just put in the box.
  void hold(std::string text) { held_ = std::move(text); }

 private:
  std::string held_;
};

}  // namespace cirrolink
