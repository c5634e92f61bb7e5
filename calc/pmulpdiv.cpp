// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "calc/pmulpdiv.h"

#include <bit>
#include <cmath>
#include <cstdint>

// The search is defined on an 80-bit extended intermediate with overflow, division by zero and
// invalid operations trapping. Every intermediate here is a power of two times a 32-bit integer,
// so each threshold is known exactly and tested explicitly; no FPU flag or trap is consulted,
// which keeps the result identical where long double is plain double and whatever the FPU mode.

namespace qx917 {
namespace {

// From this |n| on, n converted to single precision is +-2^31 and the power is taken through
// logarithms: e^(n ln 2) overflows for positive n and underflows to zero for negative n.
constexpr std::int64_t kLogarithmPathMin = 2'147'483'584;
// 2^16384 is the first power of two beyond the extended range.
constexpr std::int64_t kExtendedPowerLimit = 16'384;
// scale = 2^n * 128 leaves the extended range from here.
constexpr std::int64_t kScaleOverflowMin = kExtendedPowerLimit - 7;
// Exponent range of double: 2^1024 overflows, 2^-1074 is the smallest denormal.
constexpr int kDoubleOverflowExponent = 1024;
constexpr int kDoubleMinExponent = -1074;
// x = 2^(i+3) * PIdeal must fit a signed 64-bit integer for i = 13: |PIdeal| < 2^47.
constexpr double kTruncationLimit = 0x1p47;

std::uint32_t Magnitude(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  return value < 0 ? 0u - bits : bits;
}

// sign * magnitude * 2^exponent rounded once to double, ties to even, with gradual underflow.
// Requires the result to stay below 2^1024 in magnitude.
double ScaleToDouble(bool negative, std::uint32_t magnitude, int exponent) {
  double result = 0.0;
  if (exponent >= kDoubleMinExponent) {
    // At most 32 significant bits, none below 2^-1074: representable, so ldexp is exact.
    result = std::ldexp(static_cast<double>(magnitude), exponent);
  } else {
    const int shift = kDoubleMinExponent - exponent;  // > 0
    if (shift <= 32) {
      const std::uint64_t wide = magnitude;
      std::uint64_t units = wide >> shift;  // multiples of 2^-1074
      const std::uint64_t remainder = wide - (units << shift);
      const std::uint64_t half = std::uint64_t{1} << (shift - 1);
      if (remainder > half || (remainder == half && (units & 1u) != 0)) ++units;
      result = std::ldexp(static_cast<double>(units), kDoubleMinExponent);
    }
    // shift > 32: magnitude < 2^32 < half a denormal unit, so the result is zero.
  }
  return negative ? -result : result;
}

}  // namespace

TPIdealOutcome CalcPIdeal(std::int32_t AMax, std::int32_t Pulsdiv, std::int32_t Rampdiv) noexcept {
  // Two's-complement wrap, done in unsigned arithmetic; the conversion back is modular in C++20.
  const auto n = static_cast<std::int32_t>(static_cast<std::uint32_t>(Rampdiv) -
                                           static_cast<std::uint32_t>(Pulsdiv));
  const std::int64_t wideN = n;

  if (wideN >= kLogarithmPathMin) return {TSearchFailure::kPowerByLogarithms, 0.0};
  if (wideN >= kExtendedPowerLimit ||
      (wideN <= -kExtendedPowerLimit && wideN > -kLogarithmPathMin)) {
    return {TSearchFailure::kPowerBySquaring, 0.0};
  }
  if (wideN <= -kLogarithmPathMin) {
    // scale underflowed to zero.
    return {AMax != 0 ? TSearchFailure::kZeroScale : TSearchFailure::kZeroScaleZeroAMax, 0.0};
  }
  if (wideN >= kScaleOverflowMin) return {TSearchFailure::kScaleOverflow, 0.0};

  // PIdeal = AMax * 2^exponent. The quotient is exact in the extended format, so storing it as a
  // double is the only rounding.
  const int exponent = -(n + 7);
  const std::uint32_t magnitude = Magnitude(AMax);
  if (magnitude != 0) {
    const int floorLog2 = static_cast<int>(std::bit_width(magnitude)) - 1;
    if (floorLog2 + exponent >= kDoubleOverflowExponent) {
      return {TSearchFailure::kPIdealOverflow, 0.0};
    }
  }
  const double pideal = ScaleToDouble(AMax < 0, magnitude, exponent);

  if (pideal >= kTruncationLimit || pideal < -kTruncationLimit) {
    return {TSearchFailure::kTruncation, pideal};
  }
  return {TSearchFailure::kNone, pideal};
}

TSearchCandidate SearchCandidate(double PIdeal, int i) noexcept {
  const double unit = static_cast<double>(std::int64_t{1} << (i + 3));
  // Exact: a power-of-two multiple of a double that stays within 2^63.
  const double x = unit * PIdeal;
  // In range, as CalcPIdeal checked: -2^63 <= x < 2^63.
  const auto m = static_cast<std::int64_t>(x);
  // The whole 64-bit value is compared: keeping only its low 32 bits would turn a huge or
  // very negative PIdeal into a false pair.
  const TCandidateVerdict verdict = m < kPMulRange.Min   ? TCandidateVerdict::kBelowRange
                                    : m > kPMulRange.Max ? TCandidateVerdict::kAboveRange
                                                         : TCandidateVerdict::kPair;
  return {i, x, m, verdict};
}

TPMulPDivResult CalcPMulPDiv(std::int32_t AMax, std::int32_t Pulsdiv, std::int32_t Rampdiv) {
  const TPIdealOutcome pideal = CalcPIdeal(AMax, Pulsdiv, Rampdiv);
  switch (pideal.Failure) {
    case TSearchFailure::kNone:
      break;
    case TSearchFailure::kPowerByLogarithms:
    case TSearchFailure::kPowerBySquaring:
    case TSearchFailure::kScaleOverflow:
    case TSearchFailure::kPIdealOverflow:
      throw EOverflow();
    case TSearchFailure::kZeroScale:
      throw EZeroDivide();
    case TSearchFailure::kZeroScaleZeroAMax:
    case TSearchFailure::kTruncation:
      throw EInvalidOp();
  }

  TPMulPDivResult result{kPMulRange.Min, kPDivRange.Min, pideal.PIdeal, -1.0};
  for (int i = kPDivRange.Min; i <= kPDivRange.Max; ++i) {
    const TSearchCandidate candidate = SearchCandidate(pideal.PIdeal, i);
    if (candidate.Verdict != TCandidateVerdict::kPair) continue;
    result.PMul = static_cast<std::int32_t>(candidate.M);
    result.PDiv = i;
    result.PBest =
        static_cast<double>(candidate.M) / static_cast<double>(std::int64_t{1} << (i + 3));
  }
  return result;
}

}  // namespace qx917
