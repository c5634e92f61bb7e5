// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "cli/strict_checks.h"

#include <string_view>

#include "calc/input_ranges.h"
#include "calc/search_explanation.h"
#include "cli/decimal.h"
#include "cli/output_format.h"

namespace qx917::cli {

std::string FieldRangeProblem(const TInputs& inputs) {
  const struct {
    std::string_view name;
    std::int32_t value;
    TInputRange range;
  } fields[] = {{"AMax", inputs.AMax, kAMaxRange},
                {"Pulsdiv", inputs.Pulsdiv, kPulsdivRange},
                {"Rampdiv", inputs.Rampdiv, kRampdivRange}};
  for (const auto& field : fields) {
    // Both bounds are inclusive: Rampdiv 13 passes, 14 returns "Rampdiv 14 is outside 0..13".
    if (field.value < field.range.Min || field.value > field.range.Max) {
      // The name becomes a std::string first, as a string_view has no operator+ with a literal.
      return std::string(field.name) + " " + DecimalText(field.value) + " is outside " +
             DecimalText(field.range.Min) + ".." + DecimalText(field.range.Max);
    }
  }
  return "";
}

std::string NoPairProblem(std::int32_t amax, const TPMulPDivResult& result) {
  const TNoPairReason reason = NoPairReasonOf(amax, result);
  // NoPairText is empty for kNone, so without this return a result with a pair would yield a bare,
  // non-empty "no pair: ".
  if (reason == TNoPairReason::kNone) return "";
  // PIdeal appears in the text only for the below and above range reasons; the AMax reasons ignore
  // it.
  return "no pair: " + NoPairText(reason, result.PIdeal);
}

}  // namespace qx917::cli
