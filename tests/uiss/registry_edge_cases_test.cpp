/*
 * Writes values through the registry interface and reads them back, to pin down what RegGetString
 * gives and what the raw calls report about types, sizes, handles and missing keys. A table drives
 * the first test: each row's closure writes, then one common loop reads. The other tests call the
 * store directly with open handles. Stores come from makeStoreUnderTest and may share one file, so
 * each test works below a key of its own from freshTestKey.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "store_under_test.h"
#include "uiss/module1.h"

namespace cirrolink {
namespace {

using testing::freshTestKey;
using testing::makeStoreUnderTest;
using namespace std::string_literals;

// One row of the table: write prepares the case's key, then readValue is read there or in
// readSubKey below it. An expected of nullopt demands that no value at all comes back, while an
// expected empty string accepts either.
struct EdgeCase {
  std::string name;
  std::function<void(RegistryStore&, const std::string& key)> write;
  std::string readSubKey;  // below the case's own key
  std::string readValue;
  std::optional<std::string> expected;
};

// Stores the bytes exactly as given, so a case can choose the type, leave out the terminator or
// embed a NUL. The closure captures by copy because it runs after the parameters here are gone. A
// failed ASSERT_EQ leaves just the closure; the row's read still runs.
auto raw(std::uint32_t type, std::string bytes, std::string value = "String") {
  return [=](RegistryStore& store, const std::string& key) {
    ASSERT_EQ(writeRegistryValue(store, kHkeyCurrentUser, key, value, type, bytes), kErrorSuccess);
  };
}

// Takes the path through RegSetString, whose outcome shows in the read that follows. An empty
// subKey writes to the case's own key.
auto text(std::string data, std::string subKey = "", std::string value = "String") {
  return [=](RegistryStore& store, const std::string& key) {
    RegSetString(store, kHkeyCurrentUser, subKey.empty() ? key : key + "\\" + subKey, value, data);
  };
}

// For a row whose key must not exist when it is read.
auto nothing() {
  return [](RegistryStore&, const std::string&) {};
}

// Runs two writes on the same key in order, so that the second meets what the first left: shorter
// text must leave no tail of the longer one, and a string over a number must change the type too.
auto both(std::function<void(RegistryStore&, const std::string&)> first,
          std::function<void(RegistryStore&, const std::string&)> second) {
  return [=](RegistryStore& store, const std::string& key) {
    first(store, key);
    second(store, key);
  };
}

// Gives 224 bytes, 0x20 to 0xFF. The counter is an int because an unsigned char could never exceed
// 0xFF and the loop would not end. Starting at the space keeps out NUL, which would cut the text
// short when read.
std::string everyByteFromSpace() {
  std::string bytes;
  for (int b = 0x20; b <= 0xFF; ++b) bytes += static_cast<char>(b);
  return bytes;
}

TEST(RegistryEdgeCases, ReadBackAsRegGetStringGivesIt) {
  // The s suffix keeps a NUL inside a literal: "ab\0cd"s is five bytes, a plain literal would stop
  // at "ab". In the accented row \xC9 and \xE9, like \xD1 and \xF1, are capital and small forms of
  // one letter in Windows-1252, so folding only A to Z would fail it.
  const std::vector<EdgeCase> cases = {
      {"missing key", nothing(), "Absent", "String", std::nullopt},
      {"missing value", text("x", "", "Other"), "", "String", std::nullopt},
      {"32-bit number", raw(kRegDword, dwordBytes(1234)), "", "String", std::nullopt},
      {"expandable string", raw(kRegExpandSz, "%TEMP%\0"s), "", "String", std::nullopt},
      {"binary", raw(kRegBinary, "abc"), "", "String", std::nullopt},
      {"stored with terminator", raw(kRegSz, "abc\0"s), "", "String", "abc"},
      {"stored without terminator", raw(kRegSz, "abc"), "", "String", "abc"},
      {"written by RegSetString", text("abc"), "", "String", "abc"},
      {"NUL in the middle", raw(kRegSz, "ab\0cd"s), "", "String", "ab"},
      {"NUL first", raw(kRegSz, "\0abc"s), "", "String", ""},
      {"missing path created", text("deep", "One\\Two\\Three"), "One\\Two\\Three", "String",
       "deep"},
      {"empty text", text(""), "", "String", ""},
      {"written twice, shorter second", both(text("the first, longer text"), text("second")),
       "", "String", "second"},
      {"string replaces a number", both(raw(kRegDword, dwordBytes(7)), text("seven")), "",
       "String", "seven"},
      {"names ignore case", text("x", "MiXeD", "VaLuE"), "mIxEd", "vAlUe", "x"},
      {"accented names ignore case", text("y", "\xC9t\xE9", "\xD1"), "\xE9T\xC9", "\xF1", "y"},
      {"Windows-1252 bytes kept", text(everyByteFromSpace()), "", "String",
       everyByteFromSpace()},
      {"default value", text("default", "", ""), "", "", "default"},
  };

  auto store = makeStoreUnderTest();
  const std::string base = freshTestKey();
  int index = 0;
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // All rows share one store, so each gets its own key, Case0, Case1 and so on; otherwise one
    // row could read what another wrote.
    const std::string key = base + "\\Case" + std::to_string(index++);
    c.write(*store, key);
    const std::string readKey = c.readSubKey.empty() ? key : key + "\\" + c.readSubKey;
    const auto read = RegGetString(*store, kHkeyCurrentUser, readKey, c.readValue);
    // Tested first because the next branch looks inside the optional.
    if (!c.expected) {
      EXPECT_EQ(read, std::nullopt);
    } else if (c.expected->empty()) {
      // An empty string and no value are the same to every caller.
      EXPECT_EQ(read.value_or(""), "");
    } else {
      EXPECT_EQ(read, c.expected);
    }
  }
}

// Opening each prefix of the path by itself shows that the missing parents became real keys and
// not just part of a longer name.
TEST(RegistryEdgeCases, RegSetStringStoresRegSzAndCreatesEveryParent) {
  auto store = makeStoreUnderTest();
  const std::string a = freshTestKey() + "\\A";
  const std::string key = a + "\\B\\C";
  RegSetString(*store, kHkeyCurrentUser, key, "Command", "/TXDATA/");

  for (const std::string& path : {a, a + "\\B", key}) {
    RegHandle handle = 0;
    EXPECT_EQ(store->openKey(kHkeyCurrentUser, path, &handle), kErrorSuccess) << path;
    EXPECT_NE(handle, 0u);
    store->closeKey(handle);
  }
  RegHandle handle = 0;
  ASSERT_EQ(store->openKey(kHkeyCurrentUser, key, &handle), kErrorSuccess);
  std::uint32_t type = kRegNone;
  std::uint32_t size = 0;
  // A null buffer asks for type and size alone.
  EXPECT_EQ(store->queryValueEx(handle, "Command", &type, nullptr, &size), kErrorSuccess);
  EXPECT_EQ(type, kRegSz);
  // Eight bytes were handed over; a registry may add the terminator the
  // caller left out, and no more.
  EXPECT_TRUE(size == 8 || size == 9) << size;
  store->closeKey(handle);
}

// The read comes first: had it created the key on its way, the open after it would succeed.
TEST(RegistryEdgeCases, ReadingNeverCreatesAKey) {
  auto store = makeStoreUnderTest();
  const std::string key = freshTestKey() + "\\Never";
  EXPECT_EQ(RegGetString(*store, kHkeyCurrentUser, key, "String"), std::nullopt);
  RegHandle handle = 0;
  EXPECT_EQ(store->openKey(kHkeyCurrentUser, key, &handle), kErrorFileNotFound);
  EXPECT_EQ(handle, 0u);
}

// Size goes in as the buffer's capacity and comes out as the stored length, so a caller can ask
// first, then allocate and fetch.
TEST(RegistryEdgeCases, QueryReportsSizeAndRefusesSmallBuffers) {
  auto store = makeStoreUnderTest();
  const std::string key = freshTestKey();
  ASSERT_EQ(writeRegistryValue(*store, kHkeyCurrentUser, key, "Bin", kRegBinary, "\x01\x02\x03"s),
            kErrorSuccess);
  RegHandle handle = 0;
  ASSERT_EQ(store->openKey(kHkeyCurrentUser, key, &handle), kErrorSuccess);
  std::uint32_t type = kRegNone;
  std::uint32_t size = 0;
  EXPECT_EQ(store->queryValueEx(handle, "Bin", &type, nullptr, &size), kErrorSuccess);
  EXPECT_EQ(type, kRegBinary);
  EXPECT_EQ(size, 3u);

  char buffer[3] = {};
  // One byte too few: the call must refuse and turn the 2 into 3, the capacity a second attempt
  // needs.
  size = 2;
  EXPECT_EQ(store->queryValueEx(handle, "Bin", &type, buffer, &size), kErrorMoreData);
  EXPECT_EQ(size, 3u);
  size = 3;
  EXPECT_EQ(store->queryValueEx(handle, "Bin", &type, buffer, &size), kErrorSuccess);
  EXPECT_EQ(std::string(buffer, 3), "\x01\x02\x03"s);

  EXPECT_EQ(store->queryValueEx(handle, "Absent", &type, nullptr, &size), kErrorFileNotFound);
  EXPECT_EQ(store->closeKey(handle), kErrorSuccess);
  // Zero is what a failed open leaves in the handle, so using it must be reported as an error.
  EXPECT_EQ(store->queryValueEx(0, "Bin", &type, nullptr, &size), kErrorInvalidHandle);
}

}  // namespace
}  // namespace cirrolink
