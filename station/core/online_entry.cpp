// The network module's one entry: the station loads this file at its first
// cycle or link and asks it for the parts that use the network.

#include <QtGlobal>

#include "station/core/online_parts.h"

extern "C" Q_DECL_EXPORT cirrolink::OnlineParts* cirrolink_online_parts() { return &cirrolink::directOnlineParts(); }
