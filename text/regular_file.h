#pragma once
// The program's data files (the catalogue, the settings, UISS.ini, a saved
// page, the scratch page, the stand-in's files) are plain files. Anything
// else in their place (a FIFO, a folder, a device) is refused before a
// single byte is read or written, so that it can never hang the program.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cirrolink {

// No data file of ours comes near this; a bigger one is refused.
inline constexpr std::size_t kDataFileLimit = 64u << 20;

struct FileBytes {
  std::optional<std::string> bytes;
  // Why there are no bytes, ready to follow the file's name:
  // "cannot be read: not a regular file", "is too large (over 64 MiB)".
  std::string problem;
  // The file is simply not there (as opposed to there but unusable).
  bool missing = false;
};

// The whole file, when it is a regular file (or a link to one) of at most
// maxBytes bytes.
FileBytes readRegularFile(const std::filesystem::path& path, std::size_t maxBytes = kDataFileLimit);

// Opens a regular file for writing, creating it with the umask's mode when
// it is not there; a FIFO, a device or a link is refused at once. Gives the descriptor, or -1 with the reason in `problem`.
int openRegularFileForWriting(const std::filesystem::path& path, bool append, std::string* problem);

// Creates the file afresh: a stale file of that name is removed first and
// the new one is never reached through a link another user planted.
int createFreshFile(const std::filesystem::path& path, std::string* problem);

// Writes every byte, then closes the descriptor; false with the reason.
bool writeAndClose(int fd, std::string_view bytes, std::string* problem);

}  // namespace cirrolink
