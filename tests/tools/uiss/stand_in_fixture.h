#pragma once
// The stand-in run as its own process on a registry file of the test's,
// and the station's side of the channel driven through Module1.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/child_process.h"
#include "support/fake_timer.h"
#include "support/temp_dir.h"
#include "uiss/module1.h"
#include "uiss/sqlite/sqlite_registry_store.h"
#include "uiss/transmit_sequence.h"

namespace cirrolink::testing {

class StandInRun : public ::testing::Test {
 protected:
  using Stream = ChildProcess::Stream;

  TempDir dir;
  std::string registry = (dir / "registry.sqlite3").string();
  SqliteRegistryStore store{registry};
  std::unique_ptr<ChildProcess> standIn;
  std::string via = "WIDE2-2";
  std::string frame;

  void startStandIn(std::vector<std::string> extraArgs = {}) {
    std::vector<std::string> args = {CIRROLINK_STANDIN, "--call", "EA4XYZ-6", "--version",
                                     "2.1 test", "--folder", (dir / "uiss").string(), "--log",
                                     (dir / "monitor.log").string()};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    standIn = std::make_unique<ChildProcess>(args, std::vector<std::string>{"CIRROLINK_REGISTRY=" + registry});
    ASSERT_TRUE(standIn->waitForLine(Stream::kErr, "ready", std::chrono::seconds(10)))
        << standIn->output(Stream::kErr);
  }

  // The station's whole sequence, the pause ending as soon as a running
  // stand-in has taken the destination (it empties the command slot)
  // rather than after Timer3's two seconds.
  void transmit(std::string path, std::string text) {
    via = std::move(path);
    frame = std::move(text);
    FakeTimer timer3;
    TransmitSequence sequence(store, timer3, [this] { return via; }, [this] { return frame; });
    sequence.setDestination();
    if (standIn) ASSERT_TRUE(commandTaken()) << "the stand-in never took the destination";
    sequence.handOverFrame();
  }

  bool commandTaken() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      if (RegGetString(store, kHkeyCurrentUser, uiss::kCommandKey, uiss::kCommandValue).value_or("x").empty())
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
};

}  // namespace cirrolink::testing
