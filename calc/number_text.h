// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Text forms of the search results. Locale-independent: nothing here reads the C or C++
// global locale; the decimal separator is always an argument.
#pragma once

#include <cstdint>
#include <string>

namespace qx917 {

// Decimal digits, "-" for negatives, no grouping or padding: IntegerToText(-5) == "-5".
std::string IntegerToText(std::int32_t value);

// General notation with 15 significant digits, in UTF-8. The exact binary value is rounded
// once to 15 digits, halves away from zero; trailing zeros are dropped. Positional for
// 0.0001 <= |v| < 1e15 after rounding, else "d.dddE-5"-style scientific. Zero of either sign
// is "0"; NaN "NAN"; infinities "INF" and "-INF". Never throws except std::bad_alloc.
// Examples: RealToText(7.8125) == "7.8125", RealToText(7.8125, U',') == "7,8125",
//           RealToText(0x1p-20) == "9.5367431640625E-7", RealToText(999999999999999.5) == "1E15".
std::string RealToText(double value, char32_t decimalSeparator = U'.');

}  // namespace qx917
