// What the service's log says as the station's problems come and go.
#include "station/service_run.h"

#include <gtest/gtest.h>

namespace cirrolink {
namespace {

using Lines = std::vector<std::string>;

// A problem is known by its kind: new words for it are said as they come,
// never as one problem over and another begun; it is over when no note of
// its kind is left, and said again when it comes back.
TEST(ProblemLog, EachProblemIsSaidWhenItStartsChangesEndsAndComesBack) {
  const StationNote unopened{NoteKind::HistoryNotKept, "History not kept: unable to open database file", {}};
  const StationNote locked{NoteKind::HistoryNotKept, "History not kept: database is locked", {}};
  const StationNote catalogue{NoteKind::Catalogue, "Catalogue: wx_web.txt cannot be read", {}};
  struct Step {
    const char* what;
    std::vector<StationNote> now;
    Lines said;
  };
  const Step steps[] = {
      {"it starts", {unopened}, {unopened.text}},
      {"nothing changed", {unopened}, {}},
      {"its reason changes", {locked}, {locked.text}},
      {"another one starts", {locked, catalogue}, {catalogue.text}},
      {"the first is over", {catalogue}, {"History kept again"}},
      {"it comes back", {catalogue, locked}, {locked.text}},
      {"both are over", {}, {"Over: " + catalogue.text, "History kept again"}},
  };
  ProblemLog log;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    EXPECT_EQ(log.update(step.now), step.said);
  }
}

}  // namespace
}  // namespace cirrolink
