/*
 * Fetches the station's file parts from a separately loaded module, and supplies substitutes for
 * when it cannot be had. Callers hold an ordinary FileParts either way and meet the failure only
 * when they use the registry or the history. The reason is worded once and copied into each
 * substitute, so every failure that carries a text gives the same one.
 */
#include "station/core/files_module.h"

#include "station/core/module_loader.h"

namespace cirrolink {
namespace {

std::string unavailableBecause(const QString& why) {
  return "the files module cannot be loaded: " + why.toStdString();
}

// Fails every call with the registry's input-output error, and says why.
class UnavailableRegistry : public RegistryStore {
 public:
  explicit UnavailableRegistry(std::string why) : why_(std::move(why)) {}
  long createKey(std::uint32_t, std::string_view, RegHandle* key) override { return fail(key); }
  long setValueEx(RegHandle, std::string_view, std::uint32_t, std::string_view) override {
    return kErrorRegistryIoFailed;
  }
  long openKey(std::uint32_t, std::string_view, RegHandle* key) override { return fail(key); }
  long queryValueEx(RegHandle, std::string_view, std::uint32_t*, char*, std::uint32_t*) override {
    return kErrorRegistryIoFailed;
  }
  long closeKey(RegHandle) override { return kErrorRegistryIoFailed; }
  std::string failureDetail() const override { return why_; }

 private:
  // Zeroes the caller's handle, so that a failed createKey or openKey leaves no stale value in it.
  // A null key is accepted.
  static long fail(RegHandle* key) {
    if (key) *key = 0;
    return kErrorRegistryIoFailed;
  }
  std::string why_;
};

// A history that never opens.
class UnavailableHistory : public HistoryFile {
 public:
  UnavailableHistory(std::filesystem::path file, std::string why) : file_(std::move(file)), why_(std::move(why)) {}
  std::optional<HistoryFailure> open(Access) override { return failure(); }
  bool isOpen() const override { return false; }
  void close() override {}
  const std::filesystem::path& file() const override { return file_; }
  std::optional<HistoryFailure> removeOlderThan(std::chrono::sys_seconds) override { return failure(); }
  // Row id 0 accompanies the failure, as nothing was stored.
  HistoryInsert insert(const HistoryRow&) override { return {0, failure()}; }
  std::optional<HistoryFailure> setLinks(std::int64_t, const HistoryLinks&) override { return failure(); }
  HistoryRead rows(std::optional<std::chrono::sys_seconds>) override { return {{}, failure()}; }
  HistoryRead row(std::int64_t) override { return {{}, failure()}; }
  std::optional<HistoryFailure> checkForDamage(std::chrono::milliseconds) override { return failure(); }
  // The return type has no place for a reason, so the answer is simply that no rows were kept.
  std::size_t keepReadableRows(const std::filesystem::path&) override { return 0; }

 private:
  HistoryFailure failure() const { return HistoryFailure{why_}; }
  std::filesystem::path file_;
  std::string why_;
};

class UnavailableFileParts : public FileParts {
 public:
  explicit UnavailableFileParts(const QString& why) : why_(unavailableBecause(why)), registry_(why_) {}
  RegistryStore& userRegistry() override { return registry_; }
  std::unique_ptr<HistoryFile> historyFile(std::filesystem::path file) override {
    return std::make_unique<UnavailableHistory>(std::move(file), why_);
  }
  std::optional<HistoryFailure> eachHistoryRow(const std::filesystem::path&, std::optional<std::chrono::sys_seconds>,
                                               const HistoryRowSink&) override {
    // The sink is never called; the returned failure is what tells this apart from an empty
    // history.
    return HistoryFailure{why_};
  }

 private:
  // Must stay declared ahead of registry_: members are initialised in declaration order, and
  // registry_ is built from this text.
  std::string why_;
  UnavailableRegistry registry_;
};

// Made once, and kept for the whole run as a loaded module would be.
FileParts& unavailableFileParts(const QString& why) { return *new UnavailableFileParts(why); }

}  // namespace

FileParts& filePartsFromModule() {
  // The static makes the first call do the loading and keeps its outcome for the run, so after a
  // failure later calls get the same substitutes without another attempt.
  static FileParts& parts = loadModuleParts<FileParts>(kFilesModule, kFilesEntry, &unavailableFileParts);
  return parts;
}

}  // namespace cirrolink
