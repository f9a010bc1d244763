/*
 * Words the sky in Spanish from METAR present weather groups and cloud layers. metarSkyText
 * phrases each group in the order given, adds one cloud phrase at the end and capitalises the
 * result. The two tables supply the words, and codes they lack are passed over, so unknown input
 * shortens the text instead of stopping it.
 */
#include "report/metar_sky_text.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "text/ascii_case.h"

namespace cirrolink {
namespace {

using Words = std::pair<std::string_view, std::string_view>;

// Phenomena in the words of a Spanish-speaking weather service.
constexpr std::array<Words, 22> kPhenomena{{
    {"DZ", "llovizna"},        {"RA", "lluvia"},          {"SN", "nieve"},
    {"SG", "cinarra"},         {"IC", "cristales de hielo"}, {"PL", "hielo granulado"},
    {"GR", "granizo"},         {"GS", "granizo peque\xF1o"}, {"UP", "precipitaci\xF3n"},
    {"BR", "neblina"},         {"FG", "niebla"},          {"FU", "humo"},
    {"VA", "ceniza volc\xE1nica"}, {"DU", "polvo"},        {"SA", "arena"},
    {"HZ", "bruma"},           {"PY", "roc\xEDo"},        {"PO", "remolinos de polvo"},
    {"SQ", "turbonada"},       {"FC", "nube embudo"},     {"SS", "tempestad de arena"},
    {"DS", "tempestad de polvo"},
}};

// The thickest layer names the sky.
constexpr std::array<Words, 5> kCover{{
    {"FEW", "algunas nubes"},
    {"SCT", "parcialmente nublado"},
    {"BKN", "mayormente nublado"},
    {"OVC", "nublado"},
    {"VV", "cielo invisible"},
}};

// An empty view means "not in the table", which works because no entry has empty words.
std::string_view lookup(std::string_view code, const auto& table) {
  for (const auto& [key, words] : table) {
    if (key == code) return words;
  }
  return {};
}

// Decides which groups take "débil" or "fuerte": "+RA" becomes "lluvia fuerte", but "+SS" stays
// "tempestad de arena".
bool isPrecipitation(std::string_view code) {
  for (std::string_view p : {"DZ", "RA", "SN", "SG", "IC", "PL", "GR", "GS", "UP"}) {
    if (code == p) return true;
  }
  return false;
}

// One present weather group, e.g. "-SHRA" → "chubascos de lluvia débil".
std::string weatherPhrase(std::string_view group) {
  std::string_view intensity;
  if (!group.empty() && (group[0] == '-' || group[0] == '+')) {
    intensity = group.substr(0, 1);
    group.remove_prefix(1);
  }
  const bool vicinity = group.substr(0, 2) == "VC";
  if (vicinity) group.remove_prefix(2);

  std::vector<std::string_view> descriptors;
  std::vector<std::string_view> phenomena;
  bool precipitation = false;
  // Codes are read in pairs of letters, and an odd last letter is ignored. Whatever is not a known
  // phenomenon goes to the descriptors, where an unrecognised code has no effect.
  for (std::size_t i = 0; i + 2 <= group.size(); i += 2) {
    const std::string_view code = group.substr(i, 2);
    if (const auto words = lookup(code, kPhenomena); !words.empty()) {
      phenomena.push_back(words);
      precipitation = precipitation || isPrecipitation(code);
    } else {
      descriptors.push_back(code);
    }
  }
  // Compares against the table's wording for FC, so the two texts must change together. It returns
  // before the strength and vicinity words are added.
  if (intensity == "+" && phenomena.size() == 1 && phenomena[0] == "nube embudo") {
    return "tornado";
  }

  std::string things;
  for (std::size_t i = 0; i < phenomena.size(); ++i) {
    // "y" comes before the last item only: DZ, RA and SN give "llovizna, lluvia y nieve".
    if (i > 0) things += i + 1 == phenomena.size() ? " y " : ", ";
    things += phenomena[i];
  }
  std::string phrase = things;
  // Descriptors wait until all phenomena are joined, since their words wrap the whole list:
  // "+TSRAGR" gives "tormenta con lluvia y granizo fuerte". Each branch builds from the plain
  // list, so the last recognised descriptor decides the phrase.
  for (std::string_view d : descriptors) {
    if (d == "TS") phrase = things.empty() ? "tormenta" : "tormenta con " + things;
    else if (d == "SH") phrase = things.empty() ? "chubascos" : "chubascos de " + things;
    else if (d == "FZ") phrase = things + " engelante";
    else if (d == "MI") phrase = things + " baja";
    else if (d == "BC") phrase = "bancos de " + things;
    else if (d == "PR") phrase = things + " parcial";
    else if (d == "BL") phrase = "ventisca de " + things;
    else if (d == "DR") phrase = things + " arrastrada por el viento";
  }
  // The literal is split because b is a hexadecimal digit and would be taken into the \xE9 escape;
  // the same holds for the a after \xED below.
  if (precipitation && intensity == "-") phrase += " d\xE9" "bil";
  if (precipitation && intensity == "+") phrase += " fuerte";
  if (vicinity) phrase += " en las cercan\xED" "as";
  return phrase;
}

std::string cloudPhrase(const SkyMeasurement& sky) {
  if (sky.clear) return "despejado";
  std::string_view thickest;
  // Rank is the table position plus one, with zero for no layer yet, so the order of kCover is the
  // order of thickness. FEW, BKN, SCT gives ranks 1, 3, 2 and keeps "mayormente nublado".
  std::size_t rank = 0;
  for (const auto& layer : sky.clouds) {
    for (std::size_t i = 0; i < kCover.size(); ++i) {
      if (kCover[i].first == layer.cover && i + 1 > rank) {
        rank = i + 1;
        thickest = kCover[i].second;
      }
    }
  }
  return std::string(thickest);
}

}  // namespace

std::string metarSkyText(const SkyMeasurement& sky) {
  std::string text;
  for (const auto& group : sky.presentWeather) {
    const std::string phrase = weatherPhrase(group);
    // A group with no recognised code is skipped here so that it leaves no stray comma.
    if (phrase.empty()) continue;
    if (!text.empty()) text += ", ";
    text += phrase;
  }
  if (const std::string clouds = cloudPhrase(sky); !clouds.empty()) {
    if (!text.empty()) text += ", ";
    text += clouds;
  }
  // Sentence case, as the page writes "Parcialmente nublado".
  if (!text.empty()) text[0] = asciiUpper(text[0]);
  return text;
}

}  // namespace cirrolink
