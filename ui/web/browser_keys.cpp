// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/web/browser_keys.h"

#include <optional>
#include <string>
#include <string_view>

#include "ui/web/utf.h"

namespace qx917::web {
namespace {

// The one Unicode scalar value a UTF-8 text holds, or nullopt (empty, longer, malformed).
std::optional<char32_t> SingleCharacter(std::string_view utf8) {
  // A key name such as "Enter" decodes to five scalars and gives nullopt; "5" decodes to one and
  // passes.
  const std::optional<std::u32string> scalars = Utf32Of(utf8);
  if (!scalars || scalars->size() != 1) return std::nullopt;
  return scalars->front();
}

// The letter of a `code` such as "KeyC", upper case, or 0.
char LetterOfCode(std::string_view code) {
  // The length test comes first, so reading code[3] stays in range. "Digit1" and "Numpad5" fail it
  // and give 0.
  if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z') {
    return code[3];
  }
  return 0;
}

// `letter` must be upper case, as LetterOfCode returns it. Shift is not looked at, so Ctrl+Shift+V
// matches 'V' too.
bool IsShortcut(const BrowserKey& key, char letter) {
  return (key.Ctrl || key.Meta) && !key.Alt && LetterOfCode(key.Code) == letter;
}

}  // namespace

std::u32string TypedCharacters(const BrowserKey& key) {
  // Ctrl+Alt is AltGr on Windows keyboards and types the composed character.
  if (key.Alt && !key.Ctrl) return {};
  if (key.Meta) return {};
  // This branch returns before the named keys below, so Ctrl+Enter types nothing. Ctrl+V gives 'V'
  // - 'A' + 1 = 22, the control code 0x16.
  if (key.Ctrl && !key.Alt) {
    const char letter = LetterOfCode(key.Code);
    if (letter != 0) return std::u32string(1, static_cast<char32_t>(letter - 'A' + 1));
    return {};
  }
  // These four have names of several letters, so SingleCharacter would drop them; they must be
  // matched before it.
  if (key.Key == "Enter") return U"\r";
  if (key.Key == "Backspace") return U"\b";
  if (key.Key == "Escape") return U"\x1b";
  if (key.Key == "Tab") return U"\t";
  // Named keys ("ArrowLeft", "Delete", "Dead") type nothing; a printable key is one character.
  const std::optional<char32_t> ch = SingleCharacter(key.Key);
  if (!ch || *ch == 0x7F) return {};
  return std::u32string(1, *ch);
}

// The caller owns `typed` and must keep it alive and unchanged for as long as it uses the result's
// Typed.
ui::SpinKeyPress SpinKeyPressOf(const BrowserKey& key, std::u32string& typed) {
  typed = TypedCharacters(key);
  ui::SpinKeyPress press;
  press.Key = key.Key == "ArrowUp"     ? ui::SpinKey::Up
              : key.Key == "ArrowDown" ? ui::SpinKey::Down
                                       : ui::SpinKey::Other;
  press.Alt = key.Alt;
  press.Ctrl = key.Ctrl || key.Meta;
  // Paste and Cut are set independently of Typed: Ctrl+V also carries 0x16 there, while Command+V
  // carries no characters.
  press.Paste = IsShortcut(key, 'V') || (key.Shift && !key.Ctrl && key.Key == "Insert");
  press.Cut = IsShortcut(key, 'X') || (key.Shift && !key.Ctrl && key.Key == "Delete");
  press.Typed = typed;
  return press;
}

ui::ButtonKeyPress ButtonKeyPressOf(const BrowserKey& key, bool buttonFocused) {
  ui::ButtonKeyPress press;
  press.Shift = key.Shift;
  press.Ctrl = key.Ctrl || key.Meta;
  press.Alt = key.Alt;
  press.ButtonFocused = buttonFocused;
  if (key.Key == "Enter") {
    press.Key = ui::ButtonKey::Enter;
    return press;
  }
  const char letter = LetterOfCode(key.Code);
  // Ctrl already includes Command here. The letter is upper case whatever Shift says, whereas the
  // fallback below keeps the case of `key`, so a plain "c" stays 'c'.
  if ((press.Alt || press.Ctrl) && letter != 0) {
    press.Key = ui::ButtonKey::Character;
    press.Character = static_cast<char32_t>(letter);
    return press;
  }
  // Alt+5 arrives here as well, since its code names no letter. A named key such as "ArrowLeft"
  // matches nothing and leaves press.Key at its default.
  if (const std::optional<char32_t> ch = SingleCharacter(key.Key)) {
    press.Key = ui::ButtonKey::Character;
    press.Character = *ch;
  }
  return press;
}

// No modifier is required: a plain C gives Key 'C' with every flag false, so whoever matches the
// chord has to compare the flags too.
ui::KeyChord ChordOf(const BrowserKey& key) {
  return {.Key = LetterOfCode(key.Code),
          .Ctrl = key.Ctrl || key.Meta,
          .Shift = key.Shift,
          .Alt = key.Alt};
}

bool IsTab(const BrowserKey& key) { return key.Key == "Tab" && !key.Ctrl && !key.Alt && !key.Meta; }

}  // namespace qx917::web
