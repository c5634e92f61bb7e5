// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// --strict: what makes an input unfit for a build, as one line for stderr.
#pragma once

#include <cstdint>
#include <string>

#include "calc/pmulpdiv.h"
#include "cli/inputs.h"

namespace qx917::cli {

// The first input outside its field's range (calc/input_ranges.h), e.g.
// "Rampdiv 16377 is outside 0..13"; "" when all three are inside.
std::string FieldRangeProblem(const TInputs& inputs);

// "no pair: " and NoPairText, e.g. "no pair: PIdeal 0.00195121765136719 is below 1/512";
// "" when the result has a pair.
std::string NoPairProblem(std::int32_t amax, const TPMulPDivResult& result);

}  // namespace qx917::cli
