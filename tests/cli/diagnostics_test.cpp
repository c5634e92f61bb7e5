// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "cli/diagnostics.h"

#include <gtest/gtest.h>

#include <string>

namespace qx917::cli {
namespace {

using namespace std::string_literals;

// Checks how QuoteForMessage turns arbitrary bytes into quoted text for a message, first on picked
// inputs with their exact result, then on the whole byte range.
TEST(QuoteForMessageTest, RendersTable) {
  const struct {
    // A std::string keeps the NUL of "\0"s as one byte; a char pointer would read that case as
    // empty.
    std::string text;
    std::string quoted;
  } cases[] = {
      {"", "''"},
      {"abc 12", "'abc 12'"},
      {"a'b\\c", R"('a\'b\\c')"},
      {"say \"x\"", R"('say "x"')"},
      {"1\n2", R"('1\x0a2')"},
      {"3\r", R"('3\x0d')"},
      {"\0"s, R"('\x00')"},
      {"\x7f", R"('\x7f')"},
      {"\xc3\xbc", R"('\xc3\xbc')"},
      {std::string(40, 'x'), "'" + std::string(40, 'x') + "'"},
      {std::string(41, 'x'), "'" + std::string(40, 'x') + "'..."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QuoteForMessage(c.text), c.quoted) << c.quoted;
  }
}

// Whatever the bytes, the result keeps a diagnostic on one line of printable ASCII.
TEST(QuoteForMessageTest, EveryByteComesOutPrintable) {
  std::string all;
  // The counter is an int because an 8-bit one would wrap before 256 and loop forever.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string quoted = QuoteForMessage(all, all.size());
  for (const char c : quoted) {
    const auto byte = static_cast<unsigned char>(c);
    ASSERT_TRUE(byte >= 0x20 && byte < 0x7f) << "byte " << int{byte};
  }
}

}  // namespace
}  // namespace qx917::cli
