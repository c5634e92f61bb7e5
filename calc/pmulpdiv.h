// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The PMul/PDiv search for the QX917 chip and the text forms of its results.
#pragma once

#include <cstdint>

#include "calc/input_ranges.h"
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

// The values of a pair: PMul in kPMulRange, PDiv in kPDivRange.
inline constexpr TInputRange kPMulRange{128, 255};
inline constexpr TInputRange kPDivRange{0, 13};

// Whether the search found a pair (the result is not the no-pair marker).
constexpr bool HasPair(const TPMulPDivResult& result) noexcept {
  return !(result.PBest == -1.0 && result.PMul == kPMulRange.Min && result.PDiv == kPDivRange.Min);
}

// Finds the PMul/PDiv pair for any 32-bit inputs; Rampdiv - Pulsdiv wraps in 32 bits.
// Example: CalcPMulPDiv(1000, 0, 0) == {250, 2, 7.8125, 7.8125}.
// Throws EOverflow, EZeroDivide or EInvalidOp when the power 2^(Rampdiv - Pulsdiv), the
// quotient or a 64-bit truncation of the search leaves its range (CalcPIdeal names which);
// with Pulsdiv and Rampdiv in 0..13 it never throws. The outcome is the same on every
// compiler, platform and FPU mode.
TPMulPDivResult CalcPMulPDiv(std::int32_t AMax, std::int32_t Pulsdiv, std::int32_t Rampdiv);

// The conditions under which CalcPMulPDiv refuses its inputs, n = Rampdiv - Pulsdiv (wrapped).
enum class TSearchFailure {
  kNone,
  kPowerByLogarithms,  // n >= 2,147,483,584: 2^n taken through logarithms overflows (EOverflow)
  kPowerBySquaring,    // 16,384 <= |n| <= 2,147,483,583: 2^|n| overflows (EOverflow)
  kZeroScale,          // n <= -2,147,483,584, AMax != 0: 2^n is 0, AMax / 0 (EZeroDivide)
  kZeroScaleZeroAMax,  // n <= -2,147,483,584, AMax == 0: 0 / 0 (EInvalidOp)
  kScaleOverflow,      // 16,377 <= n <= 16,383: 2^n * 128 overflows (EOverflow)
  kPIdealOverflow,     // |PIdeal| >= 2^1024 (EOverflow)
  kTruncation,         // PIdeal >= 2^47 or < -2^47: 2^(i+3) * PIdeal leaves int64 (EInvalidOp)
};

struct TPIdealOutcome {
  TSearchFailure Failure;  // the first condition the search meets, or kNone
  double PIdeal;           // set when Failure is kNone or kTruncation, else 0
};

// The search up to PIdeal with its checks: CalcPMulPDiv uses it, and throws exactly when
// Failure is not kNone. CalcPIdeal(1001, 0, 0) == {kNone, 7.8203125};
// CalcPIdeal(1, 0, 16377).Failure == kScaleOverflow.
TPIdealOutcome CalcPIdeal(std::int32_t AMax, std::int32_t Pulsdiv, std::int32_t Rampdiv) noexcept;

// Where a candidate's m falls against kPMulRange; kPair means candidate i qualifies.
enum class TCandidateVerdict { kBelowRange, kPair, kAboveRange };

// Step i of the search: X = 2^(I+3) * PIdeal (exact) and M = X truncated toward zero.
struct TSearchCandidate {
  int I;
  double X;
  std::int64_t M;
  TCandidateVerdict Verdict;
};

// Candidate i (kPDivRange) of the search for a PIdeal that CalcPIdeal returned with kNone
// (|PIdeal| < 2^47). SearchCandidate(7.8203125, 2) == {2, 250.25, 250, kPair}.
TSearchCandidate SearchCandidate(double PIdeal, int i) noexcept;

}  // namespace qx917
