// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The page's link carries the inputs in its fragment, "#amax=1000&pulsdiv=0&rampdiv=0", so that
// a calculation can be sent as a link and opened again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/common/form_layout.h"

namespace qx917::web {

// The field texts a fragment gives, as typed (not yet read or clamped); nullopt where it names
// no value for the field.
struct LinkTexts {
  std::optional<std::u16string> AMax;
  std::optional<std::u16string> Pulsdiv;
  std::optional<std::u16string> Rampdiv;
  friend bool operator==(const LinkTexts&, const LinkTexts&) = default;
};

// Reads `fragment` (with or without its '#'): '&'-separated name=value pairs, names in any case,
// values percent-decoded UTF-8 ('+' stays a plus, as a spin field reads it); the last of a
// repeated name counts; unknown names, pairs without '=' and undecodable values are skipped.
// ParseLinkFragment("#amax=5000&pulsdiv=%2B3") == {u"5000", u"+3", nullopt}.
LinkTexts ParseLinkFragment(std::string_view fragment);

// What opening a link does to the window: the fields it names take its texts as if typed into
// them and left again (so clamped), except the field with the focus, which keeps its text as
// typed, as Alt+C reads it; then the command runs, when the link named any field.
struct LinkOpening {
  struct FieldText {
    ui::FormMainComponent Field;
    std::u16string Text;
    friend bool operator==(const FieldText&, const FieldText&) = default;
  };
  std::vector<FieldText> Fields;  // in member order
  bool Run = false;
};

// OpenLink(ParseLinkFragment("amax=5000&pulsdiv=99"), EditAMax) ==
// {{{EditAMax, u"5000"}, {EditPulsdiv, u"13"}}, true}.
LinkOpening OpenLink(const LinkTexts& texts, std::optional<ui::FormMainComponent> focused);

// The fragment for the values a calculation read, without '#':
// LinkFragment(1000, 0, 0) == "amax=1000&pulsdiv=0&rampdiv=0".
std::string LinkFragment(std::int32_t AMax, std::int32_t Pulsdiv, std::int32_t Rampdiv);

}  // namespace qx917::web
