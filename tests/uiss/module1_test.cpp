/*
 * Pins down the exact sequence of registry calls behind RegSetString() and RegGetString().
 * ScriptedStore stands in for the registry, logs the calls and can return different bytes to the
 * size query and the data query, which imitates another program writing in between. The tests then
 * compare the log, the returned value or both.
 */
#include "uiss/module1.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace cirrolink {
namespace {

using namespace std::string_literals;

// A store that plays back one value and writes down every call, so that
// the calls Module1 makes, and their order, can be checked.
class ScriptedStore final : public RegistryStore {
 public:
  // When false, openKey() reports a missing file and hands out handle 0, which the later calls
  // reject.
  bool keyExists = true;
  std::uint32_t type = kRegSz;
  std::string firstBytes;   // what the size query sees
  std::string secondBytes;  // what the data query sees (UISS may write between)
  std::vector<std::string> calls;

  long createKey(std::uint32_t root, std::string_view subKey, RegHandle* key) override {
    // The root is logged in decimal: 2147483649 in the expected lists is 0x80000001, the current
    // user's root.
    calls.push_back("create " + std::to_string(root) + " " + std::string(subKey));
    *key = 42;
    return kErrorSuccess;
  }
  long setValueEx(RegHandle key, std::string_view name, std::uint32_t valueType,
                  std::string_view bytes) override {
    calls.push_back("set " + std::to_string(key) + " " + std::string(name) + " type " +
                    std::to_string(valueType) + " count " + std::to_string(bytes.size()));
    return kErrorSuccess;
  }
  long openKey(std::uint32_t, std::string_view subKey, RegHandle* key) override {
    calls.push_back("open " + std::string(subKey));
    *key = keyExists ? 42 : 0;
    return keyExists ? kErrorSuccess : kErrorFileNotFound;
  }
  long queryValueEx(RegHandle key, std::string_view, std::uint32_t* valueType, char* data,
                    std::uint32_t* size) override {
    // Logged before the handle is checked, so calls that fail still show up in the list. A null
    // data pointer marks the size query, and the number is the size the caller passed in.
    calls.push_back(std::string(data ? "query data " : "query size ") + std::to_string(*size));
    if (key != 42) return kErrorInvalidHandle;
    const std::string& bytes = data ? secondBytes : firstBytes;
    *valueType = type;
    // As in the Windows call, a buffer that is too small gets the needed size and an error, with
    // nothing copied. With room for 0 bytes and a value of 8, size becomes 8.
    if (data && *size < bytes.size()) {
      *size = static_cast<std::uint32_t>(bytes.size());
      return kErrorMoreData;
    }
    // Copies the bytes as they are and adds no terminator, so the caller must rely on the size.
    if (data) std::memcpy(data, bytes.data(), bytes.size());
    *size = static_cast<std::uint32_t>(bytes.size());
    return kErrorSuccess;
  }
  long closeKey(RegHandle key) override {
    calls.push_back("close " + std::to_string(key));
    return key == 42 ? kErrorSuccess : kErrorInvalidHandle;
  }
};

// The count 8 is the length of "/TXDATA/" alone, without a terminating zero. An empty text is
// still written, with count 0, and each call opens and closes its own key.
TEST(Module1, RegSetStringCreatesSetsWithoutTerminatorAndCloses) {
  ScriptedStore store;
  RegSetString(store, kHkeyCurrentUser, "Software\\UISS\\Command", "Command", "/TXDATA/");
  RegSetString(store, kHkeyCurrentUser, "Software\\UISS\\Command", "Via", "");
  const std::vector<std::string> expected = {
      "create 2147483649 Software\\UISS\\Command", "set 42 Command type 1 count 8", "close 42",
      "create 2147483649 Software\\UISS\\Command", "set 42 Via type 1 count 0", "close 42"};
  EXPECT_EQ(store.calls, expected);
}

// The 6 from the size query becomes the buffer size of the data query.
TEST(Module1, RegGetStringAsksForTheSizeThenReadsExactlyThatMuch) {
  ScriptedStore store;
  store.firstBytes = store.secondBytes = "APCL04";
  EXPECT_EQ(RegGetString(store, kHkeyCurrentUser, "Software\\UISS\\Command", "To"), "APCL04");
  const std::vector<std::string> expected = {"open Software\\UISS\\Command", "query size 0",
                                             "query data 6", "close 42"};
  EXPECT_EQ(store.calls, expected);
}

// The result has to follow the second query. If 8 bytes are announced and 4 arrive, the text is
// those 4. A zero byte inside the data ends the text; the s suffix keeps that byte in the test
// string.
TEST(Module1, RegGetStringCopesWithAValueThatChangesBetweenItsQueries) {
  struct Case {
    std::string first, second;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"/SETTVF/", "/SETTVF/", "/SETTVF/"},
      {"/SETTVF/", "", ""},                 // emptied: no stale padding
      {"/SETTVF/", "/TX/", "/TX/"},         // shortened
      {"", "/TXDATA/", std::nullopt},       // grew past the buffer
      {"ab\0cd"s, "ab\0cd"s, "ab"},
  };
  for (const Case& c : cases) {
    ScriptedStore store;
    store.firstBytes = c.first;
    store.secondBytes = c.second;
    EXPECT_EQ(RegGetString(store, kHkeyCurrentUser, "K", "V"), c.expected)
        << c.first << " -> " << c.second;
  }
}

// The failed open does not end the sequence: the size is still asked for and handle 0 closed, but
// without a size there is no data query.
TEST(Module1, RegGetStringOfAMissingKeyStillCloses) {
  ScriptedStore store;
  store.keyExists = false;
  EXPECT_EQ(RegGetString(store, kHkeyCurrentUser, "Software\\Absent", "String"), std::nullopt);
  const std::vector<std::string> expected = {"open Software\\Absent", "query size 0", "close 0"};
  EXPECT_EQ(store.calls, expected);
}

}  // namespace
}  // namespace cirrolink
