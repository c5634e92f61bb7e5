// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "cli/explain_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "calc/search_explanation.h"

namespace qx917::cli {
namespace {

// Pins the wording and layout of the explanation printed for a search, both as text and as JSON.
// Inputs go through ExplainSearch, and its result goes straight to the formatter, so a change in
// either the numbers or the words shows up here. One case compares a complete text, several look
// for fragments where only one reason or line matters, and one measures line widths over many
// inputs. Refused inputs take the same path as good ones, because their refusal is part of the
// text.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
// The cases use kMax - 63, which is 2147483584, the n from which the expected text says that 2^n
// is taken through logarithms.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Joins the two stages so that a case needs only its three inputs. A refused search comes back as
// text too, so callers need no exception handling.
std::string Explain(std::int32_t amax, std::int32_t pulsdiv, std::int32_t rampdiv) {
  return FormatExplanation(ExplainSearch(amax, pulsdiv, rampdiv));
}

// At i = 2 the factor is 32, and 32 · 7.8203125 = 250.25 truncates to 250. PBest is then 250 / 32
// = 7.8125, and the gap of 0.0078125 divided by PIdeal gives 1/1001, or 999.0 ppm.
TEST(FormatExplanationTest, PairWithItsError) {
  // The comparison covers the full text, so column padding and the final newline count as well.
  // The raw literal starts right after its opening parenthesis; a line break there would become
  // part of the expected text.
  EXPECT_EQ(Explain(1001, 0, 0), R"(AMax 1001, Pulsdiv 0, Rampdiv 0
n = Rampdiv - Pulsdiv = 0
PIdeal = AMax / (128 · 2^n) = 1001 / 2^7 = 7.8203125

For i = 0..13: x = 2^(i+3) · PIdeal and m = x truncated toward zero. The i whose
m lies in 128..255 gives the pair PMul = m, PDiv = i (at most one can).

   i  2^(i+3)            x       m
   0        8      62.5625      62  below 128
   1       16     125.125      125  below 128
   2       32     250.25       250  the pair
   3       64     500.5        500  above 255
   4      128    1001         1001  above 255
   5      256    2002         2002  above 255
   6      512    4004         4004  above 255
   7     1024    8008         8008  above 255
   8     2048   16016        16016  above 255
   9     4096   32032        32032  above 255
  10     8192   64064        64064  above 255
  11    16384  128128       128128  above 255
  12    32768  256256       256256  above 255
  13    65536  512512       512512  above 255

Pair: PMul 250, PDiv 2, PBest = PMul / 2^(PDiv+3) = 250 / 2^5 = 7.8125
PBest 7.8125 is 0.0078125, 999.0 ppm, below PIdeal 7.8203125 (m is truncated, so
PBest never exceeds PIdeal).
)");
}

TEST(FormatExplanationTest, NoPairWithReasonAndNearestInputs) {
  // With n = 12 the last x is 1023 / 8 = 127.875, which misses 128 by an eighth. AMax 1024 gives
  // exactly 128, and lowering n to 11 through either divider gives 1023 / 4 = 255.75, so PMul is
  // 255.
  const std::string text = Explain(1023, 0, 12);
  for (const std::string_view line :
       {"PIdeal = AMax / (128 · 2^n) = 1023 / 2^19 = 0.00195121765136719 (exactly\n"
        "         0.0019512176513671875)\n",
        "  13    65536  127.875               127  below 128\n",
        "No pair: the search gives PMul 128, PDiv 0, PBest -1.\n"
        "Why: PIdeal 0.00195121765136719 is below 1/512 (0.001953125): even x at i = 13\n"
        "     stays below 128.\n"
        "Nearest inputs that give a pair, the others as given:\n"
        "  Rampdiv 11 (PMul 255, PDiv 13)\n"
        "  Pulsdiv 1 (PMul 255, PDiv 13)\n"
        "  AMax 1024..2047\n"}) {
    // The complete text goes into the failure message because a missing fragment alone does not
    // show what was printed in its place.
    EXPECT_NE(text.find(line), std::string::npos) << line << "\nin:\n" << text;
  }
}

TEST(FormatExplanationTest, ReasonsAndMissingNeighbours) {
  // Each row checks one fragment, so an input is repeated when several of its lines matter. For
  // 2047, 13, 0 the exponent is 13 - 7 = 6 and PIdeal is 2047 · 64 = 131008. For 3, 0, 1069 the
  // quotient is 0.75 · 2^-1074, which rounds up to the smallest positive double, 2^-1074; x at i =
  // 0 is eight times that and still truncates to 0.
  const struct {
    std::int32_t amax, pulsdiv, rampdiv;
    std::string_view line;
  } cases[] = {
      {0, 0, 0, "Why: AMax is 0, so PIdeal and every x are 0.\n"},
      {0, 0, 0, "  Rampdiv: none in 0..13\n  Pulsdiv: none in 0..13\n  AMax 1..2047\n"},
      {-5, 0, 0, "Why: AMax is negative, so PIdeal -0.0390625 and every x are below 0.\n"},
      {2047, 13, 0, "Why: PIdeal 131008 is 32 or more: already x at i = 0 is above 255.\n"},
      {2047, 13, 0, "  AMax: none in 0..2047\n"},
      {2047, 13, 0, "PIdeal = AMax / (128 · 2^n) = 2047 · 2^6 = 131008\n"},
      {5, 7, 0, "PIdeal = AMax / (128 · 2^n) = 5\n"},
      {1000, 0, 0, "PBest equals PIdeal 7.8125: the pair is exact.\n"},
      // The quotient rounded: the fraction is the exact value, the text the double's.
      {3, 0, 1069,
       "PIdeal = AMax / (128 · 2^n) = 3 / 2^1076, rounded to the double\n"
       "         4.94065645841247E-324\n"},
      {3, 0, 1069, "   0        8  ~3.95252516672997E-323  0  below 128\n"},
  };
  for (const auto& c : cases) {
    const std::string text = Explain(c.amax, c.pulsdiv, c.rampdiv);
    EXPECT_NE(text.find(c.line), std::string::npos) << c.line << "\nin:\n" << text;
  }
}

TEST(FormatExplanationTest, RefusedInputsNameTheDecidingCondition) {
  // The rows sit on the limits. With n = 16377 the extra factor 2^7 brings the exponent to 16384,
  // although 2^n alone still fits. With -3 and n = -54, x at i = 12 is -3 · 2^62, beyond the
  // 64-bit minimum of -2^63, while i = 11 gives -3 · 2^61, which still fits.
  const struct {
    std::int32_t amax, pulsdiv, rampdiv;
    std::string part;
  } cases[] = {
      {1, 0, 16377,
       "Refused: n = 16377: 2^n · 128 overflows.\n"
       "Error: floating-point overflow, \"Gleitkommaüberlauf.\"\n"},
      {1, 0, 16384, "Refused: n = 16384: 2^n overflows (from n = 16384 on).\n"},
      {1, 16384, 0,
       "Refused: n = -16384: 2^|n| overflows before its reciprocal is taken (from\n"
       "         n = -16384 down).\n"},
      {1, 0, kMax - 63,
       "Refused: n = 2147483584: 2^n, taken through logarithms from n = 2147483584 on,\n"
       "         overflows.\n"},
      {1, 0, kMin,
       "Refused: n = -2147483648: 2^n underflows to 0 (from n = -2147483584 down), and\n"
       "         AMax / 0 divides by zero.\n"
       "Error: floating-point division by zero, \"Gleitkommadivision durch Null.\"\n"},
      {1, 1031, 0,
       "Refused: n = -1031: |PIdeal| = |AMax| / 2^(n+7) = |1 · 2^1024| reaches 2^1024\n"
       "         and overflows.\n"},
      {-3, 54, 0,
       "Refused: PIdeal = -3 · 2^47 = -422212465065984 is below -2^47: at i = 12,\n"
       "         x = 2^(i+3) · PIdeal does not fit a 64-bit integer.\n"
       "Error: invalid floating-point operation, \"Ungültige Gleitkommaoperation.\"\n"},
  };
  for (const auto& c : cases) {
    const std::string text = Explain(c.amax, c.pulsdiv, c.rampdiv);
    EXPECT_NE(text.find(c.part), std::string::npos) << c.part << "\nin:\n" << text;
  }
}

// Whatever the input, no line is wider than a terminal of 80 columns.
TEST(FormatExplanationTest, FitsEightyColumns) {
  // The full product is 17 · 17 · 6 = 1734 texts. It includes Pulsdiv kMax with Rampdiv kMin,
  // whose difference needs more than 32 bits, and so some of the longest numbers a line can hold.
  const std::vector<std::int32_t> values = {0,      1,        -1,        5,    13,    54,
                                            1001,   1031,     1069,      2047, 16377, 16384,
                                            -16384, 33554433, kMax - 63, kMax, kMin};
  for (const std::int32_t amax : values) {
    for (const std::int32_t pulsdiv : values) {
      for (const std::int32_t rampdiv : {0, 12, 1069, 16377, kMin, kMax}) {
        const std::string text = Explain(amax, pulsdiv, rampdiv);
        std::size_t column = 0;
        for (const char c : text) {
          if (c == '\n') {
            // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a character such
            // as "·", two bytes long, takes one column.
            column = 0;
          } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            // The column is compared before it is incremented: the 80th character passes as 79 and
            // an 81st fails. ASSERT stops at the first line that is too wide instead of repeating
            // the text for each further character.
            ASSERT_LT(column++, 80u) << amax << ' ' << pulsdiv << ' ' << rampdiv << ":\n" << text;
          }
        }
      }
    }
  }
}

// The first thing said is which inputs the chip cannot take; inputs in the fields start with
// the inputs themselves.
TEST(FormatExplanationTest, SaysFirstWhatLiesOutsideTheFields) {
  EXPECT_TRUE(Explain(1000, 0, 0).starts_with("AMax 1000, Pulsdiv 0, Rampdiv 0\n"));
  // Here n is 1, so PIdeal is 1000 / 256 = 3.90625 and x at i = 3 is exactly 250.
  const std::string text = Explain(1000, -1, 0);
  EXPECT_TRUE(text.starts_with(
      "Outside the register fields: Pulsdiv -1 is outside 0..13. The chip cannot take\n"
      "these inputs; what follows is the search as the window does it.\n"
      "\n"
      "AMax 1000, Pulsdiv -1, Rampdiv 0\n"))
      << text;
  // It still ends as the search does, with an exact pair here.
  EXPECT_TRUE(text.ends_with("the pair is exact.\n")) << text;
  // Three bad fields make the sentence wrap. After "16377 is" the line has 73 characters, and "
  // outside" would bring it to 81, so the break falls there.
  EXPECT_TRUE(Explain(-5, 16377, 14)
                  .starts_with("Outside the register fields: AMax -5 is outside 0..2047, Pulsdiv "
                               "16377 is\noutside 0..13, Rampdiv 14 is outside 0..13. The chip "
                               "cannot take these inputs;\n"))
      << Explain(-5, 16377, 14);
}

TEST(FormatExplanationJsonTest, RefusedInputIsOneLine) {
  // The explanation is the sentence of the text form without its "Refused: " lead and full stop,
  // while the message keeps its full stop. The sole newline ends the object, so the output can be
  // read line by line.
  EXPECT_EQ(FormatExplanationJson(ExplainSearch(1, 0, 16377)),
            "{\"amax\":1,\"pulsdiv\":0,\"rampdiv\":16377,\"n\":16377,\"outside_fields\":"
            "\"Rampdiv 16377 is outside "
            "0..13\",\"error\":{\"kind\":\"overflow\",\"message\":\"Gleitkommaüberlauf.\","
            "\"condition\":\"scale_overflow\","
            "\"explanation\":\"n = 16377: 2^n · 128 overflows\"}}\n");
}

}  // namespace
}  // namespace qx917::cli
