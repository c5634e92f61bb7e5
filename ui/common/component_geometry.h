// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Geometry decisions inside components: the spin field's arrow buttons, a label's size and a
// result field's width.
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

// One arrow's rectangle in the buttons' area of `width` x `height` (relative to it): Up is the
// upper height / 2 rows, Down the rest (an odd height gives Down the extra row); None gives an
// empty rectangle. Painting and ArrowAt both use it, so a press hits what is drawn.
// SpinArrowRect(SpinArrow::Down, 15, 17) == {0, 8, 15, 9}.
constexpr LayoutRect SpinArrowRect(SpinArrow arrow, int width, int height) noexcept {
  const int upHeight = height / 2;
  switch (arrow) {
    case SpinArrow::Up:
      return {0, 0, width, upHeight};
    case SpinArrow::Down:
      return {0, upHeight, width, height - upHeight};
    case SpinArrow::None:
      break;
  }
  return {0, 0, 0, 0};
}

constexpr bool Contains(const LayoutRect& rect, int x, int y) noexcept {
  return x >= rect.Left && y >= rect.Top && x < rect.Left + rect.Width &&
         y < rect.Top + rect.Height;
}

// The arrow under a point of the buttons' area (x, y relative to it), None outside both.
constexpr SpinArrow ArrowAt(int x, int y, int width, int height) noexcept {
  for (const SpinArrow arrow : {SpinArrow::Up, SpinArrow::Down}) {
    if (Contains(SpinArrowRect(arrow, width, height), x, y)) return arrow;
  }
  return SpinArrow::None;
}

// A label's shown size: its stored (scaled) size, widened or heightened where its caption needs
// more, so that a caption is never cut and a label is never smaller than the layout says.
// ShownLabelSize({8, 20, 30, 13}, 34, 13) == {34, 13}; ({8, 20, 30, 13}, 28, 12) == {30, 13}.
constexpr LayoutSize ShownLabelSize(const LayoutRect& stored, int captionWidth,
                                    int captionHeight) noexcept {
  return {captionWidth > stored.Width ? captionWidth : stored.Width,
          captionHeight > stored.Height ? captionHeight : stored.Height};
}

// The width a result field shows itself at: never below its stored width; wider when its
// text needs more, as far as the free space to its right allows, so no digit is hidden while
// there is room. ShownResultWidth(105, 113, 300) == 113; (105, 60, 300) == 105.
constexpr int ShownResultWidth(int storedWidth, int neededWidth, int freeWidth) noexcept {
  const int wanted = neededWidth < freeWidth ? neededWidth : freeWidth;
  return wanted > storedWidth ? wanted : storedWidth;
}

// How a result field shows a text that needs `neededWidth` px (frame included).
struct ResultFit {
  int Width;  // ShownResultWidth
  // The text is cut even so: the field offers the whole text as its tool tip then.
  bool Cut;
  friend constexpr bool operator==(const ResultFit&, const ResultFit&) = default;
};

// FitResult(105, 113, 300) == {113, false}; FitResult(105, 250, 200) == {200, true}.
constexpr ResultFit FitResult(int storedWidth, int neededWidth, int freeWidth) noexcept {
  const int width = ShownResultWidth(storedWidth, neededWidth, freeWidth);
  return {width, neededWidth > width};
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

// The room result field `field` may widen into, in the window laid out for a text height of
// `textHeight` (ScaledRect): FreeWidthToTheRight of its rectangle among every component's, all
// as the stored layout places them, in the client's width.
// ResultFieldRoom(StaticQBest, 13) == 126 (LblPMul starts at 312); (StaticQIdeal, 13) == 221.
int ResultFieldRoom(FormMainComponent field, int textHeight) noexcept;

}  // namespace qx917::ui
