#pragma once
// A made-up history, for the History window's tests, its benchmark and the
// README's picture: a station in Rosario beaconing at a steady interval,
// its weather on smooth daily curves, with a failed cycle now and then and
// one outage of an hour and a half.

#include <chrono>
#include <vector>

#include "station/core/history_row.h"

namespace cirrolink::testing {

// `count` cycles `every` apart, the last at `end`, oldest first.
std::vector<HistoryRow> fixtureHistory(std::chrono::sys_seconds end, std::chrono::minutes every, int count);
// The index-th of them alone.
HistoryRow fixtureRow(std::chrono::sys_seconds end, std::chrono::minutes every, int count, int index);

}  // namespace cirrolink::testing
