// Any catalogue text: every reader returns lists, an address and at most an
// error. The first line of the input names the country and city looked for.
#include <cstddef>
#include <cstdint>
#include <string>

#include "weather/catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t end = input.find('\n');
  const std::string query = end == std::string::npos ? std::string() : input.substr(0, end);
  const std::string text = end == std::string::npos ? input : input.substr(end + 1);
  const std::size_t comma = query.find(',');
  const std::string country = query.substr(0, comma);
  const std::string city = comma == std::string::npos ? std::string() : query.substr(comma + 1);

  const auto countries = cirrolink::countryListFromText(text);
  for (const auto& name : countries.countries) {
    cirrolink::cityListFromText(text, name);
  }
  cirrolink::cityListFromText(text, country);
  cirrolink::cityAddressFromText(text, country, city);
  return 0;
}
