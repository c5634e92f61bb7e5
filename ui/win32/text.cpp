// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/win32/text.h"

#include <limits>
#include <stdexcept>

namespace qx917::win32 {

// Converts strings between UTF-8, UTF-16 and UTF-32 and reads the text of a window. Both UTF-8
// directions call Windows twice: once for the length, then to fill a string of exactly that size.
// Windows takes the lengths as int, so longer input throws before the cast. No state is kept
// between calls.
std::wstring WideFromUtf8(std::string_view text) {
  // Windows reports a length of 0 as an error, so empty input never reaches it.
  if (text.empty()) return {};
  if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    throw std::length_error("text too long for a window");
  }
  const int length = static_cast<int>(text.size());
  const int wideLength = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), wideLength);
  return wide;
}

std::string Utf8FromWide(std::wstring_view text) {
  if (text.empty()) return {};
  if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    throw std::length_error("text too long for a window");
  }
  const int length = static_cast<int>(text.size());
  const int utf8Length =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(utf8Length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), utf8Length, nullptr, nullptr);
  return utf8;
}

std::wstring WideFromU16(std::u16string_view text) {
  return std::wstring(text.begin(), text.end());
}

std::u16string U16FromWide(std::wstring_view text) {
  return std::u16string(text.begin(), text.end());
}

std::u32string U32FromWide(std::wstring_view text) {
  std::u32string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t unit = text[i];
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      const char32_t low = text[++i];
      // Each half carries 10 bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The
      // low half was consumed by ++i above.
      result.push_back(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
    } else {
      result.push_back(unit);
    }
  }
  return result;
}

std::wstring WindowText(HWND window) {
  const LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
  if (length <= 0) return {};
  // One more than the length, because WM_GETTEXT also writes a terminating null and counts it in
  // the buffer size.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT copied = SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(text.size()),
                                      reinterpret_cast<LPARAM>(text.data()));
  // The count copied excludes the null and can be below the length announced, so the spare
  // characters are cut off.
  text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
  return text;
}

}  // namespace qx917::win32
