// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The stored layout's scaling rule, free of any toolkit.
#pragma once

#include <string_view>

#include "ui/common/form_layout.h"

namespace qx917::ui {

// The window font's family; its height follows FontPixelsForDensity.
inline constexpr std::string_view kFormFontFamily = "MS Sans Serif";

// The layout is stored for a text height of 13 px (the height of "0" in the window font).
inline constexpr int kStoredTextHeight = 13;
// The window font is 11 px high at 96 dots per inch.
inline constexpr int kStoredFontPixels = 11;
inline constexpr int kStoredDensity = 96;

// A stored position or size for a window font whose "0" is `textHeight` px high:
// length * textHeight / 13, rounded half away from zero; unchanged when textHeight is 13.
int ScaledLength(int length, int textHeight) noexcept;

// A stored rectangle for that text height: each of its four numbers scaled by ScaledLength.
// ScaledRect({56, 16, 65, 22}, 16) == {69, 20, 80, 27}.
LayoutRect ScaledRect(const LayoutRect& rect, int textHeight) noexcept;

// The density the window is laid out for, in dots per inch of device pixels: the screen's logical
// density times its device pixels per logical pixel. Wayland: 96 times the output's scale; X:
// Xft.dpi times 1; Windows: the monitor's DPI times 1; so Wayland at scale s lays the window out
// as X at 96 * s dpi. kStoredDensity when either number is not finite and positive.
// LayoutDensity(96, 2) == 192.
double LayoutDensity(double logicalDpi, double devicePixelRatio) noexcept;

// The font's pixel height on a screen of `density` dots per inch: 11 * density / 96, rounded.
int FontPixelsForDensity(double density) noexcept;

}  // namespace qx917::ui
