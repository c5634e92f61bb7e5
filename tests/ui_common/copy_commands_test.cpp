// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// What the result fields' copy commands copy, their menu and their key.
#include "ui/common/copy_commands.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/ui_common/fake_form.h"

namespace qx917::ui {
namespace {

using enum FormMainComponent;

// Follows result texts from the fields to the clipboard string. ShownResults collects the four
// texts of a form, and CopiedText picks one of them or joins all four, depending on the command.
// The later tests cover how the user reaches these commands: the key chord that IsChord
// recognises, and the menu items with their texts and access letters.
const TResultTexts kShown{"250", "2", "7.8125", "7.8125"};
// As a window with ',' shows them: copied as shown, not as the command-line tool writes them.
const TResultTexts kShownWithComma{"255", "1", "15,9921875", "15,9375"};

// An empty field stands for a command given by the key, where no field was clicked. lineBreak is a
// parameter so that both "\n" and "\r\n" can be checked on one platform.
struct CopyCase {
  const char* what;
  CopyCommand command;
  std::optional<FormMainComponent> field;
  TResultTexts shown;
  std::string lineBreak;
  std::string copied;
};

// Names the case in failures by its description.
void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.what; }

class CopiedTextTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopiedTextTest, IsWhatTheFieldsShow) {
  const CopyCase& c = GetParam();
  EXPECT_EQ(CopiedText(c.command, c.field, c.shown, c.lineBreak), c.copied);
}

// Copy returns the bare text of its field; the "\r\n" row shows that no line break is added. Copy
// all gives the same four lines whichever field is named, or none, and ends every line with the
// break, the last one included. An empty field text copies as an empty string, not as an error.
INSTANTIATE_TEST_SUITE_P(
    Commands, CopiedTextTest,
    ::testing::ValuesIn(std::vector<CopyCase>{
        {"Copy on PMul", CopyCommand::Copy, StaticPMul, kShown, "\n", "250"},
        {"Copy on PDiv", CopyCommand::Copy, StaticPDiv, kShown, "\n", "2"},
        {"Copy on PIdeal", CopyCommand::Copy, StaticQIdeal, kShownWithComma, "\n", "15,9921875"},
        {"Copy on PBest", CopyCommand::Copy, StaticQBest, kShownWithComma, "\r\n", "15,9375"},
        {"Copy all on PMul", CopyCommand::CopyAll, StaticPMul, kShown, "\n",
         "PMul: 250\nPDiv: 2\nPIdeal: 7.8125\nPBest: 7.8125\n"},
        {"Copy all by the key", CopyCommand::CopyAll, std::nullopt, kShown, "\n",
         "PMul: 250\nPDiv: 2\nPIdeal: 7.8125\nPBest: 7.8125\n"},
        {"Copy all with Windows line breaks", CopyCommand::CopyAll, StaticQBest, kShown, "\r\n",
         "PMul: 250\r\nPDiv: 2\r\nPIdeal: 7.8125\r\nPBest: 7.8125\r\n"},
        {"Copy all with ','", CopyCommand::CopyAll, StaticPDiv, kShownWithComma, "\n",
         "PMul: 255\nPDiv: 1\nPIdeal: 15,9921875\nPBest: 15,9375\n"},
        {"Copy all before any calculation",
         CopyCommand::CopyAll,
         StaticQIdeal,
         {"0", "0", "0", "0"},
         "\n",
         "PMul: 0\nPDiv: 0\nPIdeal: 0\nPBest: 0\n"},
        {"Copy of a text set from outside, whatever it holds",
         CopyCommand::Copy,
         StaticQIdeal,
         {"128", "0", "", "x\ty"},
         "\n",
         ""},
    }));

// The fields show what the command wrote; copying them all gives the tool's report.
TEST(CopiedText, CopyAllOfTheCommandsTextsIsTheToolsReport) {
  // Takes real results instead of typed-in texts, so a change in how ResultTexts formats numbers
  // shows up here too.
  const TPMulPDivResult result = CalcPMulPDiv(1000, 0, 0);
  EXPECT_EQ(CopiedText(CopyCommand::CopyAll, StaticPMul, ResultTexts(result, U'.'), "\n"),
            "PMul: 250\nPDiv: 2\nPIdeal: 7.8125\nPBest: 7.8125\n");
}

// The Q-named fields hold PIdeal and PBest.
TEST(ShownResults, TheFourResultFieldsAsShown) {
  testing::FakeForm form;
  // Only the four result fields have texts; reading another one would throw from the at() in
  // FakeForm::Text.
  form.texts = {{StaticPMul, "255"},
                {StaticPDiv, "1"},
                {StaticQIdeal, "15,9921875"},
                {StaticQBest, "15,9375"}};
  EXPECT_EQ(ShownResults(form), kShownWithComma);
}

TEST(CopiedText, CopyNeedsAResultField) {
  // No field at all, an input field, the button and a label. The label throws even though it names
  // a result field, so a label doesn't stand in for its field.
  for (const std::optional<FormMainComponent> field :
       {std::optional<FormMainComponent>{}, std::optional{EditAMax}, std::optional{BtnCalc},
        std::optional{LblPMul}}) {
    EXPECT_THROW(CopiedText(CopyCommand::Copy, field, kShown, "\n"), std::invalid_argument);
  }
}

// The letter matches in either case, but the modifiers must match exactly: a missing Ctrl or Shift
// fails, and so does an added Alt.
TEST(IsChord, CopyAllIsCtrlShiftCAndNothingNear) {
  struct Case {
    const char* what;
    KeyChord pressed;
    bool matches;
  };
  for (const Case& c : {
           Case{"Ctrl+Shift+C", {.Key = 'C', .Ctrl = true, .Shift = true}, true},
           Case{"Ctrl+Shift+c (Caps Lock)", {.Key = 'c', .Ctrl = true, .Shift = true}, true},
           Case{"Ctrl+C, the spin field's copy", {.Key = 'C', .Ctrl = true}, false},
           Case{"Shift+C, a typed letter", {.Key = 'C', .Shift = true}, false},
           Case{"Ctrl+Alt+Shift+C (AltGr)",
                {.Key = 'C', .Ctrl = true, .Shift = true, .Alt = true},
                false},
           Case{"Alt+Shift+C, the button's access key",
                {.Key = 'C', .Shift = true, .Alt = true},
                false},
           Case{"Ctrl+Shift+V", {.Key = 'V', .Ctrl = true, .Shift = true}, false},
       }) {
    EXPECT_EQ(IsChord(c.pressed, kCopyAllKey), c.matches) << c.what;
  }
}

TEST(ResultFieldMenu, ItemsAndTheirTexts) {
  // ASSERT ends the test on a wrong size, before the items are indexed.
  ASSERT_EQ(kResultFieldMenu.size(), 2u);
  EXPECT_EQ(kResultFieldMenu[0].Command, CopyCommand::Copy);
  EXPECT_EQ(MenuItemText(kResultFieldMenu[0]), "&Copy");
  EXPECT_EQ(kResultFieldMenu[1].Command, CopyCommand::CopyAll);
  // A tab separates the caption from the chord text; the Copy item above has neither.
  EXPECT_EQ(MenuItemText(kResultFieldMenu[1]), "Copy &all\tCtrl+Shift+C");
  // Each item can be chosen by its own letter.
  EXPECT_EQ(AccessKeyOf(kResultFieldMenu[0].Text), 'C');
  // The access letter comes back in upper case, although the caption has a small a.
  EXPECT_EQ(AccessKeyOf(kResultFieldMenu[1].Text), 'A');
}

TEST(ChordText, ModifiersInTheUsualOrder) {
  EXPECT_EQ(ChordText({.Key = 'C', .Ctrl = true, .Shift = true}), "Ctrl+Shift+C");
  // Pins the order Ctrl, Shift, Alt with all three set.
  EXPECT_EQ(ChordText({.Key = 'X', .Ctrl = true, .Shift = true, .Alt = true}), "Ctrl+Shift+Alt+X");
  // Without modifiers there is no leading '+'.
  EXPECT_EQ(ChordText({.Key = 'A'}), "A");
}

}  // namespace
}  // namespace qx917::ui
