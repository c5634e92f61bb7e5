// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// How results leave the window: the result fields take no focus and no selection, so each has a
// context menu with "&Copy" and "Copy &all", and Ctrl+Shift+C copies all from anywhere in the
// window. What each command copies is decided here; a front end shows the menu, routes the key
// and puts the text on its clipboard.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "calc/result_texts.h"
#include "ui/common/form_fields.h"
#include "ui/common/form_layout.h"

namespace qx917::ui {

enum class CopyCommand {
  Copy,     // the text of the result field the menu belongs to
  CopyAll,  // the four results as labelled lines
};

// A key with its modifiers: Key is an upper-case ASCII letter.
struct KeyChord {
  char Key = 0;
  bool Ctrl = false;
  bool Shift = false;
  bool Alt = false;
  friend constexpr bool operator==(const KeyChord&, const KeyChord&) = default;
};

// Copy all from anywhere in the window, the spin fields included (their own Ctrl+C stays).
inline constexpr KeyChord kCopyAllKey{.Key = 'C', .Ctrl = true, .Shift = true};

// True when a press of `pressed.Key` (either case) with exactly those modifiers is `chord`.
// AltGr, which Windows reports as Ctrl+Alt, never matches a chord without Alt.
// IsChord({.Key = 'c', .Ctrl = true, .Shift = true}, kCopyAllKey) == true.
bool IsChord(const KeyChord& pressed, const KeyChord& chord) noexcept;

// The chord as menus show it: ChordText(kCopyAllKey) == "Ctrl+Shift+C".
std::string ChordText(const KeyChord& chord);

struct CopyMenuItem {
  CopyCommand Command;
  std::string_view Text;        // '&' marks the access key (AccessKeyOf)
  std::optional<KeyChord> Key;  // the window's key for the same command, shown beside it
};

// Every result field's context menu, top to bottom.
inline constexpr std::array<CopyMenuItem, 2> kResultFieldMenu{{
    {CopyCommand::Copy, "&Copy", std::nullopt},
    {CopyCommand::CopyAll, "Copy &all", kCopyAllKey},
}};

// The item's text as both toolkits' menus take it, its key after a tab:
// MenuItemText(kResultFieldMenu[1]) == "Copy &all\tCtrl+Shift+C"; "&Copy" has no key.
std::string MenuItemText(const CopyMenuItem& item);

// What `command` puts on the clipboard, from the texts the four result fields show (`shown`,
// taken as they are, decimal separator included). `field` is the result field whose menu was
// used, nullopt for the key. Copy: that field's text alone, no line break ("250"). CopyAll:
// ResultReport(shown, lineBreak), "PMul: 250\nPDiv: 2\nPIdeal: 7.8125\nPBest: 7.8125\n" with
// "\n" (the platform's text line break: "\r\n" on Windows). Throws std::invalid_argument for
// Copy without a result field.
std::string CopiedText(CopyCommand command, std::optional<FormMainComponent> field,
                       const TResultTexts& shown, std::string_view lineBreak);

// The texts the four result fields of `form` show, for CopiedText.
TResultTexts ShownResults(const FormFields& form);

}  // namespace qx917::ui
