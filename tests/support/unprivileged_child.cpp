/*
 * Runs a check in a forked child and brings its answer back as text through a pipe. Root's child
 * first becomes nobody, and the folder helpers use the same root test, so owners and permissions
 * match the user the check runs as.
 */
#include "unprivileged_child.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace cirrolink::testing {
namespace {

constexpr uid_t kNobody = 65534;

bool root() { return ::geteuid() == 0; }

}  // namespace

uid_t childUid() { return root() ? kNobody : ::geteuid(); }
gid_t childGid() { return root() ? kNobody : ::getegid(); }
bool canMakeAnotherUsersFile() { return root(); }

void giveToChild(const std::filesystem::path& folder) {
  [[maybe_unused]] const int given = ::chown(folder.c_str(), childUid(), childGid());
  ::chmod(folder.c_str(), 0755);
}

void keepFromChild(const std::filesystem::path& folder) {
  // Root's own folder is read-only to nobody; a user's own, once its write
  // permission is gone.
  ::chmod(folder.c_str(), root() ? 0755 : 0555);
}

std::string runAsChild(const std::function<std::string()>& check) {
  int ends[2];
  if (::pipe(ends) != 0) return "child failed: no pipe";
  const pid_t pid = ::fork();
  if (pid < 0) return "child failed: no fork";
  if (pid == 0) {
    ::close(ends[0]);
    std::string said;
    // The order matters: once setuid has given up root, the process may no longer change its
    // groups.
    if (root() && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
      said = "child failed: it could not become nobody";
    } else {
      // Whatever happens, the child never goes back into the test's own code.
      try {
        said = check();
      } catch (...) {
        said = "child failed: an exception";
      }
    }
    // write may take only part of the text, so the loop goes on from where it stopped.
    for (std::size_t at = 0; at < said.size();) {
      const ssize_t n = ::write(ends[1], said.data() + at, said.size() - at);
      if (n <= 0) break;
      at += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(ends[1]);
  std::string said;
  char buffer[512];
  // Reading to the end comes before waitpid: a child whose answer overfills the pipe blocks until
  // someone reads, and waiting first would hang both.
  for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<std::size_t>(n));
  ::close(ends[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child failed: it ended badly";
  return said;
}

}  // namespace cirrolink::testing
