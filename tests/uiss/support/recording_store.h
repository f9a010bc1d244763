#pragma once
// Passes every call on to a real store and writes down each value written,
// with its key path and the moment it was written, so that tests can check
// the order and the pacing of the registry channel.

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "uiss/registry_store.h"

namespace cirrolink::testing {

struct RecordedWrite {
  std::string key;
  std::string valueName;
  std::string data;
  std::chrono::steady_clock::time_point at;

  bool operator==(const RecordedWrite& other) const {
    return key == other.key && valueName == other.valueName && data == other.data;
  }
};

class RecordingStore final : public RegistryStore {
 public:
  explicit RecordingStore(RegistryStore& inner) : inner_(inner) {}

  std::vector<RecordedWrite> writes;

  long createKey(std::uint32_t root, std::string_view subKey, RegHandle* key) override {
    const long result = inner_.createKey(root, subKey, key);
    paths_[*key] = std::string(subKey);
    return result;
  }
  long setValueEx(RegHandle key, std::string_view valueName, std::uint32_t type,
                  std::string_view bytes) override {
    writes.push_back({paths_[key], std::string(valueName), std::string(bytes),
                      std::chrono::steady_clock::now()});
    return inner_.setValueEx(key, valueName, type, bytes);
  }
  long openKey(std::uint32_t root, std::string_view subKey, RegHandle* key) override {
    return inner_.openKey(root, subKey, key);
  }
  long queryValueEx(RegHandle key, std::string_view valueName, std::uint32_t* type, char* data,
                    std::uint32_t* size) override {
    return inner_.queryValueEx(key, valueName, type, data, size);
  }
  long closeKey(RegHandle key) override { return inner_.closeKey(key); }
  std::string failureDetail() const override { return inner_.failureDetail(); }

 private:
  RegistryStore& inner_;
  std::map<RegHandle, std::string> paths_;
};

}  // namespace cirrolink::testing
