// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The command button's keys.
#include "ui/common/button_keys.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace qx917::ui {
namespace {

// Gives ClassifyButtonKey a key press and a caption and checks whether the press clicks the
// button, is swallowed or is passed on. The table keeps the caption at "&Calculate", so its access
// letter is C, and varies key, modifiers and focus. The last test holds Alt down and varies the
// caption instead.
struct ButtonCase {
  const char* what;
  ButtonKeyPress press;
  ButtonKeyAction expected;
};

// Failures show the description instead of the raw bytes of the case.
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.what; }

class ButtonKeyTest : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonKeyTest, OfCalculate) {
  EXPECT_EQ(ClassifyButtonKey(GetParam().press, "&Calculate"), GetParam().expected);
}

constexpr ButtonKey kEnter = ButtonKey::Enter;
constexpr ButtonKey kChar = ButtonKey::Character;
using enum ButtonKeyAction;

// Enter counts only on the button: plain it clicks, with Shift or Ctrl it is swallowed. The letter
// matches in either case and needs the button's focus or Alt. Ctrl makes the letter pass even
// together with Alt, because AltGr arrives as Ctrl+Alt and types a character.
INSTANTIATE_TEST_SUITE_P(
    Keys, ButtonKeyTest,
    ::testing::ValuesIn(std::vector<ButtonCase>{
        {"Enter on the button", {.Key = kEnter, .ButtonFocused = true}, Click},
        {"Shift+Enter on the button",
         {.Key = kEnter, .Shift = true, .ButtonFocused = true},
         Swallow},
        {"Ctrl+Enter on the button", {.Key = kEnter, .Ctrl = true, .ButtonFocused = true}, Swallow},
        {"Enter elsewhere", {.Key = kEnter}, Pass},
        {"c on the button", {.Key = kChar, .Character = U'c', .ButtonFocused = true}, Click},
        {"C (Shift) on the button",
         {.Key = kChar, .Character = U'C', .Shift = true, .ButtonFocused = true},
         Click},
        {"c elsewhere (a spin field filters it)", {.Key = kChar, .Character = U'c'}, Pass},
        {"Alt+c anywhere", {.Key = kChar, .Character = U'c', .Alt = true}, Click},
        {"Alt+Shift+C anywhere",
         {.Key = kChar, .Character = U'C', .Shift = true, .Alt = true},
         Click},
        {"Alt+c on the button",
         {.Key = kChar, .Character = U'c', .Alt = true, .ButtonFocused = true},
         Click},
        {"AltGr (Ctrl+Alt)+c", {.Key = kChar, .Character = U'c', .Ctrl = true, .Alt = true}, Pass},
        {"Ctrl+c on the button",
         {.Key = kChar, .Character = U'c', .Ctrl = true, .ButtonFocused = true},
         Pass},
        {"another letter on the button",
         {.Key = kChar, .Character = U'a', .ButtonFocused = true},
         Pass},
        {"Alt+another letter", {.Key = kChar, .Character = U'x', .Alt = true}, Pass},
        {"another key on the button", {.Key = ButtonKey::Other, .ButtonFocused = true}, Pass},
    }));

TEST(ButtonKeys, FollowTheCaptionsAccessKey) {
  const ButtonKeyPress altX{.Key = ButtonKey::Character, .Character = U'x', .Alt = true};
  EXPECT_EQ(ClassifyButtonKey(altX, "E&xit"), ButtonKeyAction::Click);
  // Without an ampersand the caption has no access letter, so its own x does nothing.
  EXPECT_EQ(ClassifyButtonKey(altX, "Exit"), ButtonKeyAction::Pass);
  const ButtonKeyPress altAmp{.Key = ButtonKey::Character, .Character = U'&', .Alt = true};
  // A doubled ampersand stands for a literal one, so neither '&' nor the B after it becomes the
  // access key.
  EXPECT_EQ(ClassifyButtonKey(altAmp, "A&&B"), ButtonKeyAction::Pass);
}

}  // namespace
}  // namespace qx917::ui
