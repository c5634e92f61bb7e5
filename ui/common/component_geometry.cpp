// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/common/component_geometry.h"

#include <array>

#include "ui/common/layout_scale.h"

namespace qx917::ui {

// Scales every stored rectangle, the field's own included, and the client width with the same text
// height, so the free width is measured between edges as they are after rounding.
int ResultFieldRoom(FormMainComponent field, int textHeight) noexcept {
  std::array<LayoutRect, kFormMainComponentCount> placed{};
  for (std::size_t i = 0; i < kFormMainComponentCount; ++i) {
    placed[i] = ScaledRect(kFormMainComponents[i].Rect, textHeight);
  }
  return FreeWidthToTheRight(placed[static_cast<std::size_t>(field)], placed,
                             ScaledLength(kFormMainClientSize.Width, textHeight));
}

}  // namespace qx917::ui
