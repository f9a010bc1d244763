/*
 * Runs a table of addresses through ClassifyAddress and compares the kind and the station that
 * come back. A METAR query or station file path yields a station in capitals, and a forecast path
 * needs a latitude and a longitude that both have values. Rows that miss these forms, even by one
 * extra path segment, fall back to the page kind with an empty station. Local hosts classify like
 * the public services, so path and query decide.
 */
#include "weather/source_address.h"

#include <gtest/gtest.h>

namespace cirrolink {
namespace {

TEST(SourceAddress, TheAddressAloneDecidesTheSource) {
  struct Case {
    std::string address;
    SourceKind kind;
    std::string station;
  };
  // Serves two rows: alone, as an address of no known form, and as padding in front of ids, which
  // must still be found behind it.
  const std::string huge(1 << 20, 'a');
  // In the percent-encoded row %69 is i, %53 is S and %2C is a comma, so the query reads
  // ids=Saar,SAEZ; the first code counts and comes back as SAAR.
  const Case cases[] = {
      {"https://aviationweather.gov/api/data/metar?ids=SAAR&format=raw", SourceKind::Metar, "SAAR"},
      {"http://127.0.0.1:8080/api/data/metar?format=raw&ids=saar", SourceKind::Metar, "SAAR"},
      {"http://host/api/data/metar?ids=SCEL,SAEZ", SourceKind::Metar, "SCEL"},
      // Read as the service reads it: percent-decoded.
      {"http://host/api/data/metar?%69ds=%53aar%2CSAEZ", SourceKind::Metar, "SAAR"},
      {"https://tgftp.nws.noaa.gov/data/observations/metar/stations/SKBO.TXT", SourceKind::Metar,
       "SKBO"},
      {"http://localhost:8080/data/observations/metar/stations/mmmx.txt", SourceKind::Metar, "MMMX"},
      {"https://api.open-meteo.com/v1/forecast?latitude=-32.95&longitude=-60.66&current=temperature_2m",
       SourceKind::OpenMeteo, ""},
      {"http://127.0.0.1:8080/v1/forecast?longitude=-60.66&latitude=-32.95", SourceKind::OpenMeteo,
       ""},
      // Not quite one of the forms: the page source.
      {"http://site/rosario.html", SourceKind::Page, ""},
      {"http://host/api/data/metar?format=raw", SourceKind::Page, ""},
      {"http://host/api/data/metar?ids=", SourceKind::Page, ""},
      {"http://host/api/data/metar?ids=SA", SourceKind::Page, ""},
      {"http://host/api/data/metar?ids=1AAR", SourceKind::Page, ""},
      {"http://host/api/data/metar/extra?ids=SAAR", SourceKind::Page, ""},
      {"http://host/api/data/metar#?ids=SAAR", SourceKind::Page, ""},
      {"http://host/data/observations/metar/stations/SAAR.HTML", SourceKind::Page, ""},
      {"http://host/data/observations/metar/stations/../SAAR.TXT", SourceKind::Page, ""},
      {"http://host/v1/forecast?latitude=-32.95", SourceKind::Page, ""},
      {"http://host/v1/forecast?latitude=&longitude=", SourceKind::Page, ""},
      {"http://host/x/v1/forecast?latitude=1&longitude=2", SourceKind::Page, ""},
      {"http://host?ids=SAAR/api/data/metar", SourceKind::Page, ""},
      {"", SourceKind::Page, ""},
      {"://", SourceKind::Page, ""},
      {"?&&==&", SourceKind::Page, ""},
      {huge, SourceKind::Page, ""},
      {"http://h/api/data/metar?" + huge + "&ids=SAAR", SourceKind::Metar, "SAAR"},
  };
  for (const auto& c : cases) {
    // Keeps a failure report short for the rows built from the megabyte string.
    SCOPED_TRACE(c.address.substr(0, 100));
    const SourceAddress source = ClassifyAddress(c.address);
    EXPECT_EQ(source.kind, c.kind);
    EXPECT_EQ(source.station, c.station);
  }
}

}  // namespace
}  // namespace cirrolink
