/*
 * Checks the caption and the seven labelled lines of the conditions list, whose values must pass
 * through unchanged, leading blanks and empty texts included.
 */
#include "report/conditions_list.h"

#include <gtest/gtest.h>

namespace cirrolink {
namespace {

TEST(ConditionsList, CaptionNamesCityAndCountry) {
  EXPECT_EQ(conditionsCaption("Rosario", "Argentina"), "Condiciones en: Rosario (Argentina)");
  EXPECT_EQ(conditionsCaption("", ""), "Condiciones en:  ()");
}

TEST(ConditionsList, SevenLabelledLinesInDisplayOrder) {
  WeatherObservation o;
  o.viento = "Del SUR a 9 km/h";
  // The literal is split because C is a hexadecimal digit and would otherwise extend the \xB0
  // escape.
  o.temperatura = "14\xB0" "C";
  o.humedad = "  45%";
  o.visibilidad = "10 km";
  o.presion = "1014,9 milibares";
  o.cielo = "";
  o.sensacion_termica = "\xB0" "C";
  const std::array<std::string, 7> expected = {
      "Viento:Del SUR a 9 km/h",
      "Temperatura:14\xB0" "C",
      "Humedad:  45%",
      "Visibilidad:10 km",
      "Presi\xF3n:1014,9 milibares",
      "Cielo:",
      "Sensaci\xF3n T\xE9rmica:\xB0" "C",
  };
  EXPECT_EQ(conditionsLines(o), expected);
}

}  // namespace
}  // namespace cirrolink
