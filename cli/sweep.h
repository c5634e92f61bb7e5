// --sweep: the results for every in-range input, as CSV.
#pragma once

#include "calc/input_ranges.h"
#include "cli/io.h"

namespace qx917::cli {

// Writes the CSV header, then one line for each AMax, Pulsdiv and Rampdiv in their ranges
// (calc/input_ranges.h), each ascending, AMax slowest and Rampdiv fastest. Returns false if `out` failed.
bool WriteSweep(ByteSink& out);

}  // namespace qx917::cli
