#pragma once
// A check run as a user whom the file system holds to its permissions. The
// superuser reads and writes through them (CI runs as root), so for root
// the check runs in a forked child that becomes nobody (65534); anyone else
// runs it in a forked child as themselves. The child reports back what the
// check returned, through a pipe.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>

namespace cirrolink::testing {

// Who the child runs as.
uid_t childUid();
gid_t childGid();
// Whether a file can be made that belongs to another user than the child's
// (only root can give a file away).
bool canMakeAnotherUsersFile();

// The child may write in `folder` (root gives it to nobody).
void giveToChild(const std::filesystem::path& folder);
// The child may read `folder` but not write in it.
void keepFromChild(const std::filesystem::path& folder);

// Runs `check` in the child and gives what it returned; "child failed: ..."
// when the child could not become its user or did not end well.
std::string runAsChild(const std::function<std::string()>& check);

}  // namespace cirrolink::testing
