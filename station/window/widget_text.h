#pragma once
// Controls hold Unicode; the program's text is Windows-1252. These two are
// the crossing, used wherever a control's text is set or read.

#include <QString>

#include <string>
#include <string_view>

#include "text/cp1252.h"

namespace cirrolink {

inline QString toWidgetText(std::string_view cp1252) {
  return QString::fromStdString(cp1252ToUtf8(cp1252));
}

inline std::string fromWidgetText(const QString& text) {
  return utf8ToCp1252(text.toStdString());
}

}  // namespace cirrolink
