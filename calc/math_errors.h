// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The arithmetic errors of the PMul/PDiv search.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace qx917 {

enum class TMathErrorKind { kOverflow, kInvalidOp, kZeroDivide };

// Common base of the three arithmetic errors; what() is the message without a final ".",
// in UTF-8 (the window appends the "." when it shows one). Kind() tells the three apart.
class EMathError : public std::runtime_error {
 public:
  TMathErrorKind Kind() const noexcept { return kind_; }

 protected:
  EMathError(TMathErrorKind kind, const char* message) : std::runtime_error(message), kind_(kind) {}

 private:
  TMathErrorKind kind_;
};

// Floating-point overflow: what() == "Gleitkommaüberlauf".
class EOverflow : public EMathError {
 public:
  EOverflow();
};

// Invalid floating-point operation: what() == "Ungültige Gleitkommaoperation".
class EInvalidOp : public EMathError {
 public:
  EInvalidOp();
};

// Floating-point division by zero: what() == "Gleitkommadivision durch Null".
class EZeroDivide : public EMathError {
 public:
  EZeroDivide();
};

// The text an error message is shown with: the message with "." appended when it is not empty
// and its last code unit is greater than '.'. UTF-8 in and out.
// ErrorDisplayText("Gleitkommaüberlauf") == "Gleitkommaüberlauf."; ErrorDisplayText("Done.") ==
// "Done."; ErrorDisplayText("") == "".
std::string ErrorDisplayText(std::string_view message);

}  // namespace qx917
