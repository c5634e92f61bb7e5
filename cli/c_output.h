// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// C for firmware: a header of #defines for one input, or a table for a sweep (C99, no
// warnings under -Wall -Wextra -Wpedantic).
#pragma once

#include <string>
#include <string_view>

#include "calc/pmulpdiv.h"
#include "cli/inputs.h"
#include "cli/options.h"

namespace qx917::cli {

// For one input with a pair: a comment with the inputs, PIdeal and PBest, then
//   #define QX917_PMUL 250
//   #define QX917_PDIV 2
// inside the include guard QX917_PMULPDIV_VALUES_H. Without a pair the header holds
// `#error "..."` with the reason instead of the two defines, so that a build using it stops.
std::string FormatCHeader(const TInputs& inputs, const TPMulPDivResult& result);

// The sweep's table in three parts. The header documents the ranges and defines
// struct qx917_pmulpdiv_entry {uint16_t amax; uint8_t pulsdiv, rampdiv, pmul, pdiv;},
// QX917_TABLE_NO_PAIR (0, the pmul of an input without a pair, whose pdiv is 0),
// QX917_PMULPDIV_INDEX(amax, pulsdiv, rampdiv) and the range limits QX917_TABLE_AMAX_MIN and
// so on, and opens `static const struct qx917_pmulpdiv_entry qx917_pmulpdiv_table[N] = {`;
// each entry is one line "  {1000, 0, 0, 250, 2},"; the footer closes the array and the guard.
// Neither header uses a name of <qx917/pmulpdiv.h>, so one translation unit may include all.
std::string CTableHeader(const TSweepRanges& ranges);
void AppendCTableEntry(std::string& out, const TInputs& inputs, const TPMulPDivResult& result);
std::string_view CTableFooter() noexcept;

}  // namespace qx917::cli
