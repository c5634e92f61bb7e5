// --batch: one CSV line for each line of three integers read.
#pragma once

#include <cstddef>

#include "cli/io.h"
#include "cli/options.h"

namespace qx917::cli {

// Longest input line accepted, without its line end; keeps memory bounded on junk input.
inline constexpr std::size_t kBatchMaxLineBytes = 4096;

// Reads lines ("\n" or "\r\n" ends, last one optional) of three integers separated by spaces
// or tabs and writes "amax,pulsdiv,rampdiv,pmul,pdiv,pideal,pbest" or, when the core refuses
// the inputs, "amax,pulsdiv,rampdiv,error,MESSAGE" for each (with kJson: AppendJsonResult's
// or AppendJsonError's line); blank lines are skipped. Output
// is flushed before every read, so an interactive caller sees each answer. At the first bad
// line writes "qx917: line N: ..." to `err` and returns kExitBadInput, after the output for
// the lines before it; kExitIoError on a read or write failure; else kExitOk.
int RunBatch(ByteSource& in, ByteSink& out, ByteSink& err,
             TOutputFormat format = TOutputFormat::kText);

}  // namespace qx917::cli
