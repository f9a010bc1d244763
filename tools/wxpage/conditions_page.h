#pragma once
// Current-conditions pages in the layout the extraction fits: the observation
// block is one CR LF line (the icon line) whose markup, with bare line feeds
// inside as the site's templates write it, puts every value at the count of
// characters after its marker that the program expects.

#include <string>
#include <string_view>

#include "weather/site_addresses.h"

namespace cirrolink {

// What the page says, in Windows-1252, exactly as the site writes it.
struct PageReadings {
  std::string city;
  std::string country;
  std::string viento;       // e.g. "Del NORTE NORESTE a 14 km/h"; may hold "\n"
  std::string temperatura;  // the figure only: "14", "14,5", "-2"
  std::string sensacion;    // the figure only
  std::string humedad;      // "45%", "N/D"
  std::string visibilidad;  // "10 km"
  std::string presion;      // "1014,9 milibares"
  std::string cielo;        // "Parcialmente nublado"
  int icon = 30;            // the icon's number, part of its file name
};

enum class PageLineEnds { CrLf, BareLf };
enum class PageEncoding { Windows1252, Utf8 };

struct PageOptions {
  PageLineEnds lineEnds = PageLineEnds::CrLf;
  PageEncoding encoding = PageEncoding::Windows1252;
  std::string imageServer{kIconImageServer};
  // Lines of the site's forecast table before the observation, to make a page
  // as long as a real one.
  int forecastLines = 0;
};

// The whole page as the site sends it.
std::string renderConditionsPage(const PageReadings& readings, const PageOptions& options = {});

// "San Carlos de Bariloche" -> "san-carlos-de-bariloche", "Bogotá" -> "bogota".
std::string citySlug(std::string_view cityCp1252);

}  // namespace cirrolink
