// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// --sweep: the results for every in-range input, as CSV, JSON Lines or a C table.
#pragma once

#include "calc/input_ranges.h"
#include "cli/io.h"
#include "cli/options.h"

namespace qx917::cli {

// Writes one result for each AMax, Pulsdiv and Rampdiv in `ranges` (by default the field
// ranges of calc/input_ranges.h), each ascending, AMax slowest and Rampdiv fastest: CSV lines
// after the CSV header (kText), AppendJsonResult lines (kJson), or the C table of c_output.h.
// Returns false if `out` failed.
bool WriteSweep(ByteSink& out, TOutputFormat format = TOutputFormat::kText,
                const TSweepRanges& ranges = {});

}  // namespace qx917::cli
