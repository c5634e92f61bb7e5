// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/web/link_fragment.h"

#include <string>
#include <utility>

#include "ui/common/spin_rules.h"
#include "ui/web/utf.h"

namespace qx917::web {
namespace {

// -1 marks a character that is no hex digit; PercentDecoded tests for it before combining the two
// halves.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Works on bytes and does not check that they form UTF-8; ParseLinkFragment leaves that to
// Utf16Of. For "%2B3" the digits 2 and 11 give 2 * 16 + 11 = 43, which is '+', and the result is
// "+3".
std::optional<std::string> PercentDecoded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both digits must lie inside the text. In "%2" the size is 2 and i + 2 is 2, so the cut
    // escape fails the whole value.
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = HexValue(text[i + 1]);
    const int low = HexValue(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    // Together with the loop's own increment this steps over all three characters of the escape.
    i += 2;
  }
  return out;
}

// Folds only A to Z of `name`, so the second argument must already be lower case. The name is
// compared as written, without percent-decoding.
bool SameNameIgnoringCase(std::string_view name, std::string_view lowerCase) {
  if (name.size() != lowerCase.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c =
        name[i] >= 'A' && name[i] <= 'Z' ? static_cast<char>(name[i] - 'A' + 'a') : name[i];
    if (c != lowerCase[i]) return false;
  }
  return true;
}

}  // namespace

LinkTexts ParseLinkFragment(std::string_view fragment) {
  if (!fragment.empty() && fragment.front() == '#') fragment.remove_prefix(1);
  LinkTexts texts;
  while (!fragment.empty()) {
    const std::size_t end = fragment.find('&');
    const std::string_view pair = fragment.substr(0, end);
    // Without a further '&' the pair has taken all that was left, and the empty view ends the
    // loop. The empty pair in "a=1&&b=2" has no '=' and is skipped.
    fragment = end == std::string_view::npos ? std::string_view{} : fragment.substr(end + 1);
    const std::size_t equals = pair.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view name = pair.substr(0, equals);
    std::optional<std::u16string>* target = SameNameIgnoringCase(name, "amax")      ? &texts.AMax
                                            : SameNameIgnoringCase(name, "pulsdiv") ? &texts.Pulsdiv
                                            : SameNameIgnoringCase(name, "rampdiv") ? &texts.Rampdiv
                                                                                    : nullptr;
    if (target == nullptr) continue;
    // The first '=' splits the pair, so later ones belong to the value. "amax=" gives an empty
    // text, not nullopt, and OpenLink still counts the field as named.
    const std::optional<std::string> decoded = PercentDecoded(pair.substr(equals + 1));
    if (!decoded) continue;
    // The target is assigned only after both decodings succeed, so in "amax=5&amax=%ZZ" the 5
    // stays.
    if (std::optional<std::u16string> text = Utf16Of(*decoded)) *target = std::move(text);
  }
  return texts;
}

LinkOpening OpenLink(const LinkTexts& texts, std::optional<ui::FormMainComponent> focused) {
  LinkOpening opening;
  using enum ui::FormMainComponent;
  for (const auto& [field, text] :
       {std::pair{EditAMax, &texts.AMax}, std::pair{EditPulsdiv, &texts.Pulsdiv},
        std::pair{EditRampdiv, &texts.Rampdiv}}) {
    if (!*text) continue;
    std::u16string shown = **text;
    // With no focused field the optional is empty and equals no field, so every text goes through
    // the range.
    if (field != focused) {
      const ui::ComponentSpec& spec = ui::Spec(field);
      const ui::SpinRange range(spec.MinValue, spec.MaxValue, spec.Increment);
      // nullopt from the range means the text stays as the link gave it.
      if (std::optional<std::u16string> clamped = range.TextAfterFocusLeaves(shown)) {
        shown = std::move(*clamped);
      }
    }
    opening.Fields.push_back({field, std::move(shown)});
  }
  // The focused field counts too, even though its text was not clamped.
  opening.Run = !opening.Fields.empty();
  return opening;
}

// The numbers hold only digits and perhaps a minus, so nothing needs percent-encoding and
// ParseLinkFragment reads the same texts back.
std::string LinkFragment(std::int32_t AMax, std::int32_t Pulsdiv, std::int32_t Rampdiv) {
  return "amax=" + std::to_string(AMax) + "&pulsdiv=" + std::to_string(Pulsdiv) +
         "&rampdiv=" + std::to_string(Rampdiv);
}

}  // namespace qx917::web
