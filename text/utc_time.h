#pragma once
// Times as the command line takes them and as the history and its CSV
// write them: ISO 8601, always UTC.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace cirrolink {

// "2026-12-17T14:35": a minute, UTC, as an operator types it.
std::optional<std::chrono::sys_seconds> parseUtcMinute(std::string_view text);

// "2026-12-17T14:35:00Z". In whole seconds: a clock's nanoseconds would
// overflow past the year 2262, and an operator may type any year.
std::string isoUtc(std::chrono::sys_seconds at);
// The same text read back; nothing for anything else.
std::optional<std::chrono::sys_seconds> parseIsoUtc(std::string_view text);

}  // namespace cirrolink
