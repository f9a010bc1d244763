// One of two processes that write and read the same SQLite registry file at
// once (the station and UISS do so all day). Every call must succeed and
// every value read must be one that was written whole; the first failure
// is printed with SQLite's own words and ends the run with status 1.
//
//   registry_hammer FILE WORKER COUNT
#include <cstdio>
#include <string>

#include "uiss/module1.h"
#include "uiss/sqlite/sqlite_registry_store.h"

using namespace cirrolink;

namespace {

// "A" or "B" and the number of a step.
bool isWholeSharedValue(const std::string& value, int count) {
  if (value.size() < 2 || (value[0] != 'A' && value[0] != 'B')) return false;
  if (value.find_first_not_of("0123456789", 1) != std::string::npos) return false;
  return std::stoi(value.substr(1)) < count;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: registry_hammer FILE WORKER COUNT\n");
    return 2;
  }
  SqliteRegistryStore store(argv[1]);
  const std::string worker = argv[2];
  const int count = std::stoi(argv[3]);
  const std::string ownKey = "Software\\Hammer\\" + worker;
  const std::string sharedKey = "Software\\Hammer\\Shared";

  auto failed = [&](int step, const std::string& what, long code) {
    std::fprintf(stderr, "worker %s, step %d: %s failed (%ld): %s\n", worker.c_str(), step,
                 what.c_str(), code, store.lastError().c_str());
    return 1;
  };

  for (int i = 0; i < count; ++i) {
    const std::string own = worker + " value " + std::to_string(i);
    if (long r = writeRegistryValue(store, kHkeyCurrentUser, ownKey, "v" + std::to_string(i),
                                    kRegSz, own))
      return failed(i, "own write", r);
    // Both workers fight over one slot, as both sides do over "Command".
    if (long r = writeRegistryValue(store, kHkeyCurrentUser, sharedKey, "Command", kRegSz,
                                    worker + std::to_string(i)))
      return failed(i, "shared write", r);
    // New keys now and then, so that key creation runs into the other
    // process too.
    if (i % 50 == 0) {
      if (long r = writeRegistryValue(store, kHkeyCurrentUser,
                                      ownKey + "\\Sub" + std::to_string(i) + "\\Deeper", "x",
                                      kRegSz, "x"))
        return failed(i, "key creation", r);
    }
    if (RegGetString(store, kHkeyCurrentUser, ownKey, "v" + std::to_string(i)) != own)
      return failed(i, "read back", -1);
    // The other worker may lengthen the value between RegGetString's two
    // queries ("A9" to "B10"), which gives no value; whatever does come
    // back must be one whole value as written.
    const auto shared = RegGetString(store, kHkeyCurrentUser, sharedKey, "Command");
    if (shared && !isWholeSharedValue(*shared, count)) return failed(i, "shared read", -1);
  }
  return 0;
}
