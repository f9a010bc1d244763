#pragma once
// UISS's side of the registry channel, played by the stand-in: publish a
// call sign, a version and a folder holding a UISS.ini, then watch the
// command slot and act on "/SETTVF/" and "/TXDATA/".

#include <filesystem>
#include <optional>
#include <string>

#include "link/ax25.h"
#include "uiss/registry_store.h"

namespace cirrolink::standin {

// Texts are Windows-1252, as the registry holds them; the folder is a path
// of this file system.
struct StandInSettings {
  std::string call = "N0CALL";
  std::string version = "1.0";
  std::string position = "=4024.00N/00342.00W_";  // the line after "[APRS]"
  std::filesystem::path folder;                    // absolute
};

// What one look at the command slot led to.
struct Action {
  enum class Kind { kNone, kDestinationSet, kSent, kRefused };
  Kind kind = Kind::kNone;
  std::optional<UiFrame> frame;  // when sent
  std::string message;           // why refused
};

class UissStandIn {
 public:
  // Any back end: taking a command uses the store's compare-and-replace.
  UissStandIn(RegistryStore& store, StandInSettings settings);

  // Writes UISS.ini into the folder (creating it) and publishes the call
  // sign, the version and the folder, and takes up the destination and
  // path the station has already set, if any; false with error when the
  // file or a value cannot be written.
  bool publish(std::string* error);

  // Reads the command slot once and acts on what it holds. The command is
  // taken by emptying the slot only if it still holds what was read (one
  // step, so a command written in between is never wiped unseen), and
  // before the values are read, so that a command written again while we
  // act is seen on the next look, not lost.
  Action poll();

 private:
  std::string read(std::string_view key, std::string_view value);

  RegistryStore& store_;
  StandInSettings settings_;
  std::string to_ = "APRS";  // until the station sets one
  std::string via_;
};

}  // namespace cirrolink::standin
