// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "calc/search_explanation.h"

#include <cmath>
#include <cstdlib>

namespace qx917 {
namespace {

bool Gives(std::int32_t AMax, std::int32_t Pulsdiv, std::int32_t Rampdiv, TPMulPDivResult& result) {
  if (CalcPIdeal(AMax, Pulsdiv, Rampdiv).Failure != TSearchFailure::kNone) return false;
  result = CalcPMulPDiv(AMax, Pulsdiv, Rampdiv);
  return HasPair(result);
}

// The value in `range` closest to `given` for which `gives` finds a pair; ties go to the
// smaller value.
template <typename Gives>
std::optional<TNearbyPair> Nearest(std::int32_t given, TInputRange range, Gives gives) {
  std::optional<TNearbyPair> best;
  std::int64_t bestDistance = 0;
  for (std::int32_t value = range.Min; value <= range.Max; ++value) {
    TPMulPDivResult result{};
    if (value == given || !gives(value, result)) continue;
    const std::int64_t distance = std::llabs(std::int64_t{value} - given);
    if (!best || distance < bestDistance) {
      best = TNearbyPair{value, result};
      bestDistance = distance;
    }
  }
  return best;
}

// The first i at which x = 2^(i+3) * PIdeal leaves -2^63..2^63 (only for |PIdeal| >= 2^47);
// compared as PIdeal against 2^(60-i), so nothing overflows on the way.
int FirstUntruncatable(double pideal) {
  for (int i = kPDivRange.Min; i <= kPDivRange.Max; ++i) {
    const double bound = std::ldexp(1.0, 60 - i);
    if (pideal >= bound || pideal < -bound) return i;
  }
  return -1;
}

}  // namespace

double PBestErrorPpm(const TPMulPDivResult& result) noexcept {
  return (result.PIdeal - result.PBest) / result.PIdeal * 1e6;
}

TNoPairReason NoPairReasonOf(std::int32_t AMax, const TPMulPDivResult& result) noexcept {
  if (HasPair(result)) return TNoPairReason::kNone;
  if (AMax == 0) return TNoPairReason::kAMaxZero;
  if (AMax < 0) return TNoPairReason::kNegative;
  // The candidates grow with i, and no pair means none landed in 128..255: either the last
  // is still below, or already the first was above.
  return SearchCandidate(result.PIdeal, kPDivRange.Max).Verdict == TCandidateVerdict::kBelowRange
             ? TNoPairReason::kBelowRange
             : TNoPairReason::kAboveRange;
}

TSearchExplanation ExplainSearch(std::int32_t AMax, std::int32_t Pulsdiv, std::int32_t Rampdiv) {
  TSearchExplanation e;
  e.AMax = AMax;
  e.Pulsdiv = Pulsdiv;
  e.Rampdiv = Rampdiv;
  e.N = static_cast<std::int32_t>(static_cast<std::uint32_t>(Rampdiv) -
                                  static_cast<std::uint32_t>(Pulsdiv));

  const TPIdealOutcome pideal = CalcPIdeal(AMax, Pulsdiv, Rampdiv);
  e.Failure = pideal.Failure;
  e.PIdeal = pideal.PIdeal;
  try {
    e.Result = CalcPMulPDiv(AMax, Pulsdiv, Rampdiv);
  } catch (const EMathError& error) {
    e.ErrorKind = error.Kind();
    e.ErrorMessage = error.what();
    if (e.Failure == TSearchFailure::kTruncation) e.FailingCandidate = FirstUntruncatable(e.PIdeal);
    return e;
  }

  // Scaling back by 2^(N+7) is exact and lands near AMax, far from any overflow: equal exactly
  // when the quotient did not round.
  e.PIdealExact = std::ldexp(e.PIdeal, e.N + 7) == static_cast<double>(AMax);
  for (int i = kPDivRange.Min; i <= kPDivRange.Max; ++i) {
    e.Candidates[static_cast<std::size_t>(i - kPDivRange.Min)] = SearchCandidate(e.PIdeal, i);
  }

  e.NoPairReason = NoPairReasonOf(AMax, e.Result);
  if (e.NoPairReason == TNoPairReason::kNone) {
    // PBest <= PIdeal < 2 PBest, so the difference is exact.
    e.PBestError = e.PIdeal - e.Result.PBest;
    e.PBestErrorPpm = PBestErrorPpm(e.Result);
    return e;
  }

  e.NearestRampdiv = Nearest(Rampdiv, kRampdivRange, [&](std::int32_t value, TPMulPDivResult& r) {
    return Gives(AMax, Pulsdiv, value, r);
  });
  e.NearestPulsdiv = Nearest(Pulsdiv, kPulsdivRange, [&](std::int32_t value, TPMulPDivResult& r) {
    return Gives(AMax, value, Rampdiv, r);
  });
  for (std::int32_t value = kAMaxRange.Min; value <= kAMaxRange.Max; ++value) {
    TPMulPDivResult r{};
    if (!Gives(value, Pulsdiv, Rampdiv, r)) continue;
    // PIdeal grows with AMax, so the AMax with a pair form one run.
    if (!e.AMaxWithPair) e.AMaxWithPair = TInputRange{value, value};
    e.AMaxWithPair->Max = value;
  }
  return e;
}

}  // namespace qx917
