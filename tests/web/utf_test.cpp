// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The page's texts between UTF-8 (the binding) and the shared rules' UTF-16 and scalar values.
#include "ui/web/utf.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace qx917::web {
namespace {

// Checks the UTF-8 decoders against one table of well-formed and malformed byte strings, then the
// surrogate cases of UTF-16 in both directions. Each row runs through Utf32Of and Utf16Of, and
// what Utf16Of accepts is turned back by Utf8Of and must give the same bytes.
struct Decoded {
  const char* name;
  std::string_view utf8;
  std::optional<std::u32string> scalars;  // nullopt: malformed
};

TEST(Utf32Of, EachLengthAndEachWayToBeMalformed) {
  for (const Decoded& c : {
           // Empty input is valid and gives an empty string, which the optional keeps apart from
           // nullopt.
           Decoded{"empty", "", U""},
           Decoded{"ASCII", "7.5", U"7.5"},
           Decoded{"two bytes", "a\xC3\xBC", U"a\u00FC"},
           Decoded{"three bytes", "\xE2\x80\xAF", U"\u202F"},
           Decoded{"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
           Decoded{"highest", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
           Decoded{"lone continuation", "\x80", std::nullopt},
           Decoded{"cut short", "1\xC3", std::nullopt},
           Decoded{"continuation missing",
                   "\xE2\x80"
                   "a",
                   std::nullopt},
           Decoded{"overlong", "\xC0\xAE", std::nullopt},
           Decoded{"overlong three", "\xE0\x80\xAE", std::nullopt},
           Decoded{"surrogate", "\xED\xA0\x80", std::nullopt},
           Decoded{"beyond U+10FFFF", "\xF4\x90\x80\x80", std::nullopt},
           Decoded{"no such lead", "\xF8\x88\x80\x80\x80", std::nullopt},
       }) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf32Of(c.utf8), c.scalars);
    // UTF-16 refuses what UTF-32 refuses and otherwise says the same.
    EXPECT_EQ(Utf16Of(c.utf8).has_value(), c.scalars.has_value());
    if (const std::optional<std::u16string> utf16 = Utf16Of(c.utf8)) {
      EXPECT_EQ(Utf8Of(*utf16), c.utf8);
    }
  }
}

TEST(Utf16Of, SurrogatePairBeyondTheBasicPlane) {
  EXPECT_EQ(Utf16Of("\xF0\x9F\x98\x80"), std::u16string(u"\U0001F600"));
  // U+1F600 less 0x10000 is 0xF600; its upper ten bits give 0xD83D and its lower ten 0xDE00, hence
  // two units.
  EXPECT_EQ(Utf16Of("\xF0\x9F\x98\x80")->size(), 2U);
}

TEST(Utf8Of, ALoneSurrogateBecomesTheReplacementCharacter) {
  EXPECT_EQ(Utf8Of(std::u16string(1, char16_t{0xD800})), "\xEF\xBF\xBD");
  // The character after the lone surrogate survives. The expected literal is split because the hex
  // escape would take the "1" as another digit.
  EXPECT_EQ(Utf8Of(std::u16string{char16_t{0xDC00}, u'1'}),
            "\xEF\xBF\xBD"
            "1");
}

}  // namespace
}  // namespace qx917::web
