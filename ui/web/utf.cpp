// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/web/utf.h"

namespace qx917::web {

// The lead byte sets the length, its payload bits and the smallest value that length may hold;
// each following byte adds six bits. C3 BC gives 3, then 3 * 64 + 60 = 252, U+00FC. One bad
// sequence rejects the whole text, while an empty text gives an empty string, not nullopt.
std::optional<std::u32string> Utf32Of(std::string_view utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    std::size_t length = 0;
    char32_t ch = 0;
    char32_t smallest = 0;  // an overlong form is malformed
    if (lead < 0x80) {
      length = 1;
      ch = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      ch = lead & 0x1F;
      smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      ch = lead & 0x0F;
      smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      ch = lead & 0x07;
      smallest = 0x10000;
    } else {
      // A continuation byte (0x80 to 0xBF) or anything from 0xF8 up cannot start a sequence.
      return std::nullopt;
    }
    // Must come before the loop below, which reads up to utf8[i + length - 1] without a check of
    // its own.
    if (i + length > utf8.size()) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      ch = (ch << 6) | (next & 0x3F);
    }
    // C0 80 decodes to 0, below 0x80, and is overlong; ED A0 80 gives the surrogate 0xD800; F4 90
    // 80 80 gives 0x110000, past the last code point.
    if (ch < smallest || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return std::nullopt;
    out += ch;
    i += length;
  }
  return out;
}

std::optional<std::u16string> Utf16Of(std::string_view utf8) {
  const std::optional<std::u32string> scalars = Utf32Of(utf8);
  if (!scalars) return std::nullopt;
  std::u16string out;
  for (const char32_t ch : *scalars) {
    if (ch >= 0x10000) {
      // For U+1F600 the offset is 0xF600: its upper ten bits, 0x3D, give 0xD83D and its lower ten,
      // 0x200, give 0xDE00.
      out += static_cast<char16_t>(0xD800 + ((ch - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((ch - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(ch);
    }
  }
  return out;
}

// Unlike the decoders above this one cannot reject its input, because unpaired surrogates are
// replaced.
std::string Utf8Of(std::u16string_view utf16) {
  std::string out;
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char32_t ch = utf16[i];
    if (ch >= 0xD800 && ch <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
        utf16[i + 1] <= 0xDFFF) {
      ch = 0x10000 + ((ch - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
      // The low half is used up here; otherwise the next round would take it for a lone surrogate
      // and add a U+FFFD.
      ++i;
    } else if (ch >= 0xD800 && ch <= 0xDFFF) {
      ch = 0xFFFD;
    }
    // No surrogate is left in ch at this point, so Utf32Of accepts the bytes written. The pair
    // D83D DE00 becomes 0x1F600 and takes the last branch: F0 9F 98 80.
    if (ch < 0x80) {
      out += static_cast<char>(ch);
    } else if (ch < 0x800) {
      out += static_cast<char>(0xC0 | (ch >> 6));
      out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
      out += static_cast<char>(0xE0 | (ch >> 12));
      out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (ch >> 18));
      out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (ch & 0x3F));
    }
  }
  return out;
}

}  // namespace qx917::web
