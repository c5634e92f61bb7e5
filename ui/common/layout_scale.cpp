// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/common/layout_scale.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace qx917::ui {

// Fits the stored layout to the font in use. LayoutDensity gives a density from which
// FontPixelsForDensity gets the font's height; the text height of that font is what ScaledLength
// and ScaledRect take.
int ScaledLength(int length, int textHeight) noexcept {
  if (textHeight == kStoredTextHeight || textHeight <= 0) return length;
  const std::int64_t product = std::int64_t{length} * textHeight;
  const std::int64_t half = kStoredTextHeight / 2;
  // Division truncates toward zero, so a negative product is negated first to round like a
  // positive one. 56 at height 16: (896 + 6) / 13 = 69.
  const std::int64_t rounded = product >= 0 ? (product + half) / kStoredTextHeight
                                            : -((-product + half) / kStoredTextHeight);
  // Layout lengths are small; the clamp only keeps absurd inputs defined.
  if (rounded > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (rounded < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(rounded);
}

LayoutRect ScaledRect(const LayoutRect& rect, int textHeight) noexcept {
  return {ScaledLength(rect.Left, textHeight), ScaledLength(rect.Top, textHeight),
          ScaledLength(rect.Width, textHeight), ScaledLength(rect.Height, textHeight)};
}

double LayoutDensity(double logicalDpi, double devicePixelRatio) noexcept {
  const auto usable = [](double value) { return std::isfinite(value) && value > 0.0; };
  if (!usable(logicalDpi) || !usable(devicePixelRatio)) return kStoredDensity;
  const double density = logicalDpi * devicePixelRatio;
  // Two finite positive factors can still overflow to infinity or underflow to zero.
  return usable(density) ? density : kStoredDensity;
}

int FontPixelsForDensity(double density) noexcept {
  if (!(density > 0.0) || !std::isfinite(density)) return kStoredFontPixels;
  const double pixels = std::round(kStoredFontPixels * density / kStoredDensity);
  if (pixels < 1.0) return 1;
  // Clamped before the cast, as converting a double outside int's range is undefined.
  if (pixels > 1000.0) return 1000;
  return static_cast<int>(pixels);
}

}  // namespace qx917::ui
