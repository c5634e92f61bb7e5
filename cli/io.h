// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Byte sources and sinks, so that the modes can run on file descriptors in the program and on
// memory in tests and fuzzers.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qx917::cli {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to `capacity` bytes into `buffer`; 0 means end of input, nullopt a read failure.
  // May block; callers flush their output before calling it.
  virtual std::optional<std::size_t> Read(char* buffer, std::size_t capacity) = 0;
};

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Writes all of `bytes`; false if that failed (the sink is then unusable).
  virtual bool Write(std::string_view bytes) = 0;
};

// read(2) on a descriptor it does not own; retries interrupted calls.
class FdSource final : public ByteSource {
 public:
  explicit FdSource(int fd) noexcept : fd_(fd) {}
  std::optional<std::size_t> Read(char* buffer, std::size_t capacity) override;

 private:
  int fd_;
};

// write(2) on a descriptor it does not own, looping over short and interrupted writes.
class FdSink final : public ByteSink {
 public:
  explicit FdSink(int fd) noexcept : fd_(fd) {}
  bool Write(std::string_view bytes) override;

 private:
  int fd_;
};

// Serves a fixed text; `maxChunk` limits each read to exercise line splits across reads.
class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::string_view text, std::size_t maxChunk = 65536) noexcept
      : text_(text), maxChunk_(maxChunk == 0 ? 1 : maxChunk) {}
  std::optional<std::size_t> Read(char* buffer, std::size_t capacity) override;

 private:
  std::string_view text_;
  std::size_t maxChunk_;
};

// Collects everything written to it.
class StringSink final : public ByteSink {
 public:
  bool Write(std::string_view bytes) override;
  const std::string& Text() const noexcept { return text_; }

 private:
  std::string text_;
};

// Accepts and drops everything.
class NullSink final : public ByteSink {
 public:
  bool Write(std::string_view) override { return true; }
};

}  // namespace qx917::cli
