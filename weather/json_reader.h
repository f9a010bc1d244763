#pragma once
// A small JSON reader for the short answers of web services: the whole text
// into a tree of values, or nothing when it is not JSON. Strings are kept in
// UTF-8 as JSON carries them. Nesting is limited, so that no answer can
// exhaust the stack.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cirrolink {

struct JsonValue {
  enum class Type { Null, Bool, Number, String, Array, Object };
  Type type = Type::Null;
  bool boolean = false;
  double number = 0;
  std::string text;
  std::vector<JsonValue> items;      // Array
  // Object members in order, as two lists of the same length: a pair would
  // need JsonValue complete here.
  std::vector<std::string> names;
  std::vector<JsonValue> values;

  // The first member of that name; nothing when absent or not an object.
  const JsonValue* member(std::string_view name) const;
  bool isNull() const { return type == Type::Null; }
  bool isNumber() const { return type == Type::Number; }
  bool isString() const { return type == Type::String; }
  bool isObject() const { return type == Type::Object; }
};

std::optional<JsonValue> ParseJson(std::string_view text);

}  // namespace cirrolink
