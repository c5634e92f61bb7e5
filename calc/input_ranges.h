// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The ranges the chip's registers give the three inputs. The search itself accepts any
// 32-bit values; the window's fields and the CLI's sweep hold the inputs to these.
#pragma once

#include <cstdint>

namespace qx917 {

struct TInputRange {
  std::int32_t Min;
  std::int32_t Max;
};

inline constexpr TInputRange kAMaxRange{0, 2047};
inline constexpr TInputRange kPulsdivRange{0, 13};
inline constexpr TInputRange kRampdivRange{0, 13};

}  // namespace qx917
