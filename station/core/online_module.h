#pragma once
// The network parts in the program: from the network module, loaded the
// first time they are asked for (the first cycle or link, after the
// window has been painted).

#include "station/core/online_parts.h"

namespace cirrolink {

inline constexpr char kOnlineModule[] = "cirrolink-online";
inline constexpr char kOnlineEntry[] = "cirrolink_online_parts";

// The module's parts; the module is loaded when the first of them is made.
// When it cannot be loaded, every request and frame fails, saying why.
OnlineParts& onlinePartsFromModule();

}  // namespace cirrolink
