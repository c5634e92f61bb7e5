// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The search for one input taken apart, for a person checking it by hand: every candidate
// with its verdict, why there is no pair, and which nearby inputs would give one.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "calc/input_ranges.h"
#include "calc/math_errors.h"
#include "calc/pmulpdiv.h"

namespace qx917 {

// Why an input the search accepts has no pair; kNone when it has one.
enum class TNoPairReason {
  kNone,
  kAMaxZero,    // PIdeal is 0
  kNegative,    // AMax < 0: PIdeal is negative (or -0)
  kBelowRange,  // 0 < PIdeal < 1/512 (kPairPIdealMin): even x at i = 13 stays below 128
  kAboveRange,  // PIdeal >= 32 (kPairPIdealLimit): already x at i = 0 exceeds 255
};

// The PIdeal values that have a pair: kPairPIdealMin <= PIdeal < kPairPIdealLimit.
inline constexpr double kPairPIdealMin =
    static_cast<double>(kPMulRange.Min) /
    static_cast<double>(std::int64_t{1} << (kPDivRange.Max + 3));
inline constexpr double kPairPIdealLimit =
    static_cast<double>(kPMulRange.Max + 1) /
    static_cast<double>(std::int64_t{1} << (kPDivRange.Min + 3));

// One input changed, and the pair that gives.
struct TNearbyPair {
  std::int32_t Value;
  TPMulPDivResult Result;
};

struct TSearchExplanation {
  std::int32_t AMax;
  std::int32_t Pulsdiv;
  std::int32_t Rampdiv;
  std::int32_t N;  // Rampdiv - Pulsdiv, wrapped to 32 bits as the search does

  // Refused inputs: the condition that decided, and the core's error. Nothing below Error is
  // set then, except PIdeal and FailingCandidate for kTruncation.
  TSearchFailure Failure = TSearchFailure::kNone;
  TMathErrorKind ErrorKind = TMathErrorKind::kOverflow;
  std::string ErrorMessage;   // the core's what(), without a final "."
  int FailingCandidate = -1;  // kTruncation: the first i whose x leaves the 64-bit range

  double PIdeal = 0.0;
  bool PIdealExact = true;  // PIdeal == AMax * 2^-(N+7) exactly (false where it rounded)
  TPMulPDivResult Result{};
  std::array<TSearchCandidate, kPDivRange.Max - kPDivRange.Min + 1> Candidates{};

  // With a pair: PIdeal - PBest (exact, never negative) and that in parts per million of PIdeal.
  double PBestError = 0.0;
  double PBestErrorPpm = 0.0;

  // Without a pair: why, and the closest inputs within the field ranges that give one, each
  // with the other two inputs as given (empty when none does).
  TNoPairReason NoPairReason = TNoPairReason::kNone;
  std::optional<TNearbyPair> NearestRampdiv;
  std::optional<TNearbyPair> NearestPulsdiv;
  std::optional<TInputRange> AMaxWithPair;  // every AMax in this range gives a pair
};

// Explains CalcPMulPDiv(AMax, Pulsdiv, Rampdiv); never throws except std::bad_alloc.
// ExplainSearch(1023, 0, 12): no pair, kBelowRange, NearestRampdiv {11, {255, 13, ...}},
// NearestPulsdiv {1, ...}, AMaxWithPair {1024, 2047}.
TSearchExplanation ExplainSearch(std::int32_t AMax, std::int32_t Pulsdiv, std::int32_t Rampdiv);

// PBest's distance below PIdeal in parts per million of PIdeal, (PIdeal - PBest) / PIdeal
// * 10^6, for a result with a pair: 1e6 / 1001 (999.000999...) for AMax 1001, Pulsdiv 0,
// Rampdiv 0. The one figure for PBest's error, wherever it is shown or compared.
double PBestErrorPpm(const TPMulPDivResult& result) noexcept;

// The reason for a result of CalcPMulPDiv(AMax, ...); kNone when it has a pair.
TNoPairReason NoPairReasonOf(std::int32_t AMax, const TPMulPDivResult& result) noexcept;

}  // namespace qx917
