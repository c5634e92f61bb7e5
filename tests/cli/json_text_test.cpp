// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "cli/json_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "cli/decimal.h"
#include "cli/json_writer.h"

namespace qx917::cli {
namespace {

// Checks the JSON building blocks: numbers, escaped strings, decimal integers and the writer that
// sets the punctuation. The append functions are handed a string that already holds text in
// several cases, so overwriting it instead of appending shows up. Number does this with a "[" that
// it strips again before returning.
std::string Number(double value) {
  std::string out = "[";
  AppendJsonNumber(out, value);
  return out.substr(1);
}

TEST(JsonNumberTest, FormatsTable) {
  // Numbers use the shortest digits that identify the double, so 2^-1074 is just 5e-324. Negative
  // zero keeps its sign, and values JSON cannot express become null.
  const struct {
    double value;
    std::string text;
  } cases[] = {
      {7.8125, "7.8125"},
      {-1.0, "-1"},
      {0.0, "0"},
      {-0.0, "-0.0"},
      {131008.0, "131008"},
      {0.0019512176513671875, "0.0019512176513671875"},
      {0x1p-20, "9.5367431640625e-07"},
      {0x1p46, "70368744177664"},
      {0x1p-1074, "5e-324"},
      {0.1, "0.1"},
      {std::numeric_limits<double>::infinity(), "null"},
      {std::numeric_limits<double>::quiet_NaN(), "null"},
  };
  for (const auto& c : cases) EXPECT_EQ(Number(c.value), c.text) << c.text;
}

// Whatever the value, the text reads back as the very same double.
TEST(JsonNumberTest, ReadsBackBitForBit) {
  // A fixed start value makes the sequence, and so any failure, the same on each run. Unsigned
  // arithmetic wraps modulo 2^64, which the recurrence relies on.
  std::uint64_t bits = 0x0123456789abcdefu;
  for (int k = 0; k < 20000; ++k) {
    bits = bits * 6364136223846793005u + 1442695040888963407u;
    const double value = std::bit_cast<double>(bits);
    // Infinity minus itself is NaN, which differs from 0, while a finite value gives exactly 0.
    if (value != value || value - value != 0.0) continue;  // JSON has no NaN or infinity
    const std::string text = Number(value);
    double back = 0.0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), back);
    ASSERT_EQ(read.ptr, text.data() + text.size()) << text;
    // Comparing bits also catches a lost sign of zero, since -0.0 == 0.0 holds for doubles.
    ASSERT_EQ(std::bit_cast<std::uint64_t>(back), bits) << text;
  }
}

TEST(JsonStringTest, EscapesQuotesBackslashesAndControls) {
  std::string out;
  // The length 10 counts the bytes of the unescaped input and must follow any edit to it. The byte
  // 0x7f and the UTF-8 pair pass through unescaped.
  AppendJsonString(out, std::string("a\"b\\c\n\x01\x7f\xc3\xbc", 10));
  EXPECT_EQ(out, "\"a\\\"b\\\\c\\u000a\\u0001\x7f\xc3\xbc\"");
}

TEST(DecimalTest, TakesTheWhole64BitRange) {
  std::string out = "[";
  AppendDecimal(out, std::numeric_limits<std::int64_t>::min());
  out += ',';
  AppendDecimal(out, 0);
  out += ',';
  AppendDecimal(out, std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(out, "[-9223372036854775808,0,9223372036854775807");
  // The literal 2147483648 does not fit a 32-bit int, so it has a wider type before the minus is
  // applied.
  EXPECT_EQ(DecimalText(-2147483648), "-2147483648");
}

// The writer places every comma and colon: nested objects and arrays, empty ones, values
// after keys and members that a hot path wrote as text.
TEST(JsonWriterTest, PlacesCommasAndColons) {
  // The leading "x" shows that text already in the string does not bring a comma before the first
  // value.
  std::string out = "x";
  JsonWriter json(out);
  json.BeginObject().Key("a").Integer(-1).Key("b").BeginArray();
  json.Bool(true).Null().BeginObject().EndObject().BeginArray().EndArray().Number(0.5);
  json.String("q\"").EndArray();
  // The callback writes its own inner comma but none in front; the writer adds that one here after
  // "b", and leaves it out below where the members come first in their object.
  json.Members([](std::string& text) { text += "\"c\":1,\"d\":2"; });
  json.Key("e").BeginObject().Members([](std::string& text) { text += "\"f\":3"; });
  json.Key("g").Bool(false).EndObject().EndObject();
  EXPECT_EQ(out,
            "x{\"a\":-1,\"b\":[true,null,{},[],0.5,\"q\\\"\"],\"c\":1,\"d\":2,"
            "\"e\":{\"f\":3,\"g\":false}}");
}

TEST(JsonWriterTest, TopLevelValuesStandAlone) {
  std::string out;
  JsonWriter(out).Number(-0.0);
  EXPECT_EQ(out, "-0.0");
}

}  // namespace
}  // namespace qx917::cli
