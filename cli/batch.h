// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// --batch: one CSV (or JSON) line for each line of three integers read, or one C header for
// lines of named settings.
#pragma once

#include <cstddef>

#include "cli/io.h"
#include "cli/options.h"

namespace qx917::cli {

// Longest input line accepted, without its line end; keeps memory bounded on junk input.
inline constexpr std::size_t kBatchMaxLineBytes = 4096;
// Bad lines that --keep-going names one by one at the end; the rest are counted.
inline constexpr std::size_t kBatchMaxReportedLines = 100;

// Reads lines ("\n" or "\r\n" ends, last one optional, a UTF-8 byte order mark before the
// first ignored) as ReadBatchLine does (batch_line.h: three integers separated by spaces, tabs
// or commas; '#' comments, blank lines and a first "amax..." header skipped).
//
// Text and JSON: writes "amax,pulsdiv,rampdiv,pmul,pdiv,pideal,pbest" or, when the core
// refuses the inputs, "amax,pulsdiv,rampdiv,error,MESSAGE" for each (JSON: AppendJsonResult's
// or AppendJsonError's line, with the reason where the input is unusable). Output is flushed
// before every read, so an interactive caller sees each answer. Without --strict, text mode
// ends with one warning on `err` if some line lay outside the register fields.
//
// C (options.Format kC): every line holds a name and three integers ("name..." is the header
// to skip), names unique in capitals; at the end one header of CHeaderWriter (c_output.h),
// written only if no line was bad. A line outside the register fields gets its #error and
// "qx917: line N: ..." on `err`.
//
// A bad line stops the run with "qx917: line N: ..." on `err` and kExitBadInput, after the
// output for the lines before it; with options.KeepGoing the run goes on and names the bad
// lines at the end (the first kBatchMaxReportedLines), still ending with kExitBadInput. With
// options.Strict, every line is still answered, and a line outside the field ranges or
// without a pair gets "qx917: line N: ..." on `err`. The status is, first that applies:
// kExitIoError on a read or write failure, kExitBadInput, kExitOutsideField (a line outside
// the fields, with --strict or C), kExitNoPair (with --strict), else kExitOk.
int RunBatch(ByteSource& in, ByteSink& out, ByteSink& err, const TCliOptions& options = {});

}  // namespace qx917::cli
