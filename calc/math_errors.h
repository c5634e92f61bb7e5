// The arithmetic errors of the PMul/PDiv search.
#pragma once

#include <stdexcept>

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

}  // namespace qx917
