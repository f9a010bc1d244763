#pragma once
// The listening socket of a test's own server (an APRS-IS feed, a hostile
// web server): on 127.0.0.1, on a port the system picks, so that tests
// running side by side never meet on one port.

namespace cirrolink::testing {

struct LoopbackListener {
  int fd = -1;   // -1 when no socket could be made
  int port = 0;
};

LoopbackListener listenOnLoopback(int backlog);

}  // namespace cirrolink::testing
