// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// What a key does to the command button, free of any toolkit's key codes.
#pragma once

#include <string_view>

namespace qx917::ui {

// The key, as far as the button tells keys apart.
enum class ButtonKey { Enter, Character, Other };

struct ButtonKeyPress {
  ButtonKey Key = ButtonKey::Other;
  char32_t Character = 0;  // ButtonKey::Character: the key's character, either case
  bool Shift = false;
  bool Ctrl = false;
  bool Alt = false;
  bool ButtonFocused = false;  // the button has the keyboard focus
};

enum class ButtonKeyAction {
  Click,    // run the button's command now; the focus stays where it is
  Swallow,  // the button takes the key and does nothing (no default button to fall back to)
  Pass,     // not the button's key
};

// The button with `caption` ('&' marks its access key, AccessKeyOf):
//  - Enter on the focused button clicks it with no Shift, Ctrl or Alt held, else does nothing;
//  - Alt (without Ctrl) + the access key, with or without Shift, clicks it from anywhere;
//  - the access key typed plainly (Shift allowed) on the focused button clicks it;
//  - everything else is not the button's.
// ClassifyButtonKey({.Key = ButtonKey::Character, .Character = U'c', .Alt = true},
//                   "&Calculate") == ButtonKeyAction::Click.
ButtonKeyAction ClassifyButtonKey(const ButtonKeyPress& press, std::string_view caption) noexcept;

}  // namespace qx917::ui
