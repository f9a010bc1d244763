// The files module's one entry: the station loads this file once its
// window is painted and asks it for the parts kept in SQLite files.

#include <QtGlobal>

#include "station/core/file_parts.h"

extern "C" Q_DECL_EXPORT cirrolink::FileParts* cirrolink_file_parts() { return &cirrolink::directFileParts(); }
