#pragma once
// A KISS TNC reached over TCP (direwolf's KISSPORT, for instance). The
// connection is made on the first frame and made again after it breaks.

#include <optional>
#include <string>
#include <string_view>

namespace cirrolink::standin {

struct HostPort {
  std::string host;
  std::string port;
};

// "HOST:PORT" or "[V6ADDRESS]:PORT", with a port from 1 to 65535.
std::optional<HostPort> parseHostPort(std::string_view text);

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

}  // namespace cirrolink::standin
