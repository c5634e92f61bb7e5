// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The decimal separator taken from the locale's item.
#include "ui/common/decimal_separator.h"

#include <gtest/gtest.h>

#include <string>

namespace qx917::ui {
namespace {

TEST(DecimalSeparatorFor, TheItemWhenItIsOneCharacterElseAFullStop) {
  EXPECT_EQ(DecimalSeparatorFor(U","), U',');
  EXPECT_EQ(DecimalSeparatorFor(U"."), U'.');
  EXPECT_EQ(DecimalSeparatorFor(U""), U'.');
  EXPECT_EQ(DecimalSeparatorFor(U",,"), U'.');
  EXPECT_EQ(DecimalSeparatorFor(U"\u066B"), U'\u066B');
  EXPECT_EQ(DecimalSeparatorFor(U"\U0001D7CE"), U'\U0001D7CE');
  EXPECT_EQ(DecimalSeparatorFor(std::u32string(1, static_cast<char32_t>(0xDC00))), U'.');
  EXPECT_EQ(DecimalSeparatorFor(std::u32string(1, static_cast<char32_t>(0x110000))), U'.');
}

}  // namespace
}  // namespace qx917::ui
