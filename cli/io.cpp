// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "cli/io.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include <unistd.h>

namespace qx917::cli {
namespace {

// Windows' read and write count in unsigned int; one call moves at most a chunk there.
#ifdef _WIN32
using IoCount = unsigned int;
constexpr std::size_t kMaxIoChunk = std::size_t{1} << 30;
#else
using IoCount = std::size_t;
// The call reports its count as ssize_t, so a larger request could not be answered with a valid
// count.
constexpr std::size_t kMaxIoChunk = static_cast<std::size_t>(SSIZE_MAX);
#endif

// Clamping first keeps the cast lossless: on Windows a request of 1 << 32 bytes would otherwise
// narrow to 0.
IoCount Chunk(std::size_t bytes) { return static_cast<IoCount>(std::min(bytes, kMaxIoChunk)); }

}  // namespace

std::optional<std::size_t> FdSource::Read(char* buffer, std::size_t capacity) {
  for (;;) {
    const ssize_t got = ::read(fd_, buffer, Chunk(capacity));
    if (got >= 0) return static_cast<std::size_t>(got);
    // EINTR means a signal came before any byte was read, so repeating the call loses nothing.
    if (errno != EINTR) return std::nullopt;
  }
}

bool FdSink::Write(std::string_view bytes) {
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t put = ::write(fd_, data, Chunk(left));
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A short write is not a failure: if 4 of 10 bytes were taken, the next round offers the other
    // 6.
    data += put;
    left -= static_cast<std::size_t>(put);
  }
  return true;
}

std::optional<std::size_t> MemorySource::Read(char* buffer, std::size_t capacity) {
  const std::size_t n = std::min({capacity, maxChunk_, text_.size()});
  // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
  if (n > 0) std::memcpy(buffer, text_.data(), n);
  text_.remove_prefix(n);
  return n;
}

bool StringSink::Write(std::string_view bytes) {
  text_.append(bytes);
  return true;
}

}  // namespace qx917::cli
