// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/qt/typed_keys.h"

#include <QKeyEvent>

namespace qx917::qt {

std::u32string TypedCharacters(const QKeyEvent& event) {
  const Qt::KeyboardModifiers mods = event.modifiers();
  const bool ctrl = mods.testFlag(Qt::ControlModifier);
  const bool alt = mods.testFlag(Qt::AltModifier);
  const int key = event.key();

  // Ctrl+Alt is AltGr on Windows keyboards and types the composed character.
  if (alt && !ctrl) return {};  // a menu or access key, not text
  if (ctrl && !alt) {
    // Ctrl+letter types the letter's control code; Qt reports the plain letter on some platforms.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
      return std::u32string(1, static_cast<char32_t>(key - Qt::Key_A + 1));
    return {};
  }
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return U"\r";
    case Qt::Key_Backspace:
      return U"\b";
    case Qt::Key_Escape:
      return U"\x1b";
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return U"\t";
    case Qt::Key_Delete:  // X11 reports DEL as text, but it is an editing key
      return {};
    default:
      break;
  }
  std::u32string typed;
  for (const char32_t ch : event.text().toUcs4()) {
    if (ch == 0x7F) continue;
    typed.push_back(ch);
  }
  return typed;
}

}  // namespace qx917::qt
