// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The --explain report: the search for one input as a person checks it by hand (80 columns),
// or the same as one JSON object. The explanation itself comes from calc/search_explanation.h.
#pragma once

#include <string>

#include "calc/search_explanation.h"

namespace qx917::cli {

// The report, lines of at most 80 columns, reals with '.'. It starts by saying which inputs lie
// outside their register fields, if any. For a refused input it ends with the condition that
// decided, e.g. "Refused: n = 16377: 2^n · 128 overflows."
std::string FormatExplanation(const TSearchExplanation& explanation);

// One JSON object and "\n": the inputs, n, "outside_fields" (FieldRangeProblem's text, or
// null), PIdeal with its exact fraction, the candidates, the result members of
// AppendJsonResult, "pbest_error" and "no_pair" (null where they do not apply); for a refused
// input the inputs, n, "outside_fields" and "error" with kind, message and condition.
std::string FormatExplanationJson(const TSearchExplanation& explanation);

// The condition that refused the input, with its numbers: "n = 16377: 2^n · 128 overflows".
// Requires explanation.Failure != kNone.
std::string DescribeFailure(const TSearchExplanation& explanation);

}  // namespace qx917::cli
