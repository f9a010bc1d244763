// A METAR or Open-Meteo answer, read by its source and made into a report:
// the frame each real answer gives, and the answers that give none.
#include <gtest/gtest.h>

#include "report/weather_report.h"
#include "tests/report/expected_frames.h"
#include "weather/metar_source.h"
#include "weather/open_meteo_source.h"

namespace cirrolink {
namespace {

using Ending = WeatherReport::Ending;

SourceResult read(SourceKind source, std::string_view answer) {
  return source == SourceKind::Metar ? MeasurementsFromMetar(answer, "", sampleUtc())
                                     : MeasurementsFromOpenMeteo(answer);
}

TEST(SourceReport, GivesEveryExpectedFrameOfARealAnswer) {
  int answers = 0;
  for (const ExpectedFrame& e : expectedFrames()) {
    if (e.sourceAnswer.empty()) continue;
    ++answers;
    SCOPED_TRACE(e.what);
    const SourceResult read_ = read(e.source, e.sourceAnswer);
    ASSERT_TRUE(read_.measurements) << read_.failure;
    const WeatherReport r = MakeReport(*read_.measurements, {e.city, e.uissPosition, {}}, sampleUtc());
    EXPECT_EQ(r.ending, Ending::Frame) << r.whyNoFrame;
    EXPECT_EQ(r.frame, e.frame);
  }
  EXPECT_GE(answers, 10);
}

// No frame: the source refuses the answer with a reason, or the report
// says how old the observation is, or how far ahead of the clock.
TEST(SourceReport, AnswersWithoutAFrameSayWhy) {
  struct Case {
    const char* what;
    SourceKind source;
    std::string answer;
    std::string failure;     // the source's reason, when it refuses
    std::string whyNoFrame;  // the report's, when the source reads it
  };
  const Case cases[] = {
      {"NIL report", SourceKind::Metar, "METAR SAAR 161500Z NIL=",
       "SAAR sent a NIL report: no observation", ""},
      {"empty answer (unknown station)", SourceKind::Metar, "",
       "the METAR answer is empty: no report for the station", ""},
      {"only blank lines", SourceKind::Metar, "\r\n\n  \n",
       "the METAR answer is empty: no report for the station", ""},
      {"garbled", SourceKind::Metar, "<html><body>Service unavailable</body></html>", "x", ""},
      {"no time", SourceKind::Metar, "SAAR 36010KT 9999 24/18 Q1015", "x", ""},
      {"stale: three and a half hours old", SourceKind::Metar,
       "SAAR 161200Z 36010KT 9999 SCT030 24/18 Q1015", "",
       "The observation for Rosario is 3 h 30 min old: no frame sent"},
      {"stale NWS station file", SourceKind::Metar,
       "2024/12/15 15:00\nSAAR 151500Z 36010KT 9999 SCT030 24/18 Q1015\n", "",
       "The observation for Rosario is 24 h 30 min old: no frame sent"},
      {"stale NWS station file whose report's day and time are today's", SourceKind::Metar,
       "2024/11/16 15:00\nSAAR 161500Z 36010KT 9999 SCT030 24/18 Q1015\n", "",
       "The observation for Rosario is 720 h 30 min old: no frame sent"},
      {"a report from later today", SourceKind::Metar,
       "SAAR 161700Z 36010KT 9999 SCT030 24/18 Q1015", "",
       "The observation for Rosario is 1 h 30 min ahead of the clock: no frame sent"},
      {"Open-Meteo a year ahead, in Unix seconds", SourceKind::OpenMeteo,
       R"({"current":{"time":1765899000,"temperature_2m":20.5}})", "",
       "The observation for Rosario is 8760 h 00 min ahead of the clock: no frame sent"},
      {"Open-Meteo error answer", SourceKind::OpenMeteo,
       R"({"error":true,"reason":"Parameter 'current' is invalid"})",
       "Open-Meteo refused the request: Parameter 'current' is invalid", ""},
      {"Open-Meteo not JSON", SourceKind::OpenMeteo, "<html>", "x", ""},
      {"Open-Meteo stale", SourceKind::OpenMeteo,
       R"({"current_units":{"temperature_2m":"\u00b0C"},"current":{"time":"2024-12-16T12:00",)"
       R"("temperature_2m":20.5}})",
       "", "The observation for Rosario is 3 h 30 min old: no frame sent"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SourceResult got = read(c.source, c.answer);
    if (!c.failure.empty()) {
      EXPECT_FALSE(got.measurements);
      EXPECT_FALSE(got.failure.empty());
      // "x": any reason will do, as long as there is one.
      if (c.failure != "x") {
        EXPECT_EQ(got.failure, c.failure);
      }
      continue;
    }
    ASSERT_TRUE(got.measurements) << got.failure;
    const WeatherReport r = MakeReport(*got.measurements, {"Rosario", "", {}}, sampleUtc());
    EXPECT_EQ(r.ending, Ending::TooOld);
    EXPECT_EQ(r.whyNoFrame, c.whyNoFrame);
    EXPECT_EQ(r.frame, "");
  }
}

}  // namespace
}  // namespace cirrolink
