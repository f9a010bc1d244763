#pragma once
// The SQLite parts in the program: from the files module, loaded the first
// time one of them is used (UISS discovery, the history), after the window
// has been painted.

#include "station/core/file_parts.h"

namespace cirrolink {

inline constexpr char kFilesModule[] = "cirrolink-files";
inline constexpr char kFilesEntry[] = "cirrolink_file_parts";

// The module's parts, loaded at the first call; every caller uses a part
// at once. When the module cannot be loaded, every registry call and
// history operation fails, saying why.
FileParts& filePartsFromModule();

}  // namespace cirrolink
