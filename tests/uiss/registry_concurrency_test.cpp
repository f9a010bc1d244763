// Two processes on one SQLite registry file at the same time, as the
// station and UISS (or its stand-in) are.
#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/temp_dir.h"
#include "uiss/module1.h"
#include "uiss/sqlite/sqlite_registry_store.h"

namespace cirrolink {
namespace {

using testing::ChildProcess;

TEST(RegistryConcurrency, TwoProcessesLoseNoWriteAndNeverSeeALockedDatabase) {
  constexpr int kWrites = 3000;
  testing::TempDir dir;
  const std::string file = (dir / "registry.sqlite3").string();
  const std::string hammer = REGISTRY_HAMMER;

  // Both start on a file that does not exist yet, so that they also race
  // to create it.
  ChildProcess a({hammer, file, "A", std::to_string(kWrites)});
  ChildProcess b({hammer, file, "B", std::to_string(kWrites)});
  ASSERT_TRUE(a.started() && b.started());
  const auto statusA = a.waitForExit(std::chrono::minutes(3));
  const auto statusB = b.waitForExit(std::chrono::minutes(3));
  EXPECT_EQ(statusA, 0) << a.output(ChildProcess::Stream::kErr);
  EXPECT_EQ(statusB, 0) << b.output(ChildProcess::Stream::kErr);
  EXPECT_EQ(a.output(ChildProcess::Stream::kErr).find("locked"), std::string::npos);
  EXPECT_EQ(b.output(ChildProcess::Stream::kErr).find("locked"), std::string::npos);

  SqliteRegistryStore store(file);
  int missing = 0;
  for (const std::string worker : {"A", "B"}) {
    for (int i = 0; i < kWrites; ++i) {
      const auto value =
          RegGetString(store, kHkeyCurrentUser, "Software\\Hammer\\" + worker, "v" + std::to_string(i));
      if (value != worker + " value " + std::to_string(i)) ++missing;
    }
  }
  EXPECT_EQ(missing, 0);
  const auto last = RegGetString(store, kHkeyCurrentUser, "Software\\Hammer\\Shared", "Command");
  EXPECT_TRUE(last == "A" + std::to_string(kWrites - 1) || last == "B" + std::to_string(kWrites - 1))
      << last.value_or("(none)");
}

}  // namespace
}  // namespace cirrolink
