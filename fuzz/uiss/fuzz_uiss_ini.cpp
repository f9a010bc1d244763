// Any UISS.ini, any bytes: the position search returns a baliza, "no
// section" or "ends after the section", and a baliza is never longer than
// its 19 characters.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "text/line_reader.h"
#include "uiss/discovery.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  cirrolink::LineReader lines(text);
  const cirrolink::AprsPosition position = cirrolink::findAprsPosition(lines);
  if (position.uissPosition.size() > 19) std::abort();
  if (position.outcome != cirrolink::AprsLookup::kFound && !position.uissPosition.empty())
    std::abort();
  cirrolink::localFilePath(cirrolink::uissIniFileName(text));
  return 0;
}
