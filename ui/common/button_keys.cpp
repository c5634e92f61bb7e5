// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/common/button_keys.h"

#include "ui/common/form_layout.h"

namespace qx917::ui {
namespace {

// Decides whether a key press clicks the button, is swallowed or is passed on, with UpperAscii
// folding the typed character so that it can match the caption's access key.
constexpr char32_t UpperAscii(char32_t c) noexcept { return c >= U'a' && c <= U'z' ? c - 0x20 : c; }

}  // namespace

ButtonKeyAction ClassifyButtonKey(const ButtonKeyPress& press, std::string_view caption) noexcept {
  switch (press.Key) {
    case ButtonKey::Enter:
      if (!press.ButtonFocused) return ButtonKeyAction::Pass;
      return press.Shift || press.Ctrl || press.Alt ? ButtonKeyAction::Swallow
                                                    : ButtonKeyAction::Click;
    case ButtonKey::Character: {
      const std::optional<char> accessKey = AccessKeyOf(caption);
      if (!accessKey || UpperAscii(press.Character) != static_cast<char32_t>(*accessKey)) {
        return ButtonKeyAction::Pass;
      }
      // Past this point the character matches the access key. With Ctrl held neither test
      // succeeds, so Ctrl+Alt, which is how AltGr can arrive, does not click.
      if (press.Alt && !press.Ctrl) return ButtonKeyAction::Click;
      if (!press.Alt && !press.Ctrl && press.ButtonFocused) return ButtonKeyAction::Click;
      return ButtonKeyAction::Pass;
    }
    case ButtonKey::Other:
      break;
  }
  return ButtonKeyAction::Pass;
}

}  // namespace qx917::ui
