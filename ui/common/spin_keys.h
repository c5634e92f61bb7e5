// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// What a key press does in a spin field, free of any toolkit's key codes.
#pragma once

#include <string_view>

namespace qx917::ui {

// The key, as far as the spin field tells keys apart.
enum class SpinKey { Up, Down, Other };

struct SpinKeyPress {
  SpinKey Key = SpinKey::Other;
  bool Alt = false;
  bool Ctrl = false;
  bool Paste = false;  // the platform's paste shortcut
  bool Cut = false;    // the platform's cut shortcut
  // The characters the press types, as the platform delivers them (empty for navigation keys).
  std::u32string_view Typed;
};

enum class SpinKeyAction {
  StepUp,
  StepDown,
  Refuse,        // beep, change nothing
  PassToEditor,  // the edit control handles it as usual
  PassToWindow,  // an access key of the window (Alt without Ctrl): never text
};

// Up and Down step (Page keys and the wheel do not); Alt combinations go to the window; with
// EditorEnabled off typing, pasting and cutting are refused; a typed character outside the
// filter (IsAcceptedTypedCharacter) is refused; everything else goes to the editor.
SpinKeyAction ClassifySpinKey(const SpinKeyPress& press, bool editorEnabled,
                              char32_t decimalSeparator) noexcept;

}  // namespace qx917::ui
