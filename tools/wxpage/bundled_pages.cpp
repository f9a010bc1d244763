/*
 * Holds a fixed table of weather readings and derives from it a set of named sample pages. The
 * table is a static vector filled through city(); findBundledCity() searches it by the slug that
 * citySlug() makes of a name, and samplePages() pairs readings found that way with page options.
 * No HTML is made here: the readings stay Windows-1252 text, and line ends and encoding take
 * effect when renderConditionsPage() is given them.
 */
#include "tools/wxpage/bundled_pages.h"

namespace cirrolink {
namespace {

// The arguments follow the member order of PageReadings, because the return fills that aggregate
// by position. Nine of them are strings, so two swapped in a call still compile and show up as
// values in the wrong place: "16", "15" means temperatura 16 and sensacion 15.
PageReadings city(std::string name, std::string country, std::string viento,
                  std::string temperatura, std::string sensacion, std::string humedad,
                  std::string visibilidad, std::string presion, std::string cielo, int icon) {
  return {std::move(name),        std::move(country),  std::move(viento),
          std::move(temperatura), std::move(sensacion), std::move(humedad),
          std::move(visibilidad), std::move(presion),  std::move(cielo),
          icon};
}

}  // namespace

// The vector is built on the first call and not changed afterwards, so the reference, and the
// element pointers findBundledCity() returns, hold until static objects are destroyed at exit.
const std::vector<PageReadings>& bundledCityReadings() {
  // A literal is split where the letter after an escape is also a hex digit, as in "d\xE9"
  // "biles": unsplit, the escape would take in the b. Rows with the same cielo text share an icon
  // number, for example 30 for "Parcialmente nublado".
  static const std::vector<PageReadings> kCities = {
      city("Buenos Aires", "Argentina", "Del SUR SUDESTE a 22 km/h", "16", "15", "72%", "10 km",
           "1016,3 milibares", "Nublado", 26),
      city("C\xF3rdoba", "Argentina", "Variable a 5 km/h", "21", "21", "48%", "15 km",
           "1012,0 milibares", "Despejado", 32),
      city("Rosario", "Argentina", "Del NORTE NORESTE a 14 km/h", "14", "13", "45%", "10 km",
           "1014,9 milibares", "Parcialmente nublado", 30),
      city("San Carlos de Bariloche", "Argentina", "Del OESTE NOROESTE\n            a 31 km/h",
           "4", "0", "66%", "20 km", "1008,4 milibares", "Nevadas d\xE9" "biles", 14),
      city("Ushuaia", "Argentina", "Del OESTE SUDOESTE a 41 km/h, r\xE1" "fagas 63", "2,5", "-3",
           "81%", "9,6 km", "998,7 milibares", "Lluvia ligera", 11),
      city("Santiago", "Chile", "Del SUDOESTE a 9 km/h", "24", "24", "30%", "10 km",
           "1013,2 milibares", "Despejado", 32),
      city("Valpara\xEDso", "Chile", "Del NOROESTE a 17 km/h", "15", "14", "77%", "8 km",
           "1015,8 milibares", "Neblina", 20),
      city("Punta Arenas", "Chile", "Del OESTE a 46 km/h", "7", "1", "58%", "30 km",
           "991,5 milibares", "Parcialmente nublado", 30),
      city("Bogot\xE1", "Colombia", "Del ESTE a 7 km/h", "13", "13", "82%", "6 km",
           "1027,1 milibares", "Lluvia ligera", 11),
      city("Medell\xEDn", "Colombia", "Del NORTE a 6 km/h", "24", "26", "63%", "10 km",
           "1012,6 milibares", "Tormenta el\xE9" "ctrica", 4),
      city("Cartagena de Indias", "Colombia", "Del NORDESTE a 19 km/h", "31", "37", "70%",
           "10 km", "1009,9 milibares", "Parcialmente nublado", 30),
      city("Madrid", "Espa\xF1" "a", "Del ESTE NORESTE a 11 km/h", "9", "7", "55%", "10 km",
           "1021,4 milibares", "Despejado", 32),
      city("Sevilla", "Espa\xF1" "a", "Del SUR SUDOESTE a 13 km/h", "18", "18", "60%", "10 km",
           "1019,0 milibares", "Poco nuboso", 34),
      city("A Coru\xF1" "a", "Espa\xF1" "a", "Del NORTE NOROESTE a 26 km/h", "12", "9", "88%",
           "5 km", "1011,7 milibares", "Llovizna", 9),
      city("Las Palmas de Gran Canaria", "Espa\xF1" "a", "Del NORTE NORESTE a 24 km/h", "22",
           "22", "68%", "10 km", "1017,5 milibares", "Poco nuboso", 34),
      city("Ciudad de M\xE9xico", "M\xE9xico", "Del SUR a 8 km/h", "19", "19", "40%", "12 km",
           "1022,8 milibares", "Bruma", 21),
      city("Guadalajara", "M\xE9xico", "Del OESTE a 12 km/h", "26", "27", "35%", "16 km",
           "1013,0 milibares", "Despejado", 32),
      city("M\xE9rida", "M\xE9xico", "Del ESTE SUDESTE a 20 km/h", "33", "39", "62%", "10 km",
           "1010,4 milibares", "Parcialmente nublado", 30),
      city("Lima", "Per\xFA", "Del SUR a 15 km/h", "19", "19", "84%", "4 km", "1013,6 milibares",
           "Nublado", 26),
      city("Cusco", "Per\xFA", "Del NORTE a 4 km/h", "11", "11", "52%", "20 km",
           "1025,3 milibares", "Nubes dispersas", 28),
      city("Montevideo", "Uruguay", "Del SUDESTE a 28 km/h", "13", "10", "74%", "10 km",
           "1018,2 milibares", "Nublado", 26),
      city("Punta del Este", "Uruguay", "Del ESTE SUDESTE a 33 km/h", "14", "10", "79%", "10 km",
           "1017,9 milibares", "Cubierto", 26),
  };
  return kCities;
}

// Scans the table in order, making each row's slug afresh, and the first match wins. `slug` is
// compared as it stands, so "bogota" finds its row but "Bogota" does not.
const PageReadings* findBundledCity(std::string_view slug) {
  for (const PageReadings& readings : bundledCityReadings()) {
    if (citySlug(readings.city) == slug) return &readings;
  }
  return nullptr;
}

std::vector<SamplePage> samplePages() {
  // The slugs looked up in this function must name rows of kCities, because the results are
  // dereferenced at once. Renaming such a city in the table means changing its slug here too.
  const PageReadings rosario = *findBundledCity("rosario");
  const PageOptions plain;
  PageOptions bareLf;
  bareLf.lineEnds = PageLineEnds::BareLf;
  PageOptions utf8;
  utf8.encoding = PageEncoding::Utf8;

  // Edits a copy, so `rosario` stays as it was for the other entries, and a page made this way
  // differs from rosario.html in just the field that `change` sets.
  auto variant = [&](auto change) {
    PageReadings r = rosario;
    change(r);
    return r;
  };
  // Paraná is not a row of kCities, so its readings are written out here. The names must differ,
  // since they become file names in one folder.
  return {
      {"rosario.html", rosario, plain},
      {"decimal-commas.html",
       city("Paran\xE1", "Argentina", "Del SUR a 14,5 km/h", "14,5", "13,8", "62,5%", "9,6 km",
            "1009,7 milibares", "Nublado", 26),
       plain},
      {"wind-several-lines.html", *findBundledCity("san-carlos-de-bariloche"), plain},
      {"wind-gusts.html", *findBundledCity("ushuaia"), plain},
      {"wind-nd.html", variant([](PageReadings& r) { r.viento = "N/D"; }), plain},
      {"wind-variable.html", *findBundledCity("cordoba"), plain},
      {"wind-calm.html", variant([](PageReadings& r) { r.viento = "Calma"; }), plain},
      {"humidity-nd.html", variant([](PageReadings& r) { r.humedad = "N/D"; }), plain},
      {"bare-line-feeds.html", rosario, bareLf},
      {"utf-8.html", *findBundledCity("medellin"), utf8},
  };
}

}  // namespace cirrolink
