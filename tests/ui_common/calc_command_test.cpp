// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The command's body: three values to four texts, or an error before any text; on a window's
// fields, what it reads and writes in which order.
#include "ui/common/calc_command.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "calc/math_errors.h"
#include "tests/ui_common/fake_form.h"

namespace qx917::ui {
namespace {

// Runs the calculation at two levels. CalcResultTexts takes three numbers and a separator and
// returns four texts or throws. CalcIntoForm does the same on a form's fields, where FakeForm logs
// each access, so the order of reads and writes can be compared as a list of strings.
struct CommandCase {
  std::int32_t AMax, Pulsdiv, Rampdiv;
  char32_t separator;
  TResultTexts texts;
};

void PrintTo(const CommandCase& c, std::ostream* os) {
  *os << c.AMax << "," << c.Pulsdiv << "," << c.Rampdiv << " -> " << c.texts.PMul << " "
      << c.texts.PDiv << " " << c.texts.PIdeal << " " << c.texts.PBest;
}

class CalcResultTextsTest : public ::testing::TestWithParam<CommandCase> {};

// Compares text by text, so a failure names the one that differs.
TEST_P(CalcResultTextsTest, GivesTheFourTextsInOrder) {
  const CommandCase& c = GetParam();
  const TResultTexts texts = CalcResultTexts(c.AMax, c.Pulsdiv, c.Rampdiv, c.separator);
  EXPECT_EQ(texts.PMul, c.texts.PMul);
  EXPECT_EQ(texts.PDiv, c.texts.PDiv);
  EXPECT_EQ(texts.PIdeal, c.texts.PIdeal);
  EXPECT_EQ(texts.PBest, c.texts.PBest);
}

// With Pulsdiv 0, PIdeal in these rows is AMax / (128 * 2^Rampdiv): 1000 / 128 = 7.8125, and 1 /
// 2^20 = 9.5367431640625E-7. The values are exact binary fractions, so the texts need no rounding.
// PBest "-1" comes with PMul 128 and PDiv 0.
INSTANTIATE_TEST_SUITE_P(
    Inputs, CalcResultTextsTest,
    ::testing::ValuesIn(std::vector<CommandCase>{
        {0, 0, 0, U'.', {"128", "0", "0", "-1"}},  // start, then Calculate
        {1000, 0, 0, U'.', {"250", "2", "7.8125", "7.8125"}},
        {1000, 0, 0, U',', {"250", "2", "7,8125", "7,8125"}},  // the separator reaches both reals
        {2047, 0, 0, U'.', {"255", "1", "15.9921875", "15.9375"}},  // 5000 clamped on leaving
        {5000, 0, 0, U'.', {"128", "0", "39.0625", "-1"}},          // 5000 by Alt+C
        {1, 0, 13, U',', {"128", "0", "9,5367431640625E-7", "-1"}},
    }));

TEST(CalcResultTexts, ErrorsLeaveAsTheSearchRaisesThem) {
  EXPECT_THROW(CalcResultTexts(1, 0, 16377, U'.'), EOverflow);
  // This row and the next differ only in AMax: 1 raises EZeroDivide and 0 raises EInvalidOp, as a
  // nonzero number over zero and zero over zero do in IEEE arithmetic.
  EXPECT_THROW(CalcResultTexts(1, 0, INT32_MIN, U'.'), EZeroDivide);
  EXPECT_THROW(CalcResultTexts(0, 0, INT32_MIN, U'.'), EInvalidOp);
  EXPECT_THROW(CalcResultTexts(1, 1030, 0, U'.'), EInvalidOp);
}

using enum FormMainComponent;

TEST(CalcIntoForm, ReadsRampdivPulsdivAMaxThenWritesPMulPDivPIdealPBest) {
  testing::FakeForm form;
  // All three inputs must be set, since FakeForm::Value looks them up with at(), which throws for
  // a missing one.
  form.values = {{EditAMax, 1000}, {EditPulsdiv, 0}, {EditRampdiv, 1}};
  CalcIntoForm(form, U',');
  // Comparing the whole log also rules out extra accesses. Here PIdeal is 1000 / 256 = 3.90625,
  // and the comma shows that the separator reaches the fields.
  EXPECT_EQ(form.calls, (std::vector<std::string>{
                            "Value EditRampdiv",
                            "Value EditPulsdiv",
                            "Value EditAMax",
                            "SetText StaticPMul 250",
                            "SetText StaticPDiv 3",
                            "SetText StaticQIdeal 3,90625",
                            "SetText StaticQBest 3,90625",
                        }));
}

TEST(CalcIntoForm, AnErrorLeavesEveryResultFieldAsItWas) {
  testing::FakeForm form;
  form.values = {{EditAMax, 1}, {EditPulsdiv, 0}, {EditRampdiv, 16377}};
  EXPECT_THROW(CalcIntoForm(form, U'.'), EOverflow);
  // All three reads come before the failure and no SetText follows, so old results are never mixed
  // with new ones.
  EXPECT_EQ(form.calls,
            (std::vector<std::string>{"Value EditRampdiv", "Value EditPulsdiv", "Value EditAMax"}));
}

}  // namespace
}  // namespace qx917::ui
