// The PMul/PDiv search for the QX917 chip and the text forms of its results.
#pragma once

#include <cstdint>

#include "calc/math_errors.h"
#include "calc/number_text.h"

namespace qx917 {

// PBest == -1 together with PMul == 128 and PDiv == 0 means that no pair was found.
struct TPMulPDivResult {
  std::int32_t PMul;  // 128..255 when a pair was found, else 128
  std::int32_t PDiv;  // 0..13 when a pair was found, else 0
  double PIdeal;      // AMax / (128 * 2^(Rampdiv - Pulsdiv)), correctly rounded to double
  double PBest;       // PMul / 2^(PDiv + 3) for the pair found, else -1.0

  friend bool operator==(const TPMulPDivResult&, const TPMulPDivResult&) = default;
};

// Finds the PMul/PDiv pair for any 32-bit inputs; Rampdiv - Pulsdiv wraps in 32 bits.
// Example: CalcPMulPDiv(1000, 0, 0) == {250, 2, 7.8125, 7.8125}.
// Throws EOverflow, EZeroDivide or EInvalidOp when the power 2^(Rampdiv - Pulsdiv), the
// quotient or a 64-bit truncation of the search leaves its range; with Pulsdiv and Rampdiv in
// 0..13 it never throws. The outcome is the same on every compiler, platform and FPU mode.
TPMulPDivResult CalcPMulPDiv(std::int32_t AMax, std::int32_t Pulsdiv, std::int32_t Rampdiv);

}  // namespace qx917
