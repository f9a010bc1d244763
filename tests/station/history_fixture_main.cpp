// Writes a made-up history into a history file, row by row as a station
// does: for the README's picture, and for the test that kills a writer in
// the middle of its writing.
//
//   cirrolink-history-fixture FILE COUNT EVERY_MINUTES

#include <chrono>
#include <cstdio>
#include <string>

#include "history_fixture.h"
#include "station/core/history_store.h"

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: cirrolink-history-fixture FILE COUNT EVERY_MINUTES\n");
    return 2;
  }
  const int count = std::stoi(argv[2]);
  const auto every = std::chrono::minutes(std::stoi(argv[3]));
  const auto end = std::chrono::floor<std::chrono::minutes>(std::chrono::system_clock::now());
  cirrolink::HistoryStore store(argv[1]);
  if (const auto failed = store.open(cirrolink::HistoryStore::Access::Write)) {
    std::fprintf(stderr, "cannot open %s: %s\n", argv[1], failed->what.c_str());
    return 1;
  }
  int written = 0;
  for (int i = 0; i < count; ++i) {
    const cirrolink::HistoryRow row = cirrolink::testing::fixtureRow(end, every, count, i);
    if (const auto failed = store.insert(row).failure) {
      std::fprintf(stderr, "row %d not written: %s\n", written + 1, failed->what.c_str());
      return 1;
    }
    if (++written % 100 == 0) {
      std::printf("wrote %d\n", written);
      std::fflush(stdout);
    }
  }
  std::printf("wrote %d rows\n", written);
  return 0;
}
