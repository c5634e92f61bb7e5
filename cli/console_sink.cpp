// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "cli/console_sink.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <io.h>
#endif

#include <algorithm>

namespace qx917::cli {

std::size_t CompleteUtf8Prefix(std::string_view bytes) noexcept {
  const std::size_t size = bytes.size();
  // A sequence is at most four bytes: its lead byte is among the last three or it is complete.
  for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
    const auto byte = static_cast<unsigned char>(bytes[size - back]);
    if ((byte & 0xC0) == 0x80) continue;
    std::size_t length = 1;
    if (byte >= 0xC2 && byte <= 0xDF) {
      length = 2;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
      length = 3;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
      length = 4;
    }
    return length > back ? size - back : size;
  }
  return size;
}

#ifdef _WIN32
namespace {

// Old consoles refuse a single write of more than about 64 KiB.
constexpr std::size_t kSliceBytes = 8192;

bool WriteConsoleText(HANDLE console, std::string_view utf8) {
  std::wstring wide;
  while (!utf8.empty()) {
    std::size_t take = std::min(utf8.size(), kSliceBytes);
    // Whole sequences only, so that no surrogate pair is split between two writes.
    if (take < utf8.size()) take = CompleteUtf8Prefix(utf8.substr(0, take));
    const int units =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(take), nullptr, 0);
    if (units <= 0) return false;
    wide.resize(static_cast<std::size_t>(units));
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(take), wide.data(), units);
    const wchar_t* next = wide.data();
    DWORD left = static_cast<DWORD>(units);
    while (left > 0) {
      DWORD written = 0;
      if (!WriteConsoleW(console, next, left, &written, nullptr) || written == 0) return false;
      next += written;
      left -= written;
    }
    utf8.remove_prefix(take);
  }
  return true;
}

}  // namespace

ConsoleSink::~ConsoleSink() {
  if (!pending_.empty()) WriteConsoleText(static_cast<HANDLE>(console_), pending_);
}

bool ConsoleSink::Write(std::string_view bytes) {
  pending_.append(bytes);
  const std::size_t complete = CompleteUtf8Prefix(pending_);
  const bool ok = WriteConsoleText(static_cast<HANDLE>(console_),
                                   std::string_view(pending_).substr(0, complete));
  pending_.erase(0, complete);
  return ok;
}
#endif

std::unique_ptr<ByteSink> OpenStandardSink(int fd) {
#ifdef _WIN32
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  DWORD mode = 0;
  if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
    return std::make_unique<ConsoleSink>(handle);
  }
#endif
  return std::make_unique<FdSink>(fd);
}

}  // namespace qx917::cli
