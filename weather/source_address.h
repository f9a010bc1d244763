#pragma once
// Which weather source a catalogue address asks for. The address alone
// decides, whatever its scheme and host, so that the local weather site can
// stand in for the real services:
//   .../api/data/metar?ids=SAAR...                 METAR, one station
//   .../data/observations/metar/stations/SAAR.TXT  METAR, NWS station file
//   .../v1/forecast?latitude=..&longitude=..       Open-Meteo
//   anything else                                  the page source

#include <string>
#include <string_view>

namespace cirrolink {

enum class SourceKind { Page, Metar, OpenMeteo };

struct SourceAddress {
  SourceKind kind = SourceKind::Page;
  std::string station;  // METAR: the ICAO station the address names, upper case
};

SourceAddress ClassifyAddress(std::string_view address);

}  // namespace cirrolink
