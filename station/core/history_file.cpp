#include "station/core/history_file.h"

#include "text/utc_time.h"

namespace cirrolink {
namespace {

// "20261217-143500" for the name a damaged file is kept under.
std::string compactStamp(std::chrono::system_clock::time_point now) {
  const std::string iso = isoUtc(std::chrono::floor<std::chrono::seconds>(now));  // 2026-12-17T14:35:00Z
  return iso.substr(0, 4) + iso.substr(5, 2) + iso.substr(8, 2) + "-" + iso.substr(11, 2) + iso.substr(14, 2) +
         iso.substr(17, 2);
}

}  // namespace

std::optional<std::filesystem::path> moveDamagedAside(const std::filesystem::path& file,
                                                      std::chrono::system_clock::time_point now,
                                                      std::string* problem) {
  std::filesystem::path aside = file.string() + ".corrupt-" + compactStamp(now);
  std::error_code error;
  for (int n = 2; std::filesystem::exists(aside, error); ++n) {
    aside = file.string() + ".corrupt-" + compactStamp(now) + "-" + std::to_string(n);
  }
  std::filesystem::rename(file, aside, error);
  if (error) {
    *problem = error.message();
    return std::nullopt;
  }
  // The journal belongs to the damaged file: a new file must not take it.
  for (const char* journal : {"-wal", "-shm"}) {
    std::filesystem::rename(file.string() + journal, aside.string() + journal, error);
  }
  return aside;
}

}  // namespace cirrolink
