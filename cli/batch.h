// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// --batch: one CSV (or JSON) line for each line of three integers read.
#pragma once

#include <cstddef>

#include "cli/io.h"
#include "cli/options.h"

namespace qx917::cli {

// Longest input line accepted, without its line end; keeps memory bounded on junk input.
inline constexpr std::size_t kBatchMaxLineBytes = 4096;

// Reads lines ("\n" or "\r\n" ends, last one optional) as ReadBatchLine does (batch_line.h:
// three integers separated by spaces, tabs or commas; '#' comments, blank lines and a first
// "amax..." header skipped) and writes "amax,pulsdiv,rampdiv,pmul,pdiv,pideal,pbest" or, when
// the core refuses the inputs, "amax,pulsdiv,rampdiv,error,MESSAGE" for each (with kJson:
// AppendJsonResult's or AppendJsonError's line). Output is flushed before every read, so an
// interactive caller sees each answer. At the first bad line writes "qx917: line N: ..." to
// `err` and returns kExitBadInput, after the output for the lines before it; kExitIoError on
// a read or write failure. With `strict`, every line is still answered, and a line outside
// the field ranges or without a pair gets "qx917: line N: ..." on `err`; the run then ends
// with kExitBadInput if some line was outside the field ranges, else kExitNoPair if some line
// had no pair. Else kExitOk.
int RunBatch(ByteSource& in, ByteSink& out, ByteSink& err,
             TOutputFormat format = TOutputFormat::kText, bool strict = false);

}  // namespace qx917::cli
