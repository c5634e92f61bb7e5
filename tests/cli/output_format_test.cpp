// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "cli/output_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "calc/number_text.h"
#include "cli/json_text.h"
#include "cli/real_text_cache.h"

namespace qx917::cli {
namespace {

// The results are written out by hand so that these tests check the text, not the search.
TEST(CsvResultTest, FormatsTable) {
  // A result lists PMul, PDiv, PIdeal and PBest in that order. The third row combines values no
  // search needs to produce; it is there for the extreme integers, a negative fraction and the
  // exponent form.
  const struct {
    TInputs inputs;
    TPMulPDivResult result;
    std::string line;
  } cases[] = {
      {{1000, 0, 0}, {250, 2, 7.8125, 7.8125}, "1000,0,0,250,2,7.8125,7.8125\n"},
      {{0, 0, 0}, {128, 0, 0.0, -1.0}, "0,0,0,128,0,0,-1\n"},
      {{INT32_MIN, INT32_MAX, -1},
       {255, 13, -0.5, 0x1p-20},
       "-2147483648,2147483647,-1,255,13,-0.5,9.5367431640625E-7\n"},
      {{1, 0, 13}, {128, 13, 0x1p-20, 0.015625}, "1,0,13,128,13,9.5367431640625E-7,0.015625\n"},
  };
  for (const auto& c : cases) {
    // A fresh cache for each row keeps a text remembered from an earlier row from hiding a
    // formatting mistake.
    RealTextCache reals;
    // The text already present must survive, since the functions append to the caller's string.
    std::string out = "kept\n";
    AppendCsvResult(out, c.inputs, c.result, reals);
    EXPECT_EQ(out, "kept\n" + c.line);
  }
}

TEST(CsvErrorTest, FormatsInputsAndMessage) {
  std::string out;
  // A refused input gives five fields where a result has seven: the word "error" stands in the
  // PMul column and the message follows it. Unlike the JSON form, the message gets no full stop.
  AppendCsvError(out, {1, 0, 16377}, "Gleitkommaüberlauf");
  AppendCsvError(out, {0, 0, INT32_MIN}, "Ungültige Gleitkommaoperation");
  EXPECT_EQ(out,
            "1,0,16377,error,Gleitkommaüberlauf\n"
            "0,0,-2147483648,error,Ungültige Gleitkommaoperation\n");
}

TEST(JsonResultTest, FormatsTable) {
  // Each real appears twice on purpose. The number form reads back exactly, as in
  // 0.0019512176513671875, while the "text" member holds the rounded display form
  // 0.00195121765136719. They also differ for negative zero, -0.0 against "0", and in exponents,
  // e-07 against E-7.
  const struct {
    TInputs inputs;
    TPMulPDivResult result;
    std::string line;
  } cases[] = {
      {{1000, 0, 0},
       {250, 2, 7.8125, 7.8125},
       R"({"amax":1000,"pulsdiv":0,"rampdiv":0,"pair":true,"pmul":250,"pdiv":2,"pideal":7.8125,)"
       R"("pbest":7.8125,"text":{"pmul":"250","pdiv":"2","pideal":"7.8125","pbest":"7.8125"}})"},
      {{1023, 0, 12},
       {128, 0, 0.0019512176513671875, -1.0},
       R"({"amax":1023,"pulsdiv":0,"rampdiv":12,"pair":false,"pmul":128,"pdiv":0,)"
       R"("pideal":0.0019512176513671875,"pbest":-1,"text":{"pmul":"128","pdiv":"0",)"
       R"("pideal":"0.00195121765136719","pbest":"-1"}})"},
      {{INT32_MIN, INT32_MAX, -1},
       {255, 13, -0.0, 0x1p-20},
       R"({"amax":-2147483648,"pulsdiv":2147483647,"rampdiv":-1,"pair":true,"pmul":255,)"
       R"("pdiv":13,"pideal":-0.0,"pbest":9.5367431640625e-07,"text":{"pmul":"255",)"
       R"("pdiv":"13","pideal":"0","pbest":"9.5367431640625E-7"}})"},
  };
  for (const auto& c : cases) {
    RealTextCache reals;
    std::string out = "kept\n";
    AppendJsonResult(out, c.inputs, c.result, reals);
    // The expected lines are stored without a newline, so it is added here; the CSV rows carry
    // their own.
    EXPECT_EQ(out, "kept\n" + c.line + "\n");
  }
}

TEST(JsonErrorTest, GivesKindAndDisplayMessage) {
  std::string out;
  // The error objects are built directly and never thrown: the kind and message must come from the
  // exception itself, not from the inputs beside it.
  AppendJsonError(out, {1, 0, 16377}, EOverflow());
  AppendJsonError(out, {1, 0, INT32_MIN}, EZeroDivide());
  AppendJsonError(out, {0, 0, INT32_MIN}, EInvalidOp());
  EXPECT_EQ(out,
            R"({"amax":1,"pulsdiv":0,"rampdiv":16377,"error":{"kind":"overflow",)"
            R"("message":"Gleitkommaüberlauf."}})"
            "\n"
            R"({"amax":1,"pulsdiv":0,"rampdiv":-2147483648,"error":{"kind":"division_by_zero",)"
            R"("message":"Gleitkommadivision durch Null."}})"
            "\n"
            R"({"amax":0,"pulsdiv":0,"rampdiv":-2147483648,"error":{"kind":"invalid_operation",)"
            R"("message":"Ungültige Gleitkommaoperation."}})"
            "\n");
}

TEST(ReportTest, FormatsFourLines) {
  EXPECT_EQ(FormatReport({250, 2, 7.8125, 7.8125}),
            "PMul: 250\nPDiv: 2\nPIdeal: 7.8125\nPBest: 7.8125\n");
  // PBest -1 is printed like any other value; the report has no separate wording for a search
  // without a pair.
  EXPECT_EQ(FormatReport({128, 0, -0.01953125, -1.0}),
            "PMul: 128\nPDiv: 0\nPIdeal: -0.01953125\nPBest: -1\n");
  EXPECT_EQ(FormatReport({128, 13, 0x1p-20, 0.015625}),
            "PMul: 128\nPDiv: 13\nPIdeal: 9.5367431640625E-7\nPBest: 0.015625\n");
}

TEST(MathErrorTest, NamesTheProgramAndAppendsFullStop) {
  EXPECT_EQ(FormatMathError("Gleitkommadivision durch Null"),
            "qx917: Gleitkommadivision durch Null.\n");
}

// A memo that answers from the wrong slot would print a plausible but wrong number, so every
// answer is checked against the core over values that crowd the slots, revisited in a
// different order.
TEST(RealTextCacheTest, AlwaysAgreesWithRealToText) {
  std::vector<double> values = {0.0,
                                -0.0,
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN(),
                                1e15,
                                0.0001};
  // This gives 293 multiples of 7 times 34 shifts. Many values coincide, such as 14 and 7 · 2, so
  // repeats occur already in the first pass.
  for (int amax = 0; amax < 2048; amax += 7) {
    for (int shift = -20; shift <= 13; ++shift) values.push_back(std::ldexp(amax, shift));
  }
  for (int i = 1; i < 3000; ++i) values.push_back(-1.0 / i);

  // One cache serves both passes; creating it inside the loop would leave the second pass with
  // nothing remembered to check.
  RealTextCache reals;
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t k = 0; k < values.size(); ++k) {
      // The list has 12968 values, and the prime 7919 does not divide that, so the second pass
      // visits each index exactly once in a scattered order. A list length divisible by 7919 would
      // break this.
      const double v = pass == 0 ? values[k] : values[(k * 7919) % values.size()];
      // Comparing texts rather than doubles lets NaN take part, although it is unequal to itself.
      ASSERT_EQ(reals.Text(v), RealToText(v, U'.')) << v;
      std::string json;
      AppendJsonNumber(json, v);
      // 0.0 and -0.0 compare equal but need different JSON, "0" and "-0.0", so a cache that
      // matched its entries with == would fail here.
      ASSERT_EQ(reals.JsonNumber(v), json) << v;
    }
  }
}

}  // namespace
}  // namespace qx917::cli
