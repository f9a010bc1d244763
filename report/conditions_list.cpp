/*
 * Puts fixed Spanish labels in front of texts that arrive already worded; nothing is checked here,
 * so an empty text leaves its bare label and the list keeps its seven places.
 */
#include "report/conditions_list.h"

namespace cirrolink {

std::string conditionsCaption(std::string_view city, std::string_view country) {
  std::string caption = "Condiciones en: ";
  caption += city;
  caption += " (";
  caption += country;
  caption += ")";
  return caption;
}

std::array<std::string, 7> conditionsLines(const WeatherObservation& o) {
  return {
      "Viento:" + o.viento,
      "Temperatura:" + o.temperatura,
      "Humedad:" + o.humedad,
      "Visibilidad:" + o.visibilidad,
      "Presi\xF3n:" + o.presion,
      "Cielo:" + o.cielo,
      "Sensaci\xF3n T\xE9rmica:" + o.sensacion_termica,
  };
}

}  // namespace cirrolink
