// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "calc/math_errors.h"

namespace qx917 {

EOverflow::EOverflow() : EMathError(TMathErrorKind::kOverflow, "Gleitkommaüberlauf") {}
EInvalidOp::EInvalidOp()
    : EMathError(TMathErrorKind::kInvalidOp, "Ungültige Gleitkommaoperation") {}
EZeroDivide::EZeroDivide()
    : EMathError(TMathErrorKind::kZeroDivide, "Gleitkommadivision durch Null") {}

std::string ErrorDisplayText(std::string_view message) {
  std::string text(message);
  // Compared as a byte, so any UTF-8 sequence's last byte (>= 0x80) also gets the full stop.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) {
    text += '.';
  }
  return text;
}

}  // namespace qx917
