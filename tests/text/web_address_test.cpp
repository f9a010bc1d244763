/*
 * Checks the splitting of a web address into its four parts and the look-up of a value in the
 * query part. The parts come back without the "?" or "#" that set them off.
 */
#include "text/web_address.h"

#include <gtest/gtest.h>

namespace cirrolink {
namespace {

TEST(WebAddress, SplitsOriginPathQueryAndFragment) {
  struct Case {
    std::string address;
    std::string origin, path, query, fragment;
  };
  const Case cases[] = {
      {"http://host:8080/api/data/metar?ids=SAAR&format=raw#top", "http://host:8080",
       "/api/data/metar", "ids=SAAR&format=raw", "top"},
      {"HTTPS://user@host", "HTTPS://user@host", "", "", ""},
      {"http://host?ids=SAAR/api/data/metar", "http://host", "", "ids=SAAR/api/data/metar", ""},
      // A request's target has no scheme: all of it is path, query and fragment.
      {"/v1/forecast?latitude=1&longitude=2", "", "/v1/forecast", "latitude=1&longitude=2", ""},
      // The fragment ends the query, "?" after it or not.
      {"/api/data/metar#?ids=SAAR", "", "/api/data/metar", "", "?ids=SAAR"},
      // Not a scheme: "://" at the start, in the query, or after a digit first.
      {"://host/x", "", "://host/x", "", ""},
      {"page?next=http://elsewhere/x", "", "page", "next=http://elsewhere/x", ""},
      {"1http://host/x", "", "1http://host/x", "", ""},
      {"", "", "", "", ""},
  };
  for (const Case& c : cases) {
    const WebAddress parts = SplitWebAddress(c.address);
    EXPECT_EQ(parts.origin, c.origin) << c.address;
    EXPECT_EQ(parts.path, c.path) << c.address;
    EXPECT_EQ(parts.query, c.query) << c.address;
    EXPECT_EQ(parts.fragment, c.fragment) << c.address;
  }
}

TEST(WebAddress, QueryValuesArePercentDecodedAndTheFirstOfANameCounts) {
  struct Case {
    std::string query, name;
    std::optional<std::string> value;
  };
  // Names are decoded like values: "%69ds" is "ids". A percent sign without two hex digits after
  // it stays as text, as in "100%" and "%4". A name without "=" has an empty value, which is not
  // the same as std::nullopt for a name that is absent.
  const Case cases[] = {
      {"ids=SAAR&format=raw", "format", "raw"},
      {"ids=SAAR&ids=SAEZ", "ids", "SAAR"},
      {"ids=SA%41R%2cSAEZ", "ids", "SAAR,SAEZ"},
      {"current=a+b", "current", "a b"},
      {"%69ds=SAAR", "ids", "SAAR"},
      {"ids", "ids", ""},
      {"ids=", "ids", ""},
      {"ids=100%&x=%4", "ids", "100%"},
      {"x=%4", "x", "%4"},
      {"idsx=SAAR&xids=SAEZ", "ids", std::nullopt},
      {"", "ids", std::nullopt},
      {"?&&==&", "ids", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QueryValue(c.query, c.name), c.value) << c.query;
  }
}

}  // namespace
}  // namespace cirrolink
