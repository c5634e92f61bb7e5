// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// --sweep: the results for every in-range input, as CSV, JSON Lines or a C table.
#pragma once

#include "cli/io.h"
#include "cli/options.h"

namespace qx917::cli {

// Writes one result for each AMax, Pulsdiv and Rampdiv in options.Ranges (by default the
// field ranges of calc/input_ranges.h), each ascending, AMax slowest and Rampdiv fastest: CSV
// lines after the CSV header (kText), AppendJsonResult lines with the no-pair reason (kJson),
// or the full or compact C table of c_output.h (kC, options.CompactTable). With PairsOnly or
// MaxErrorPpm (not with kC) only the inputs with a pair, and with MaxErrorPpm only those whose
// PBestErrorPpm is at most that. Returns false if `out` failed.
bool WriteSweep(ByteSink& out, const TCliOptions& options = {});

}  // namespace qx917::cli
