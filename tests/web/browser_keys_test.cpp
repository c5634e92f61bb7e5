// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/web/browser_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qx917::web::BrowserKey;

// Checks how a key event as a browser reports it, with its key name, physical code and modifiers,
// is turned into what the shared window rules work with. The parameterized Typed suite compares
// the characters a key types; the tests after it cover the presses for spin fields and the button,
// the copy chord and the Tab check. The tests share no state, so their order does not matter.
struct TypedCase {
  const char* name;
  BrowserKey key;
  std::u32string typed;
};

// GoogleTest finds PrintTo by argument-dependent lookup and shows the row's name for a failed
// case, where the generated test name holds just an index.
void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

class Typed : public testing::TestWithParam<TypedCase> {};

TEST_P(Typed, AsADesktopToolkitReportsIt) {
  EXPECT_EQ(qx917::web::TypedCharacters(GetParam().key), GetParam().typed);
}

// Named keys give a control character or nothing, and non-ASCII text arrives as UTF-8 but leaves
// as one scalar value. Ctrl with a letter gives the letter's low five bits: "v" is 0x76, so 0x16
// is expected. Ctrl with a digit gives nothing. Ctrl and Alt together stand for AltGr, so the "@"
// is kept, while Alt alone or Meta alone types nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, Typed,
    testing::Values(
        TypedCase{"digit", {.Key = "5", .Code = "Digit5"}, U"5"},
        TypedCase{"shifted_letter", {.Key = "C", .Code = "KeyC", .Shift = true}, U"C"},
        TypedCase{"non_ascii", {.Key = "\xC3\xA4", .Code = "Quote"}, U"\u00E4"},
        TypedCase{"astral", {.Key = "\xF0\x9D\x9F\x8E", .Code = ""}, U"\U0001D7CE"},
        TypedCase{"enter", {.Key = "Enter", .Code = "NumpadEnter"}, U"\r"},
        TypedCase{"backspace", {.Key = "Backspace", .Code = "Backspace"}, U"\b"},
        TypedCase{"escape", {.Key = "Escape", .Code = "Escape"}, U"\x1b"},
        TypedCase{"tab", {.Key = "Tab", .Code = "Tab"}, U"\t"},
        TypedCase{"ctrl_letter", {.Key = "a", .Code = "KeyA", .Ctrl = true}, U"\x01"},
        TypedCase{"ctrl_v_on_azerty", {.Key = "v", .Code = "KeyV", .Ctrl = true}, U"\x16"},
        TypedCase{"ctrl_digit", {.Key = "1", .Code = "Digit1", .Ctrl = true}, U""},
        TypedCase{"alt_letter", {.Key = "c", .Code = "KeyC", .Alt = true}, U""},
        TypedCase{"altgr", {.Key = "@", .Code = "KeyQ", .Ctrl = true, .Alt = true}, U"@"},
        TypedCase{"command_letter", {.Key = "v", .Code = "KeyV", .Meta = true}, U""},
        TypedCase{"delete", {.Key = "Delete", .Code = "Delete"}, U""},
        TypedCase{"arrow", {.Key = "ArrowLeft", .Code = "ArrowLeft"}, U""},
        TypedCase{"dead_key", {.Key = "Dead", .Code = "BracketLeft"}, U""},
        TypedCase{"page_up", {.Key = "PageUp", .Code = "PageUp"}, U""}));

TEST(SpinKeyPressOf, StepsPastesAndCuts) {
  std::u32string typed;
  using qx917::web::SpinKeyPressOf;
  EXPECT_EQ(SpinKeyPressOf({.Key = "ArrowUp", .Code = "ArrowUp"}, typed).Key,
            qx917::ui::SpinKey::Up);
  EXPECT_EQ(SpinKeyPressOf({.Key = "ArrowDown", .Code = "ArrowDown"}, typed).Key,
            qx917::ui::SpinKey::Down);
  EXPECT_EQ(SpinKeyPressOf({.Key = "PageUp", .Code = "PageUp"}, typed).Key,
            qx917::ui::SpinKey::Other);
  EXPECT_TRUE(SpinKeyPressOf({.Key = "v", .Code = "KeyV", .Ctrl = true}, typed).Paste);
  EXPECT_TRUE(SpinKeyPressOf({.Key = "v", .Code = "KeyV", .Meta = true}, typed).Paste);
  EXPECT_TRUE(SpinKeyPressOf({.Key = "Insert", .Code = "Insert", .Shift = true}, typed).Paste);
  EXPECT_TRUE(SpinKeyPressOf({.Key = "x", .Code = "KeyX", .Ctrl = true}, typed).Cut);
  EXPECT_TRUE(SpinKeyPressOf({.Key = "Delete", .Code = "Delete", .Shift = true}, typed).Cut);
  // The same key as above without a modifier: the letter alone must not count as a paste.
  EXPECT_FALSE(SpinKeyPressOf({.Key = "v", .Code = "KeyV"}, typed).Paste);
  const auto press = SpinKeyPressOf({.Key = "7", .Code = "Digit7"}, typed);
  EXPECT_EQ(press.Typed, U"7");
}

TEST(ButtonKeyPressOf, TheLetterOnTheKeyWithAltOrCtrl) {
  using qx917::ui::ButtonKey;
  using qx917::web::ButtonKeyPressOf;
  // Alt+C types "ç" on a Mac; the key is still C.
  const auto macAlt = ButtonKeyPressOf({.Key = "\xC3\xA7", .Code = "KeyC", .Alt = true}, false);
  EXPECT_EQ(macAlt.Key, ButtonKey::Character);
  // The letter comes from the code "KeyC", not from the two-byte key text; without a modifier, as
  // in `plain`, the key text's own case is kept. ClassifyButtonKey folds case, so either form can
  // match an access key.
  EXPECT_EQ(macAlt.Character, U'C');
  EXPECT_TRUE(macAlt.Alt);
  const auto plain = ButtonKeyPressOf({.Key = "c", .Code = "KeyC"}, true);
  EXPECT_EQ(plain.Character, U'c');
  EXPECT_TRUE(plain.ButtonFocused);
  const auto enter = ButtonKeyPressOf({.Key = "Enter", .Code = "Enter", .Shift = true}, true);
  EXPECT_EQ(enter.Key, ButtonKey::Enter);
  EXPECT_TRUE(enter.Shift);
  // "F5" is a key name and not typed text, so it must not be read as the letter F.
  EXPECT_EQ(ButtonKeyPressOf({.Key = "F5", .Code = "F5"}, true).Key, ButtonKey::Other);
}

TEST(ChordOf, CopyAllFromAnyLayout) {
  using qx917::web::ChordOf;
  EXPECT_TRUE(qx917::ui::IsChord(ChordOf({.Key = "C", .Code = "KeyC", .Shift = true, .Ctrl = true}),
                                 qx917::ui::kCopyAllKey));
  EXPECT_TRUE(qx917::ui::IsChord(ChordOf({.Key = "c", .Code = "KeyC", .Shift = true, .Meta = true}),
                                 qx917::ui::kCopyAllKey));
  EXPECT_FALSE(qx917::ui::IsChord(ChordOf({.Key = "c", .Code = "KeyC", .Ctrl = true}),
                                  qx917::ui::kCopyAllKey));
  EXPECT_EQ(ChordOf({.Key = "1", .Code = "Digit1", .Ctrl = true}).Key, 0);
}

TEST(IsTab, PlainOrShiftedTabOnly) {
  using qx917::web::IsTab;
  EXPECT_TRUE(IsTab({.Key = "Tab", .Code = "Tab"}));
  EXPECT_TRUE(IsTab({.Key = "Tab", .Code = "Tab", .Shift = true}));
  // Ctrl+Tab and Alt+Tab commonly switch browser tabs and windows, so they do not count as Tab
  // here.
  EXPECT_FALSE(IsTab({.Key = "Tab", .Code = "Tab", .Ctrl = true}));
  EXPECT_FALSE(IsTab({.Key = "Tab", .Code = "Tab", .Alt = true}));
}

}  // namespace
