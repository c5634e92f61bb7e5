// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "cli/diagnostics.h"

namespace qx917::cli {

// Builds the one-line messages for stderr: user-supplied bytes are first cut and escaped to
// printable ASCII, then the finished text gets the program's prefix and its newline.
std::string QuoteForMessage(std::string_view text, std::size_t maxBytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  const bool cut = text.size() > maxBytes;
  if (cut) text = text.substr(0, maxBytes);

  std::string quoted = "'";
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if (ch == '\'' || ch == '\\') {
      quoted += '\\';
      quoted += ch;
    } else if (byte >= 0x20 && byte < 0x7f) {
      quoted += ch;
    } else {
      // The two halves of the byte index the digit table: 0x0a comes out as \x0a.
      quoted += "\\x";
      quoted += kHex[byte >> 4];
      quoted += kHex[byte & 0xf];
    }
  }
  quoted += cut ? "'..." : "'";
  return quoted;
}

std::string DiagnosticLine(std::string_view what) {
  std::string line = "qx917: ";
  line += what;
  line += '\n';
  return line;
}

}  // namespace qx917::cli
