#pragma once
// Runs another program for a test (the UISS stand-in, direwolf, a second
// registry writer) and collects what it prints, so that the test can wait
// for one line with a time limit instead of sleeping.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cirrolink::testing {

class ChildProcess {
 public:
  enum class Stream { kOut, kErr };

  // argv[0] is the program's path; extraEnv holds "NAME=value" entries
  // that are added to (or replace those of) this process's environment.
  explicit ChildProcess(std::vector<std::string> argv, std::vector<std::string> extraEnv = {});
  ~ChildProcess();  // stops the program if it still runs
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }

  // The occurrence-th complete line holding needle on that stream, waiting
  // up to timeout for it; nothing when it did not come (or the program
  // ended).
  std::optional<std::string> waitForLine(Stream stream, std::string_view needle,
                                         std::chrono::milliseconds timeout, int occurrence = 1);

  // Everything the program printed on that stream so far.
  const std::string& output(Stream stream) {
    pump(std::chrono::milliseconds(0));
    return stream == Stream::kOut ? out_ : err_;
  }

  // Its exit status, waiting up to timeout; nothing when it still runs or
  // ended by a signal.
  std::optional<int> waitForExit(std::chrono::milliseconds timeout);

  // SIGTERM, then SIGKILL after a grace period; returns the exit status
  // when the program ended on its own terms.
  std::optional<int> stop();

  // Sends the program a signal (SIGHUP, SIGKILL ...).
  void sendSignal(int number);

  pid_t pid() const { return pid_; }

  // SIGKILL at once, as a crash or a power cut would end it, and waits
  // for it to be gone.
  void kill();

 private:
  void pump(std::chrono::milliseconds timeout);
  bool reap(bool block);

  pid_t pid_ = -1;
  int outFd_ = -1;
  int errFd_ = -1;
  std::string out_;
  std::string err_;
  bool exited_ = false;
  std::optional<int> exitStatus_;
};

// A TCP port on 127.0.0.1 in [low, high] that was free a moment ago, or 0.
// Picked at random, so that tests running at once rarely pick the same.
int freeLoopbackPort(int low = 20000, int high = 49151);

}  // namespace cirrolink::testing
