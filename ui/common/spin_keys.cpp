// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/common/spin_keys.h"

#include "ui/common/spin_rules.h"

namespace qx917::ui {

// Sorts a key press into one action through a chain of early returns, so the order of the tests
// matters: the first match wins.
SpinKeyAction ClassifySpinKey(const SpinKeyPress& press, bool editorEnabled,
                              char32_t decimalSeparator) noexcept {
  if (press.Key == SpinKey::Up) return SpinKeyAction::StepUp;
  if (press.Key == SpinKey::Down) return SpinKeyAction::StepDown;
  if (press.Alt && !press.Ctrl) return SpinKeyAction::PassToWindow;
  // Tested before the empty check below, because a shortcut that types no characters would
  // otherwise reach the disabled editor.
  if (!editorEnabled && (press.Paste || press.Cut)) return SpinKeyAction::Refuse;
  if (press.Typed.empty()) return SpinKeyAction::PassToEditor;
  if (!editorEnabled) return SpinKeyAction::Refuse;
  for (const char32_t ch : press.Typed) {
    if (!IsAcceptedTypedCharacter(ch, decimalSeparator)) return SpinKeyAction::Refuse;
  }
  return SpinKeyAction::PassToEditor;
}

}  // namespace qx917::ui
