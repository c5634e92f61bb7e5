// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "app/qt/qt_scaling.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace qx917::app {

// Takes the number only when from_chars reads the value right up to its terminator: "1.5" gives
// 1.5, while "1.5x", " 2", "+2", "inf" and "0" give 1.
double QtScaleFactorSetting(const char* value) {
  if (value == nullptr) return 1.0;
  const char* end = value + std::strlen(value);
  double factor = 0.0;
  const auto [stop, error] = std::from_chars(value, end, factor);
  if (error != std::errc() || stop != end || !std::isfinite(factor) || factor <= 0.0) return 1.0;
  return factor;
}

}  // namespace qx917::app
