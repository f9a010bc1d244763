/*
 * Maps each verdict of checkIntervalInput() to Qt's: Intermediate lets an unfinished text stand
 * while it is edited, and Invalid turns the edit down.
 */
#include "station/window/interval_validator.h"

#include "station/window/interval_box.h"
#include "station/window/widget_text.h"

namespace cirrolink {

QValidator::State IntervalValidator::validate(QString& input, int& /*position*/) const {
  switch (checkIntervalInput(fromWidgetText(input), held_)) {
    case IntervalInput::Acceptable: return Acceptable;
    case IntervalInput::Unfinished: return Intermediate;
    case IntervalInput::Refused: break;
  }
  return Invalid;
}

}  // namespace cirrolink
