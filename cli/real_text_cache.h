// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// A memo of RealToText(value, '.') and of the JSON number for hot loops that see the same
// reals over and over: the sweep has about 57,000 distinct values among its 800,000 reals.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qx917::cli {

// Direct-mapped on the value's bit pattern, so -0.0 and 0.0 or two NaNs never share a slot;
// a collision only costs a fresh conversion. A view stays valid until the next call.
class RealTextCache {
 public:
  RealTextCache();
  // RealToText(value, U'.').
  std::string_view Text(double value);
  // What AppendJsonNumber appends for `value`.
  std::string_view JsonNumber(double value);

 private:
  struct Slot {
    std::uint64_t bits = 0;
    bool hasText = false;
    bool hasJson = false;
    std::string text;
    std::string json;
  };
  Slot& SlotFor(double value);
  std::vector<Slot> slots_;
};

}  // namespace qx917::cli
