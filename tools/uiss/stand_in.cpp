#include "tools/uiss/stand_in.h"

#include "text/cp1252.h"
#include "text/line_reader.h"
#include "uiss/module1.h"
#include "uiss/uiss_channel.h"

namespace cirrolink::standin {

UissStandIn::UissStandIn(RegistryStore& store, StandInSettings settings)
    : store_(store), settings_(std::move(settings)) {}

std::string UissStandIn::read(std::string_view key, std::string_view value) {
  return RegGetString(store_, kHkeyCurrentUser, key, value).value_or("");
}

bool UissStandIn::publish(std::string* error) {
  std::error_code ec;
  std::filesystem::create_directories(settings_.folder, ec);
  const auto ini = settings_.folder / "UISS.ini";
  if (!writeFileBytes(ini, joinCrLf({std::string(uiss::kAprsSection), settings_.position}))) {
    *error = "cannot write " + ini.string();
    return false;
  }
  // Written as RegSetString writes strings, but with the result looked at:
  // a stand-in that cannot reach the registry must not claim to be ready.
  const struct {
    std::string_view key, value;
    std::string data;
  } published[] = {
      {uiss::kMyCallKey, uiss::kStringValue, settings_.call},
      {uiss::kSetKey, uiss::kVersionValue, settings_.version},
      {uiss::kPathKey, uiss::kStringValue, utf8ToCp1252(settings_.folder.string())},
  };
  for (const auto& p : published) {
    const long result =
        writeRegistryValue(store_, kHkeyCurrentUser, p.key, p.value, kRegSz, p.data);
    if (result != kErrorSuccess) {
      *error = "cannot publish " + std::string(p.key) + " in the registry (error " +
               std::to_string(result) + ")";
      return false;
    }
  }
  // A frame the station handed over before we started was addressed with
  // the "To" and "Via" it set then; a later "/SETTVF/" replaces them.
  if (std::string to = read(uiss::kCommandKey, uiss::kToValue); !to.empty()) {
    to_ = std::move(to);
    via_ = read(uiss::kCommandKey, uiss::kViaValue);
  }
  return true;
}

Action UissStandIn::poll() {
  const std::string command = read(uiss::kCommandKey, uiss::kCommandValue);
  if (command != uiss::kSetTvfCommand && command != uiss::kTxDataCommand) return {};

  bool taken = false;
  store_.replaceStringIf(kHkeyCurrentUser, uiss::kCommandKey, uiss::kCommandValue, command, "", &taken);
  // Not taken: the station wrote the slot since we read it (or the store
  // failed); the next look sees what it holds now.
  if (!taken) return {};
  if (command == uiss::kSetTvfCommand) {
    to_ = read(uiss::kCommandKey, uiss::kToValue);
    via_ = read(uiss::kCommandKey, uiss::kViaValue);
    return {Action::Kind::kDestinationSet, std::nullopt, {}};
  }
  const std::string text = read(uiss::kTxDataKey, uiss::kStringValue);
  UiFrameResult built = makeUiFrame(settings_.call, to_, via_, text);
  if (!built.frame) return {Action::Kind::kRefused, std::nullopt, built.error};
  return {Action::Kind::kSent, std::move(built.frame), {}};
}

}  // namespace cirrolink::standin
