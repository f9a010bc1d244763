#pragma once
// A KISS TNC reached over TCP (direwolf's KISSPORT, for instance), for a
// program that runs its own loop and may wait a moment (the UISS stand-in);
// the station's window uses the asynchronous KissLink instead. The
// connection is made on the first frame and made again after it breaks.

#include <string>
#include <string_view>

#include "link/host_port.h"

namespace cirrolink {

class KissClient {
 public:
  explicit KissClient(HostPort tnc) : tnc_(std::move(tnc)) {}
  ~KissClient();
  KissClient(const KissClient&) = delete;
  KissClient& operator=(const KissClient&) = delete;

  // Sends one KISS frame; on failure, error says why.
  bool send(std::string_view kissFrame, std::string* error);

  // Reads and drops whatever the TNC sent (frames it heard), so that its
  // side never stalls on a full buffer.
  void drain();

 private:
  bool connect(std::string* error);
  void disconnect();

  HostPort tnc_;
  int fd_ = -1;
};

}  // namespace cirrolink
