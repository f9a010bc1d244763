/*
 * Checks that RedirectToHost swaps the front of an address for another host while path, query and
 * fragment stay byte for byte, and that AddressOrigin returns that same front part. Both need a
 * scheme at the very start: without one, the first gives the address back unchanged and the second
 * gives an empty string. The front ends at the first slash, question mark or hash after the host,
 * so an address without a path works too.
 */
#include "weather/weather_host.h"

#include <gtest/gtest.h>

#include <string>

namespace cirrolink {
namespace {

// Shared by both redirection tests; the second leaves expected empty and compares the result with
// the address itself.
struct Redirection {
  std::string address;
  std::string host;
  std::string expected;
};

TEST(RedirectToHost, ReplacesSchemeHostAndPortOnly) {
  // The host in the second row ends in a slash, which must be dropped or the result would hold two
  // slashes before data. The \xF3 byte in a path has to pass through without being encoded.
  const Redirection cases[] = {
      {"https://aviationweather.gov/api/data/metar?ids=SAAR&format=raw", "http://127.0.0.1:8737",
       "http://127.0.0.1:8737/api/data/metar?ids=SAAR&format=raw"},
      {"https://tgftp.nws.noaa.gov/data/observations/metar/stations/SAAR.TXT", "http://127.0.0.1:9/",
       "http://127.0.0.1:9/data/observations/metar/stations/SAAR.TXT"},
      {"https://api.open-meteo.com/v1/forecast?latitude=-33.05&longitude=-71.61&current=a,b",
       "http://localhost:8080", "http://localhost:8080/v1/forecast?latitude=-33.05&longitude=-71.61&current=a,b"},
      // A port, user information and upper-case schemes belong to the part replaced.
      {"HTTP://user@old.example:81/tiempo/c\xF3rdoba.html", "https://new.example",
       "https://new.example/tiempo/c\xF3rdoba.html"},
      {"http://old.example", "http://127.0.0.1:8737", "http://127.0.0.1:8737"},
      {"http://old.example?ids=SAAR", "http://127.0.0.1:8737", "http://127.0.0.1:8737?ids=SAAR"},
      {"http://old.example#top", "http://127.0.0.1:8737", "http://127.0.0.1:8737#top"},
  };
  for (const Redirection& c : cases) {
    EXPECT_EQ(RedirectToHost(c.address, c.host), c.expected) << c.address;
  }
}

TEST(RedirectToHost, LeavesWhatItCannotRedirectAlone) {
  // A host that is only a slash counts as no host. The last row fails because a scheme has to
  // begin with a letter.
  const Redirection cases[] = {
      {"https://aviationweather.gov/api/data/metar?ids=SAAR", "", ""},  // no host given
      {"https://aviationweather.gov/api/data/metar?ids=SAAR", "/", ""},
      {"tiempo/rosario.html", "http://127.0.0.1:8737", ""},            // no scheme
      {"", "http://127.0.0.1:8737", ""},
      {"://host/path", "http://127.0.0.1:8737", ""},
      {"page?next=http://elsewhere/x", "http://127.0.0.1:8737", ""},  // "://" only in the query
      {"1http://host/x", "http://127.0.0.1:8737", ""},
  };
  for (const Redirection& c : cases) {
    EXPECT_EQ(RedirectToHost(c.address, c.host), c.address) << c.address << " / " << c.host;
  }
}

TEST(AddressOrigin, IsSchemeHostAndPortOrNothing) {
  // The port belongs to the origin, as 8737 shows, even when a query follows it directly.
  const std::pair<std::string, std::string> cases[] = {
      {"https://aviationweather.gov/api/data/metar?ids=SAAR", "https://aviationweather.gov"},
      {"http://127.0.0.1:8737?ids=SAAR", "http://127.0.0.1:8737"},
      {"http://old.example#top", "http://old.example"},
      {"http://old.example", "http://old.example"},
      {"tiempo/rosario.html", ""},
      {"page?next=http://elsewhere/x", ""},
  };
  for (const auto& [address, origin] : cases) EXPECT_EQ(AddressOrigin(address), origin) << address;
}

}  // namespace
}  // namespace cirrolink
