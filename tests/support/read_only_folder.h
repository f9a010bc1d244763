#pragma once
// A folder nothing can be written to, for as long as the object lives. The
// superuser writes through permissions, so for root (CI runs as root) the
// folder is bind-mounted read-only in a mount namespace of this test
// process alone; anyone else gets the folder's write permission taken away.

#include <filesystem>

namespace cirrolink::testing {

class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::filesystem::path folder);
  ~ReadOnlyFolder();
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  // False when the folder could not be made read-only here.
  bool made() const { return made_; }

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
  bool made_ = false;
};

}  // namespace cirrolink::testing
