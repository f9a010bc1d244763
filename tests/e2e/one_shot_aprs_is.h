#pragma once
// An APRS-IS server of the test's own on loopback: it takes one
// connection, answers the login with `answer` ("verified", "unverified")
// and records the lines it receives until the station leaves.

#include <string>
#include <thread>
#include <vector>

namespace cirrolink::testing {

class OneShotAprsIs {
 public:
  explicit OneShotAprsIs(std::string answer);
  ~OneShotAprsIs();
  OneShotAprsIs(const OneShotAprsIs&) = delete;
  OneShotAprsIs& operator=(const OneShotAprsIs&) = delete;

  int port() const { return port_; }
  // The lines received, once the station has closed the connection.
  std::vector<std::string> lines();

 private:
  void serve();

  std::string answer_;
  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::vector<std::string> lines_;
};

}  // namespace cirrolink::testing
