// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The page's texts are UTF-8 at the binding and UTF-16 in the spin field's rules.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qx917::web {

// nullopt for malformed UTF-8 (bad sequences, surrogates, beyond U+10FFFF).
// Utf16Of("\xC3\xBC") == u"\u00FC".
std::optional<std::u16string> Utf16Of(std::string_view utf8);

// A lone surrogate becomes U+FFFD. Utf8Of(u"\u00FC") == "\xC3\xBC".
std::string Utf8Of(std::u16string_view utf16);

}  // namespace qx917::web
