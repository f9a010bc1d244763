/*
 * Turns either a numeric weather code or a cloud cover percentage into Spanish sky words. Codes
 * are looked up in a fixed table and cover goes through a ladder of limits; the two share no
 * state. Both answer with an empty string for a number outside their range.
 */
#include "report/wmo_weather_code_text.h"

#include <array>
#include <string_view>
#include <utility>

namespace cirrolink {
namespace {

// The codes Open-Meteo documents for its "weather_code".
constexpr std::array<std::pair<int, std::string_view>, 28> kCodes{{
    {0, "Despejado"},
    {1, "Mayormente despejado"},
    {2, "Parcialmente nublado"},
    {3, "Nublado"},
    {45, "Niebla"},
    {48, "Niebla con escarcha"},
    {51, "Llovizna d\xE9" "bil"},
    {53, "Llovizna"},
    {55, "Llovizna intensa"},
    {56, "Llovizna engelante d\xE9" "bil"},
    {57, "Llovizna engelante intensa"},
    {61, "Lluvia d\xE9" "bil"},
    {63, "Lluvia"},
    {65, "Lluvia fuerte"},
    {66, "Lluvia engelante d\xE9" "bil"},
    {67, "Lluvia engelante fuerte"},
    {71, "Nevada d\xE9" "bil"},
    {73, "Nevada"},
    {75, "Nevada fuerte"},
    {77, "Cinarra"},
    {80, "Chubascos d\xE9" "biles"},
    {81, "Chubascos"},
    {82, "Chubascos violentos"},
    {85, "Chubascos de nieve d\xE9" "biles"},
    {86, "Chubascos de nieve fuertes"},
    {95, "Tormenta"},
    {96, "Tormenta con granizo"},
    {99, "Tormenta con granizo fuerte"},
}};

}  // namespace

// A linear scan by value, so gaps in the numbering such as 4 to 44 simply find no row.
std::string wmoWeatherCodeText(int code) {
  for (const auto& [number, words] : kCodes) {
    if (number == code) return std::string(words);
  }
  return {};
}

std::string cloudCoverText(double percent) {
  if (percent < 0 || percent > 100) return {};
  // Oktas as aviation counts them: 0, 1-2, 3-4, 5-7, 8.
  if (percent < 6.25) return "Despejado";
  // Each limit lies halfway between two oktas of 12.5 percent, so cover is rounded to the nearest
  // okta: 31.25 is 2.5 oktas. 40 percent is 3.2 oktas, passes this limit and stops at the next.
  if (percent < 31.25) return "Algunas nubes";
  if (percent < 56.25) return "Parcialmente nublado";
  if (percent < 93.75) return "Mayormente nublado";
  return "Nublado";
}

}  // namespace cirrolink
