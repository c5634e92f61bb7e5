// Geometry decisions inside components: the spin field's arrow buttons and a result field's
// width.
#pragma once

#include <span>

#include "ui/common/form_layout.h"
#include "ui/common/spin_repeat.h"

namespace qx917::ui {

// The arrow buttons' width at the stored field height of 22 px; it grows with the height.
inline constexpr int kStoredSpinButtonsWidth = 15;
inline constexpr int kStoredSpinFieldHeight = 22;

// The arrow buttons' width for a field `fieldHeight` px high: 15 * height / 22, rounded half up.
constexpr int SpinButtonsWidth(int fieldHeight) noexcept {
  return (kStoredSpinButtonsWidth * fieldHeight + kStoredSpinFieldHeight / 2) /
         kStoredSpinFieldHeight;
}

// The arrow under a point of the buttons' area (x, y relative to it): the upper half (y below
// height / 2) is Up, the rest Down, None outside the area.
constexpr SpinArrow ArrowAt(int x, int y, int width, int height) noexcept {
  if (x < 0 || y < 0 || x >= width || y >= height) return SpinArrow::None;
  return y < height / 2 ? SpinArrow::Up : SpinArrow::Down;
}

// The width a result field shows itself at: never below its stored width; wider when its
// text needs more, as far as the free space to its right allows, so no digit is hidden while
// there is room. ShownResultWidth(105, 113, 300) == 113; (105, 60, 300) == 105.
constexpr int ShownResultWidth(int storedWidth, int neededWidth, int freeWidth) noexcept {
  const int wanted = neededWidth < freeWidth ? neededWidth : freeWidth;
  return wanted > storedWidth ? wanted : storedWidth;
}

// The gap a widened result field keeps to the next component or the window's edge.
inline constexpr int kResultFieldGap = 2;

// The room a result field at its stored rectangle `field` may widen into: up to the nearest of
// `others` that shares a row with it and starts at or right of its stored right edge, or the
// client's right edge, less kResultFieldGap either way; measured from the field's left.
// `others` may include the field itself (it is skipped, as it starts left of its own edge).
constexpr int FreeWidthToTheRight(const LayoutRect& field, std::span<const LayoutRect> others,
                                  int clientWidth) noexcept {
  const int fieldRight = field.Left + field.Width;
  int right = clientWidth - kResultFieldGap;
  for (const LayoutRect& other : others) {
    const bool sameRows =
        other.Top < field.Top + field.Height && other.Top + other.Height > field.Top;
    if (sameRows && other.Left >= fieldRight && other.Left - kResultFieldGap < right) {
      right = other.Left - kResultFieldGap;
    }
  }
  return right - field.Left;
}

}  // namespace qx917::ui
