// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The page's texts are UTF-8 at the binding and UTF-16 in the spin field's rules.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qx917::web {

// The Unicode scalar values of a UTF-8 text; nullopt for malformed UTF-8 (bad or cut sequences,
// overlong forms, surrogates, beyond U+10FFFF). Utf32Of("a\xC3\xBC") == U"a\u00FC".
std::optional<std::u32string> Utf32Of(std::string_view utf8);

// nullopt for malformed UTF-8, as Utf32Of. Utf16Of("\xF0\x9F\x98\x80") == u"\U0001F600".
std::optional<std::u16string> Utf16Of(std::string_view utf8);

// A lone surrogate becomes U+FFFD. Utf8Of(u"\u00FC") == "\xC3\xBC".
std::string Utf8Of(std::u16string_view utf16);

}  // namespace qx917::web
