// The arithmetic errors of the PMul/PDiv search.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace qx917 {

// Common base of the three arithmetic errors; what() is the message without a final ".",
// in UTF-8 (the window appends the "." when it shows one).
class EMathError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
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
