// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Writes JSON into a string and places the commas and colons itself, so that a caller only
// says what comes next.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qx917::cli {

// JsonWriter(out).BeginObject().Key("a").Integer(1).Key("b").BeginArray().Bool(true)
//     .Null().EndArray().EndObject() appends {"a":1,"b":[true,null]}.
// Keys must need no escaping (ours are fixed ASCII words). Nesting is checked only as far as
// the comma logic needs it: the caller closes what it opened.
class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(out) {}

  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  JsonWriter& Key(std::string_view key);

  JsonWriter& String(std::string_view text);  // UTF-8, escaped as AppendJsonString does
  JsonWriter& Number(double value);           // as AppendJsonNumber writes it
  JsonWriter& Integer(std::int64_t value);
  JsonWriter& Bool(bool value);
  JsonWriter& Null();

  // Members that a hot path has already written as text ("a":1,"b":2, no braces), placed as
  // one more member of the open object: the writer adds the comma before them.
  template <class AppendMembers>
  JsonWriter& Members(AppendMembers&& append) {
    BeforeValue();
    append(out_);
    return *this;
  }

 private:
  void BeforeValue();
  JsonWriter& Open(char bracket);
  JsonWriter& Close(char bracket);

  std::string& out_;
  std::vector<bool> hasItems_;  // one per open object or array
  bool afterKey_ = false;
};

}  // namespace qx917::cli
