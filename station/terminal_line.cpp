/*
 * Prints Windows-1252 text as UTF-8, flushing so piped logs show it promptly.
 */
#include "station/terminal_line.h"

#include "text/cp1252.h"

namespace cirrolink {

void printLine(std::FILE* stream, const std::string& cp1252Text) {
  std::fprintf(stream, "%s\n", cp1252ToUtf8(cp1252Text).c_str());
  std::fflush(stream);
}

}  // namespace cirrolink
