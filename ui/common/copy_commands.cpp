// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/common/copy_commands.h"

#include <stdexcept>

namespace qx917::ui {
namespace {

// Matches key chords, builds menu item texts and picks the text to copy. ShownResults gathers the
// four field texts into a TResultTexts, from which CopiedText takes one text or has the whole
// report made.
constexpr char UpperAscii(char c) noexcept {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

bool IsChord(const KeyChord& pressed, const KeyChord& chord) noexcept {
  // Only the pressed key is upper-cased, so a chord whose Key is a lower-case letter can never
  // match.
  return UpperAscii(pressed.Key) == chord.Key && pressed.Ctrl == chord.Ctrl &&
         pressed.Shift == chord.Shift && pressed.Alt == chord.Alt;
}

std::string ChordText(const KeyChord& chord) {
  std::string text;
  if (chord.Ctrl) text += "Ctrl+";
  if (chord.Shift) text += "Shift+";
  if (chord.Alt) text += "Alt+";
  text += chord.Key;
  return text;
}

std::string MenuItemText(const CopyMenuItem& item) {
  std::string text(item.Text);
  if (item.Key) text += '\t' + ChordText(*item.Key);
  return text;
}

std::string CopiedText(CopyCommand command, std::optional<FormMainComponent> field,
                       const TResultTexts& shown, std::string_view lineBreak) {
  // Decided before the field is looked at, so CopyAll works with nullopt.
  if (command == CopyCommand::CopyAll) return ResultReport(shown, lineBreak);
  if (field) {
    switch (*field) {
      case FormMainComponent::StaticPMul:
        return shown.PMul;
      case FormMainComponent::StaticPDiv:
        return shown.PDiv;
      case FormMainComponent::StaticQIdeal:
        return shown.PIdeal;
      case FormMainComponent::StaticQBest:
        return shown.PBest;
      // Spin fields, labels and the button end in the same throw as nullopt.
      default:
        break;
    }
  }
  throw std::invalid_argument("Copy needs one of the four result fields");
}

TResultTexts ShownResults(const FormFields& form) {
  using enum FormMainComponent;
  // The texts go in by position, so their order must match TResultTexts.
  return {form.Text(StaticPMul), form.Text(StaticPDiv), form.Text(StaticQIdeal),
          form.Text(StaticQBest)};
}

}  // namespace qx917::ui
