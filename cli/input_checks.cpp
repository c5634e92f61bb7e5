// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "cli/input_checks.h"

#include <array>
#include <string_view>

#include "calc/input_ranges.h"
#include "calc/number_text.h"
#include "calc/search_explanation.h"
#include "cli/decimal.h"
#include "cli/output_format.h"

namespace qx917::cli {
namespace {

// Collects the reasons an input cannot be used, in two stages: each input against its register
// range, then the search result for a pair. FieldsOf puts every value beside its name and range,
// and both the yes/no check and the message loop over that one table, so the two cannot disagree.
// In the functions that return text, an empty string means nothing was found, and UnusableReason
// relies on that to pass from the first stage to the second.
struct TField {
  std::string_view name;
  std::int32_t value;
  TInputRange range;

  bool Inside() const noexcept { return value >= range.Min && value <= range.Max; }
};

std::array<TField, 3> FieldsOf(const TInputs& inputs) noexcept {
  return {{{"AMax", inputs.AMax, kAMaxRange},
           {"Pulsdiv", inputs.Pulsdiv, kPulsdivRange},
           {"Rampdiv", inputs.Rampdiv, kRampdivRange}}};
}

}  // namespace

bool InsideFields(const TInputs& inputs) noexcept {
  for (const TField& field : FieldsOf(inputs)) {
    if (!field.Inside()) return false;
  }
  return true;
}

std::string FieldRangeProblem(const TInputs& inputs) {
  std::string problem;
  for (const TField& field : FieldsOf(inputs)) {
    if (field.Inside()) continue;
    // The separator goes before each problem but the first, so none is left at the end.
    if (!problem.empty()) problem += ", ";
    problem += std::string(field.name) + " " + DecimalText(field.value) + " is outside " +
               DecimalText(field.range.Min) + ".." + DecimalText(field.range.Max);
  }
  return problem;
}

std::string NoPairProblem(std::int32_t amax, const TPMulPDivResult& result,
                          std::string_view pidealText) {
  const TNoPairReason reason = NoPairReasonOf(amax, result);
  if (reason == TNoPairReason::kNone) return "";
  return "no pair: " + NoPairText(reason, pidealText);
}

std::string NoPairProblem(std::int32_t amax, const TPMulPDivResult& result) {
  // Returning here avoids formatting PIdeal for a result whose text would be dropped.
  if (HasPair(result)) return "";
  return NoPairProblem(amax, result, RealToText(result.PIdeal, U'.'));
}

std::string UnusableReason(const TInputs& inputs, const TPMulPDivResult& result) {
  std::string reason = FieldRangeProblem(inputs);
  return reason.empty() ? NoPairProblem(inputs.AMax, result) : reason;
}

}  // namespace qx917::cli
