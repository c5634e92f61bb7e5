// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// What makes an input unfit for the chip, as the few words that every mode uses: --strict's
// stderr line, the text mode's warning, JSON's "reason", --explain's first line and the
// #error of C output.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/pmulpdiv.h"
#include "cli/inputs.h"

namespace qx917::cli {

// True when all three inputs lie in their register fields (calc/input_ranges.h), the only
// values the chip's registers hold and the only ones <qx917/pmulpdiv.h> accepts.
bool InsideFields(const TInputs& inputs) noexcept;

// Each input outside its field, e.g. "Rampdiv 16377 is outside 0..13" or "AMax 5000 is
// outside 0..2047, Pulsdiv -1 is outside 0..13"; "" when all three are inside.
std::string FieldRangeProblem(const TInputs& inputs);

// "no pair: " and NoPairText, e.g. "no pair: PIdeal 0.00195121765136719 is below 1/512";
// "" when the result has a pair.
std::string NoPairProblem(std::int32_t amax, const TPMulPDivResult& result);
// The same with PIdeal's display text already at hand (the sweep's text cache).
std::string NoPairProblem(std::int32_t amax, const TPMulPDivResult& result,
                          std::string_view pidealText);

// Why the input gives no value for the chip: FieldRangeProblem, else NoPairProblem; "" for an
// input in the fields with a pair.
std::string UnusableReason(const TInputs& inputs, const TPMulPDivResult& result);

}  // namespace qx917::cli
