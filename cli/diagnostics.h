// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The program's messages on stderr: one line each, naming the program, with user-supplied bytes
// rendered safely.
#pragma once

#include <string>
#include <string_view>

namespace qx917::cli {

// The text in single quotes, printable ASCII kept, quotes and backslashes escaped, every other
// byte (control, NUL, non-ASCII) as \xNN; longer texts are cut after maxBytes input bytes and
// marked with "...". The result never contains a line break.
std::string QuoteForMessage(std::string_view text, std::size_t maxBytes = 40);

// The line for stderr: DiagnosticLine("line 3: AMax 5000 is outside 0..2047") ==
// "qx917: line 3: AMax 5000 is outside 0..2047\n". Every message of the program is one.
std::string DiagnosticLine(std::string_view what);

}  // namespace qx917::cli
