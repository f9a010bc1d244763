/*
 * Starts a program with its output and error streams on two pipes and gathers what it prints.
 * After the constructor has spawned it, pump is the one place that reads the pipes, and the
 * waiting methods call it in short turns. reap alone collects the exit status and remembers it, so
 * that later calls don't wait for the same pid twice. A separate helper finds a free port by
 * trying to bind to it.
 */
#include "child_process.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <random>
#include <thread>

extern char** environ;

namespace cirrolink::testing {
namespace {

// Keyed by the part before '=', so an extra "A=2" replaces an inherited "A=1" and the program sees
// each name once.
std::vector<std::string> mergedEnvironment(const std::vector<std::string>& extra) {
  std::map<std::string, std::string> entries;
  for (char** e = environ; *e; ++e) {
    const std::string entry(*e);
    entries[entry.substr(0, entry.find('='))] = entry;
  }
  for (const std::string& entry : extra) entries[entry.substr(0, entry.find('='))] = entry;
  std::vector<std::string> merged;
  for (auto& [name, entry] : entries) merged.push_back(entry);
  return merged;
}

// The pointers lead into the strings themselves, which must outlive the spawn unchanged. The
// closing null marks the end of the list for posix_spawn.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> result;
  for (std::string& s : strings) result.push_back(s.data());
  result.push_back(nullptr);
  return result;
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> argv, std::vector<std::string> extraEnv) {
  int outPipe[2];
  int errPipe[2];
  // Close-on-exec keeps the pipe ends out of the started program, whose streams 1 and 2 are
  // duplicates without that flag. Returning early leaves pid_ at -1, so started() is false.
  if (::pipe2(outPipe, O_CLOEXEC) != 0) return;
  if (::pipe2(errPipe, O_CLOEXEC) != 0) {
    ::close(outPipe[0]);
    ::close(outPipe[1]);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);

  std::vector<std::string> env = mergedEnvironment(extraEnv);
  auto argvPointers = pointers(argv);
  auto envPointers = pointers(env);
  if (posix_spawn(&pid_, argv.front().c_str(), &actions, nullptr, argvPointers.data(),
                  envPointers.data()) != 0)
    pid_ = -1;
  // This process must also give up its write ends below, or reading would never reach the end of
  // the stream.
  posix_spawn_file_actions_destroy(&actions);
  ::close(outPipe[1]);
  ::close(errPipe[1]);
  outFd_ = outPipe[0];
  errFd_ = errPipe[0];
}

// Stops the program before closing the pipes, because the wait for its end still reads from them.
ChildProcess::~ChildProcess() {
  stop();
  if (outFd_ >= 0) ::close(outFd_);
  if (errFd_ >= 0) ::close(errFd_);
}

// Reads at most 4096 bytes from each stream per call. poll skips a descriptor of -1, so with both
// streams closed this simply waits out the timeout.
void ChildProcess::pump(std::chrono::milliseconds timeout) {
  pollfd fds[2] = {{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}};
  if (::poll(fds, 2, static_cast<int>(timeout.count())) <= 0) return;
  for (pollfd& fd : fds) {
    if (fd.fd < 0 || !(fd.revents & (POLLIN | POLLHUP))) continue;
    char buffer[4096];
    const ssize_t n = ::read(fd.fd, buffer, sizeof buffer);
    if (n <= 0) {
      // The program closed its end: stop watching this stream.
      ::close(fd.fd);
      (fd.fd == outFd_ ? outFd_ : errFd_) = -1;
      continue;
    }
    (fd.fd == outFd_ ? out_ : err_).append(buffer, static_cast<std::size_t>(n));
  }
}

// Searches everything collected from the start each time round, so a line printed before the call
// counts too.
std::optional<std::string> ChildProcess::waitForLine(Stream stream, std::string_view needle,
                                                     std::chrono::milliseconds timeout,
                                                     int occurrence) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    const std::string& text = stream == Stream::kOut ? out_ : err_;
    std::size_t start = 0;
    int seen = 0;
    // Text after the last line feed is left for a later round: "ready\nlis" offers only "ready".
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
      const std::string line = text.substr(start, end - start);
      if (line.find(needle) != std::string::npos && ++seen == occurrence) return line;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // Comes after the search, so even a timeout of zero finds a line that has already been
    // collected.
    if (left.count() <= 0 || (outFd_ < 0 && errFd_ < 0)) return std::nullopt;
    pump(std::min(left, std::chrono::milliseconds(50)));
  }
}

bool ChildProcess::reap(bool block) {
  // Once collected, the pid may be given to another process, so it isn't waited for again.
  if (pid_ <= 0 || exited_) return exited_;
  int status = 0;
  if (::waitpid(pid_, &status, block ? 0 : WNOHANG) == pid_) {
    exited_ = true;
    // An end by signal leaves exitStatus_ empty.
    if (WIFEXITED(status)) exitStatus_ = WEXITSTATUS(status);
  }
  return exited_;
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!reap(false)) {
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    // Reading while waiting matters: a program blocked on a full pipe would never exit.
    pump(std::chrono::milliseconds(20));
  }
  pump(std::chrono::milliseconds(0));
  return exitStatus_;
}

std::optional<int> ChildProcess::stop() {
  if (pid_ <= 0) return std::nullopt;
  if (!reap(false)) {
    ::kill(pid_, SIGTERM);
    if (!waitForExit(std::chrono::seconds(5))) {
      ::kill(pid_, SIGKILL);
      reap(true);
    }
  }
  return exitStatus_;
}

void ChildProcess::sendSignal(int number) {
  if (pid_ > 0 && !exited_) ::kill(pid_, number);
}

void ChildProcess::kill() {
  if (pid_ <= 0 || reap(false)) return;
  ::kill(pid_, SIGKILL);
  reap(true);
}

// Tries up to 100 random ports. The socket is closed again before returning, so the port isn't
// reserved and the caller should take it soon.
int freeLoopbackPort(int low, int high) {
  std::random_device seed;
  std::mt19937 pick(seed());
  std::uniform_int_distribution<int> ports(low, high);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const int port = ports(pick);
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    const bool free = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    if (free) return port;
  }
  return 0;
}

}  // namespace cirrolink::testing
