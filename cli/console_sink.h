// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The program's standard output and error. A Windows console takes UTF-16 text, so what it
// shows does not depend on its code page; a pipe, a file, or any stream on other systems gets
// the UTF-8 bytes as they are, which scripts compare.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "cli/io.h"

namespace qx917::cli {

// The length of the longest prefix of `bytes` that does not end inside a UTF-8 sequence that
// later bytes could still complete: 1 for "a\xC3", 3 for "a\xC3\xBC", 2 for "a\xFF" (a byte
// that no continuation makes valid ends nothing).
std::size_t CompleteUtf8Prefix(std::string_view bytes) noexcept;

// A console sink for the descriptor's handle when it is a Windows console (GetConsoleMode
// succeeds on it), otherwise an FdSink for `fd`.
std::unique_ptr<ByteSink> OpenStandardSink(int fd);

#ifdef _WIN32
// Writes UTF-8 to a console handle it does not own with WriteConsoleW. A sequence cut between
// two writes is held back until its rest arrives; an invalid sequence shows as U+FFFD.
class ConsoleSink final : public ByteSink {
 public:
  explicit ConsoleSink(void* console) noexcept : console_(console) {}
  ConsoleSink(const ConsoleSink&) = delete;
  ConsoleSink& operator=(const ConsoleSink&) = delete;
  // Shows a sequence still cut at the end as U+FFFD.
  ~ConsoleSink() override;
  bool Write(std::string_view bytes) override;

 private:
  void* console_;
  std::string pending_;
};
#endif

}  // namespace qx917::cli
