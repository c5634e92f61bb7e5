// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "cli/console_sink.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>

namespace qx917::cli {
namespace {

struct PrefixCase {
  std::string_view bytes;
  std::size_t complete;
};

TEST(ConsoleSinkTest, CompleteUtf8PrefixStopsBeforeACutSequence) {
  const PrefixCase cases[] = {
      {"", 0},
      {"Gleitkomma", 10},
      {"Gleitkomma\xC3", 10},      // "ü" cut after its lead byte
      {"Gleitkomma\xC3\xBC", 12},  // "ü" whole
      {"\xE2\x82", 0},             // "€" cut after two of three
      {"x\xE2\x82\xAC", 4},        // "€" whole
      {"\xF0\x9F\x98", 0},         // a four-byte sequence cut after three
      {"\xF0\x9F\x98\x80", 4},     // and whole
      {"\xC3\xBC\xC3", 2},         // a whole sequence, then a cut one
      {"a\xFF", 2},                // no continuation makes these valid:
      {"a\xC0", 2},                // overlong lead
      {"a\xF5\x80", 3},            // beyond U+10FFFF
      {"a\x80\x80\x80\x80", 5},    // stray continuation bytes
  };
  for (const PrefixCase& c : cases) {
    EXPECT_EQ(CompleteUtf8Prefix(c.bytes), c.complete) << ::testing::PrintToString(c.bytes);
  }
}

}  // namespace
}  // namespace qx917::cli
