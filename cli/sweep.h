// --sweep: the results for every in-range input, as CSV or JSON Lines.
#pragma once

#include "calc/input_ranges.h"
#include "cli/io.h"
#include "cli/options.h"

namespace qx917::cli {

// Writes the CSV header, then one line for each AMax, Pulsdiv and Rampdiv in their ranges
// (calc/input_ranges.h), each ascending, AMax slowest and Rampdiv fastest; with kJson no
// header and one AppendJsonResult line each. Returns false if `out` failed.
bool WriteSweep(ByteSink& out, TOutputFormat format = TOutputFormat::kText);

}  // namespace qx917::cli
