// What one registry call costs on the SQLite back end: the station makes
// six per hand-over and a few at start-up, the stand-in one every 50 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"
#include "text/line_reader.h"
#include "uiss/discovery.h"
#include "uiss/module1.h"
#include "uiss/sqlite/sqlite_registry_store.h"

namespace {

using namespace cirrolink;

using cirrolink::testing::TempDir;

void BM_RegSetString(benchmark::State& state) {
  TempDir folder;
  SqliteRegistryStore store(folder / "registry.sqlite3");
  for (auto _ : state)
    RegSetString(store, kHkeyCurrentUser, "Software\\UISS\\Command", "Command", "/SETTVF/");
}
BENCHMARK(BM_RegSetString);

void BM_RegGetString(benchmark::State& state) {
  TempDir folder;
  SqliteRegistryStore store(folder / "registry.sqlite3");
  RegSetString(store, kHkeyCurrentUser, "Software\\UISS\\Command", "Command", "/SETTVF/");
  for (auto _ : state)
    benchmark::DoNotOptimize(RegGetString(store, kHkeyCurrentUser, "Software\\UISS\\Command", "Command"));
}
BENCHMARK(BM_RegGetString);

void BM_RegGetStringMissingKey(benchmark::State& state) {
  TempDir folder;
  SqliteRegistryStore store(folder / "registry.sqlite3");
  for (auto _ : state)
    benchmark::DoNotOptimize(RegGetString(store, kHkeyCurrentUser, "Software\\Absent\\Key", "String"));
}
BENCHMARK(BM_RegGetStringMissingKey);

// Open, work, close: a store made for each call, as a short-lived process
// (or a fresh start of the station) pays it.
void BM_OpenStoreAndRead(benchmark::State& state) {
  TempDir folder;
  const auto file = folder / "registry.sqlite3";
  {
    SqliteRegistryStore store(file);
    RegSetString(store, kHkeyCurrentUser, "Software\\UISS\\MyCall", "String", "EA4XYZ");
  }
  for (auto _ : state) {
    SqliteRegistryStore store(file);
    benchmark::DoNotOptimize(RegGetString(store, kHkeyCurrentUser, "Software\\UISS\\MyCall", "String"));
  }
}
BENCHMARK(BM_OpenStoreAndRead);

void BM_DiscoverUiss(benchmark::State& state) {
  TempDir folder;
  SqliteRegistryStore store(folder / "registry.sqlite3");
  writeFileBytes(folder / "UISS.ini", "[APRS]\r\n=4024.00N/00342.00W_\r\n");
  RegSetString(store, kHkeyCurrentUser, "Software\\UISS\\Path", "String", folder.path().string());
  for (auto _ : state) benchmark::DoNotOptimize(DiscoverUiss(store));
}
BENCHMARK(BM_DiscoverUiss);

}  // namespace
