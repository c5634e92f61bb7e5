// --sweep: the results for every in-range input, as CSV.
#pragma once

#include <cstdint>

#include "cli/io.h"

namespace qx917::cli {

inline constexpr std::int32_t kSweepAMaxLast = 2047;
inline constexpr std::int32_t kSweepDivLast = 13;

// Writes the CSV header, then one line for each AMax 0..2047, Pulsdiv 0..13, Rampdiv 0..13,
// each ascending, AMax slowest and Rampdiv fastest. Returns false if `out` failed.
bool WriteSweep(ByteSink& out);

}  // namespace qx917::cli
