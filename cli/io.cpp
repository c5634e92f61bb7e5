#include "cli/io.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace qx917::cli {

std::optional<std::size_t> FdSource::Read(char* buffer, std::size_t capacity) {
  for (;;) {
    const ssize_t got = ::read(fd_, buffer, capacity);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) return std::nullopt;
  }
}

bool FdSink::Write(std::string_view bytes) {
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t put = ::write(fd_, data, left);
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += put;
    left -= static_cast<std::size_t>(put);
  }
  return true;
}

std::optional<std::size_t> MemorySource::Read(char* buffer, std::size_t capacity) {
  const std::size_t n = std::min({capacity, maxChunk_, text_.size()});
  if (n > 0) std::memcpy(buffer, text_.data(), n);
  text_.remove_prefix(n);
  return n;
}

bool StringSink::Write(std::string_view bytes) {
  text_.append(bytes);
  return true;
}

}  // namespace qx917::cli
