// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Cross-checks ParseSpinText against a second, deliberately different reader over every short
// string of a small alphabet and many generated longer ones.
#include "spin_text_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "tests/ui_common/printable.h"
#include "ui/common/spin_rules.h"

namespace qx917::ui {
namespace {

using testing::Printable;

// ---- The comparison ---------------------------------------------------------------------

class CrossCheck {
 public:
  // Counts the text, runs both readers on it and records a difference. The optionals are compared
  // whole, so one reader returning a number where the other returns nothing is a mismatch too.
  void Check(std::u16string_view text) {
    ++checked_;
    const std::optional<std::int32_t> expected = qx917::test::ReferenceSpinRead(text);
    if (expected) ++readable_;
    const std::optional<std::int32_t> actual = ParseSpinText(text);
    // Stores at most 20 messages so that a broad failure stays legible; mismatchCount_ below still
    // counts past that limit.
    if (actual != expected && mismatches_.size() < 20) {
      mismatches_.push_back(Printable(text) + ": ParseSpinText " + Printable(actual) +
                            ", reference " + Printable(expected));
    }
    if (actual != expected) ++mismatchCount_;
  }

  // Reports the mismatches; `minReadable` guards against a generator that never reaches a number.
  void Verify(std::size_t minReadable) const {
    // ADD_FAILURE does not end the test, so the stored messages are followed by the total and the
    // readable count.
    for (const std::string& m : mismatches_) ADD_FAILURE() << m;
    EXPECT_EQ(mismatchCount_, 0U) << "of " << checked_ << " texts";
    EXPECT_GE(readable_, minReadable) << "too few readable texts among " << checked_;
  }

 private:
  std::size_t checked_ = 0;
  std::size_t readable_ = 0;
  std::size_t mismatchCount_ = 0;
  std::vector<std::string> mismatches_;
};

// Counts like an odometer whose position 0 turns fastest. With the alphabet "ab" and maxLength 2
// the order is empty, a, b, aa, ba, ab, bb. The alphabet must not be empty, since alphabet[0]
// fills the start text of each length.
void AllStrings(std::u16string_view alphabet, std::size_t maxLength, CrossCheck& check) {
  std::u16string text;
  std::vector<std::size_t> index;
  check.Check(text);
  for (std::size_t length = 1; length <= maxLength; ++length) {
    index.assign(length, 0);
    text.assign(length, alphabet[0]);
    for (;;) {
      check.Check(text);
      std::size_t pos = 0;
      // Carry: a position that has used up the alphabet returns to its first character and the
      // next position advances. If the carry runs past the last position, this length is
      // exhausted.
      while (pos < length && ++index[pos] == alphabet.size()) {
        index[pos] = 0;
        text[pos] = alphabet[0];
        ++pos;
      }
      // Must come before the write below, because pos is then one past the end of both index and
      // text.
      if (pos == length) break;
      text[pos] = alphabet[index[pos]];
    }
  }
}

TEST(SpinTextReference, AllShortStrings) {
  CrossCheck check;
  // NUL, full-width one and a character whose low byte is '1' stand for "other characters".
  const std::u16string alphabet = std::u16string(u" +-0179aAfFxX$.") + u'\0' + u"\uFF11\u0131";
  // 18 characters at lengths 0 to 4 make 111151 texts.
  AllStrings(alphabet, 4, check);
  // Seven characters at lengths 0 to 6 make 137257 texts; six places are enough for a space, a
  // sign, "0x" and two digits, as in " -0x1F".
  AllStrings(u" -0x$F1", 6, check);
  check.Verify(1000);
}

TEST(SpinTextReference, RandomCharacterSoup) {
  // The fixed seed makes a failing run repeatable with the same standard library; the
  // distributions may draw differently in another one.
  std::mt19937 rng(917U);
  // Repeated characters weight the draw: 16 of the 40 entries are decimal digits.
  const std::u16string alphabet =
      std::u16string(u"0000111999888777aAbBcCdDeEfF  +-xX$.,gG") + u'\0';
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<std::size_t> length(1, 24);
  CrossCheck check;
  for (int i = 0; i < 200000; ++i) {
    std::u16string text(length(rng), u' ');
    for (char16_t& c : text) c = alphabet[pick(rng)];
    check.Check(text);
  }
  // Most of these texts do not read. Single digits alone should give about 200000 / 24 * 16 / 40,
  // or 3333, so 100 leaves ample room.
  check.Verify(100);
}

// Well-formed texts around the interesting magnitudes, some of them slightly damaged.
TEST(SpinTextReference, GeneratedNumbersNearTheLimits) {
  std::mt19937 rng(1991U);
  auto chance = [&rng](unsigned percent) {
    return std::uniform_int_distribution<unsigned>(0, 99)(rng) < percent;
  };
  // The bound is inclusive, hence the size() - 1 wherever an element is picked.
  auto upTo = [&rng](std::uint64_t n) {
    return std::uniform_int_distribution<std::uint64_t>(0, n)(rng);
  };
  // The same draw as a size or index (size_t is 32 bits wide on 32-bit targets).
  auto pick = [&upTo](std::size_t n) { return static_cast<std::size_t>(upTo(n)); };
  const std::vector<std::uint64_t> anchors = {0,
                                              1,
                                              0x7FFFFFFF,
                                              0x80000000,
                                              0xFFFFFFFF,
                                              0x100000000,
                                              999999999,
                                              1000000000,
                                              4294967296,
                                              9999999999,
                                              18446744073709551615ULL};
  const std::vector<std::u16string> hexMarks = {u"$", u"x", u"X", u"0x", u"0X"};
  CrossCheck check;
  for (int i = 0; i < 200000; ++i) {
    std::uint64_t magnitude = chance(70) ? anchors[pick(anchors.size() - 1)] : rng();
    // A draw of 0 to 4 becomes an offset of -2 to 2 through unsigned wrap-around: 0x80000000 with
    // a draw of 0 becomes 0x7FFFFFFE.
    if (chance(60)) magnitude += upTo(4) - 2;  // wraps harmlessly near 0 and 2^64
    // Spreads the values over shorter lengths. 63 is the largest shift defined for a 64-bit
    // operand.
    if (chance(20)) magnitude >>= upTo(63);

    std::u16string text(pick(2), u' ');
    if (chance(60)) text += chance(50) ? u'-' : u'+';
    const bool hex = chance(50);
    if (hex) text += hexMarks[pick(hexMarks.size() - 1)];
    text.append(chance(25) ? pick(3) : 0, u'0');

    const bool upper = chance(50);
    std::string digits;
    // The body runs before the test so that magnitude 0 still yields one "0". Digits come out
    // lowest first and are reversed afterwards.
    do {
      const auto d = static_cast<unsigned>(hex ? magnitude % 16 : magnitude % 10);
      digits += "0123456789abcdef"[d];
      if (upper && d >= 10) digits.back() = static_cast<char>(digits.back() - 0x20);
      magnitude = hex ? magnitude / 16 : magnitude / 10;
    } while (magnitude != 0);
    std::reverse(digits.begin(), digits.end());
    for (const char c : digits) text += static_cast<char16_t>(c);

    if (chance(10)) {
      const std::u16string damage = std::u16string(u" +-.x$0g") + u'\0';
      // The position may equal text.size(), which appends. The result can still be readable, for
      // instance after an extra leading zero; the reference decides what is expected.
      text.insert(text.begin() + static_cast<std::ptrdiff_t>(upTo(text.size())),
                  damage[pick(damage.size() - 1)]);
    }
    check.Check(text);
  }
  check.Verify(50000);
}

}  // namespace
}  // namespace qx917::ui
