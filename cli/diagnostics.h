// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Safe rendering of user-supplied bytes inside one-line diagnostics.
#pragma once

#include <string>
#include <string_view>

namespace qx917::cli {

// The text in single quotes, printable ASCII kept, quotes and backslashes escaped, every other
// byte (control, NUL, non-ASCII) as \xNN; longer texts are cut after maxBytes input bytes and
// marked with "...". The result never contains a line break.
std::string QuoteForMessage(std::string_view text, std::size_t maxBytes = 40);

}  // namespace qx917::cli
