// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// A browser's keyboard event in the shared rules' terms: the page hands over the event's `key`,
// `code` and modifier flags as they are, and every decision about them is made here.
#pragma once

#include <string>

#include "ui/common/button_keys.h"
#include "ui/common/copy_commands.h"
#include "ui/common/spin_keys.h"

namespace qx917::web {

// KeyboardEvent's fields: Key as `key` ("a", "Enter", "ArrowUp"), Code as `code` ("KeyA").
struct BrowserKey {
  std::string Key;
  std::string Code;
  bool Shift = false;
  bool Ctrl = false;
  bool Alt = false;
  bool Meta = false;  // the Command key on a Mac
};

// The characters the key types into a text field, as a desktop toolkit would report them:
// Enter "\r", Backspace "\b", Tab "\t", Escape "\x1b", Ctrl+letter its control code, a
// printable key its character; nothing for Alt combinations, Delete and navigation keys.
// TypedCharacters({.Key = "5"}) == U"5"; TypedCharacters({.Key = "Enter"}) == U"\r".
std::u32string TypedCharacters(const BrowserKey& key);

// The spin field's view of the key; `typed` holds the characters Typed refers to.
ui::SpinKeyPress SpinKeyPressOf(const BrowserKey& key, std::u32string& typed);

// The button's view of the key. Character keys are told by the letter printed on them (`code`)
// when Alt or Ctrl is held, where the layout may type something else (Alt+C is "ç" on a Mac).
ui::ButtonKeyPress ButtonKeyPressOf(const BrowserKey& key, bool buttonFocused);

// The key as a chord of the window (Command counts as Ctrl); Key 0 when it is no letter.
ui::KeyChord ChordOf(const BrowserKey& key);

// True when the key moves the focus on: Tab, backwards with Shift.
bool IsTab(const BrowserKey& key);

}  // namespace qx917::web
