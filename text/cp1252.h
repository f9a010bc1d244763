#pragma once
// Inside the program text is single-byte Windows-1252, held in std::string,
// exactly as the files, pages and registry values carry it. These two
// functions are the only place where it meets Unicode (UTF-8): where a
// widget or a terminal shows it, or where an operator types it.

#include <string>
#include <string_view>

namespace cirrolink {

// Every byte becomes its Unicode character; the five bytes that
// Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the
// C1 control of the same number, so that no byte is ever lost.
std::string cp1252ToUtf8(std::string_view cp1252);

// A character that Windows-1252 cannot hold, or a malformed UTF-8
// sequence, becomes "?".
std::string utf8ToCp1252(std::string_view utf8);

// Upper case as the code page defines it: ASCII letters, the accented
// letters (but not the division sign), and š œ ž ÿ, whose capitals lie
// elsewhere in the page. Other bytes are kept.
std::string cp1252ToUpper(std::string text);

// "°C" as the code page writes it, which is how the weather page and the
// readings' texts carry degrees Celsius.
inline constexpr std::string_view kCp1252DegreesCelsius = "\xB0" "C";

}  // namespace cirrolink
