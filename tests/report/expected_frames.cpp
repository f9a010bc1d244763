#include "tests/report/expected_frames.h"

namespace cirrolink {
namespace {

using namespace std::chrono;

constexpr const char* kRosarioPosition = "3500.00S/05800.00W_";

FrameReadings fields(std::string direction, std::string speed, std::string temperature,
                     std::string humidity, std::string pressure) {
  return {std::move(direction), std::move(speed), std::move(temperature), std::move(humidity),
          std::move(pressure)};
}

}  // namespace

system_clock::time_point sampleUtc() { return sys_days{2024y / 12 / 16} + 15h + 30min; }

const std::vector<ExpectedFrame>& expectedFrames() {
  const auto t = sampleUtc();
  static const std::vector<ExpectedFrame> kFrames = {
      {"worked example", fields("022", "008", "057", "45", "10140"), kRosarioPosition, "Rosario", t,
       "@161530z3500.00S/05800.00W_022/008g000t057r000p000P000h45b10140<Rosario>", ""},
      {"worked example without a position", fields("022", "008", "057", "45", "10140"), "",
       "Rosario", t, "_12161530c022s008g000t057r000p000P000h45b10140<Rosario>", ""},
      {"saturated air and a negative temperature", fields("337", "000", "-04", "00", "09987"),
       "5450.00S/06818.00W_", "Ushuaia", t,
       "@161530z5450.00S/06818.00W_337/000g000t-04r000p000P000h00b09987<Ushuaia>", ""},
      {"low humidity, high speed", fields("090", "999", "-99", "05", "99999"),
       "0436.00N/07404.00W_", "Bogot\xE1", t,
       "@161530z0436.00N/07404.00W_090/999g000t-99r000p000P000h05b99999<Bogot\xE1>", ""},
      {"no readings: dots of each width", fields("000", "...", "...", "..", "....."),
       kRosarioPosition, "San Carlos de Bariloche", t,
       "@161530z3500.00S/05800.00W_000/...g000t...r000p000P000h..b.....<San Carlos de "
       "Bariloche>",
       ""},
      {"no readings, no position", fields("180", "...", "999", "..", "....."), "", "", t,
       "_12161530c180s...g000t999r000p000P000h..b.....<>", ""},
      {"first minute of a month",
       fields("292", "012", "000", "99", "00000"), "4025.00N/00342.00W_", "Madrid",
       sys_days{2025y / 1 / 1} + 0h + 0min,
       "@010000z4025.00N/00342.00W_292/012g000t000r000p000P000h99b00000<Madrid>", ""},
      {"last minute of a year, no position", fields("045", "020", "100", "50", "10132"), "",
       "Lima", sys_days{2024y / 12 / 31} + 23h + 59min + 59s,
       "_12312359c045s020g000t100r000p000P000h50b10132<Lima>", ""},
      {"position ambiguity: minutes blanked", fields("022", "008", "057", "45", "10140"),
       "35  .  S/058  .  W_", "Rosario", t,
       "@161530z35  .  S/058  .  W_022/008g000t057r000p000P000h45b10140<Rosario>", ""},
      {"position ambiguity: hundredths blanked, each coordinate its own",
       fields("022", "008", "057", "45", "10140"), "4903.5 N/07201.75W_", "x", t,
       "@161530z4903.5 N/07201.75W_022/008g000t057r000p000P000h45b10140<x>", ""},
      {"north pole on the date line", fields("000", "001", "-40", "99", "09500"),
       "9000.00N/18000.00E_", "Polo", t,
       "@161530z9000.00N/18000.00E_000/001g000t-40r000p000P000h99b09500<Polo>", ""},
      {"south-west zero", fields("000", "001", "050", "99", "09500"), "0000.00S/00000.00W_",
       "Golfo", t, "@161530z0000.00S/00000.00W_000/001g000t050r000p000P000h99b09500<Golfo>", ""},
      {"a short line after [APRS]", fields("022", "008", "057", "45", "10140"), "3500.00S/05_",
       "Rosario", t, "_12161530c022s008g000t057r000p000P000h45b10140<Rosario>", ""},
      {"an empty line after [APRS]", fields("022", "008", "057", "45", "10140"), "/_", "Rosario",
       t, "_12161530c022s008g000t057r000p000P000h45b10140<Rosario>", ""},
      {"sixty minutes", fields("022", "008", "057", "45", "10140"), "3560.00S/05800.00W_",
       "Rosario", t, "_12161530c022s008g000t057r000p000P000h45b10140<Rosario>", ""},

      {"sample page rosario.html", fields("022", "008", "057", "45", "10149"), kRosarioPosition,
       "Rosario", t, "@161530z3500.00S/05800.00W_022/008g000t057r000p000P000h45b10149<Rosario>",
       "rosario.html"},
      {"sample page bare-line-feeds.html", fields("022", "008", "057", "45", "10149"),
       kRosarioPosition, "Rosario", t,
       "@161530z3500.00S/05800.00W_022/008g000t057r000p000P000h45b10149<Rosario>",
       "bare-line-feeds.html"},
      {"sample page decimal-commas.html", fields("180", "008", "058", "63", "10097"), "",
       "Paran\xE1", t, "_12161530c180s008g000t058r000p000P000h63b10097<Paran\xE1>",
       "decimal-commas.html"},
      {"sample page wind-several-lines.html", fields("292", "019", "039", "66", "10084"),
       "4109.00S/07118.00W_", "San Carlos de Bariloche", t,
       "@161530z4109.00S/07118.00W_292/019g000t039r000p000P000h66b10084<San Carlos de "
       "Bariloche>",
       "wind-several-lines.html"},
      {"sample page wind-gusts.html", fields("247", "025", "037", "81", "09987"),
       "5448.00S/06818.00W_", "Ushuaia", t,
       "@161530z5448.00S/06818.00W_247/025g000t037r000p000P000h81b09987<Ushuaia>",
       "wind-gusts.html"},
      {"sample page wind-variable.html", fields("000", "003", "070", "48", "10120"),
       "3125.00S/06411.00W_", "C\xF3rdoba", t,
       "@161530z3125.00S/06411.00W_000/003g000t070r000p000P000h48b10120<C\xF3rdoba>",
       "wind-variable.html"},
      {"sample page humidity-nd.html", fields("022", "008", "057", "..", "10149"),
       kRosarioPosition, "Rosario", t,
       "@161530z3500.00S/05800.00W_022/008g000t057r000p000P000h..b10149<Rosario>",
       "humidity-nd.html"},
      {"sample page utf-8.html", fields("000", "003", "075", "63", "10126"), "0615.00N/07535.00W_",
       "Medell\xEDn", t,
       "@161530z0615.00N/07535.00W_000/003g000t075r000p000P000h63b10126<Medell\xEDn>",
       "utf-8.html"},
  };
  return kFrames;
}

}  // namespace cirrolink
