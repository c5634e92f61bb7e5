// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The command line of qx917: which mode, which output format, and the operands.
#pragma once

#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "calc/input_ranges.h"

namespace qx917::cli {

enum class TCliMode { kSingle, kExplain, kBatch, kSweep, kHelp, kVersion };

// kText: the four report lines for one input, CSV for --batch and --sweep, the report of
// --explain. kJson: one JSON object per input. kC: a C header for one input or --sweep.
enum class TOutputFormat { kText, kJson, kC };

// The inputs --sweep goes through; the field ranges unless narrowed.
struct TSweepRanges {
  TInputRange AMax = kAMaxRange;
  TInputRange Pulsdiv = kPulsdivRange;
  TInputRange Rampdiv = kRampdivRange;
};

struct TCliOptions {
  TCliMode Mode = TCliMode::kSingle;
  TOutputFormat Format = TOutputFormat::kText;
  bool Strict = false;                     // --strict: one input or --batch
  TSweepRanges Ranges;                     // --amax, --pulsdiv, --rampdiv: --sweep only
  std::vector<std::string_view> Operands;  // AMAX PULSDIV RAMPDIV, not yet read as numbers
};

// A command line that does not make sense; what() is one line without the "qx917: " prefix.
class EUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads `args` (without the program name). Options may stand anywhere; "--" ends them, so
// that every argument after it is an operand. "-5" is an operand, never an option. An option
// with a value takes it as "--format json" or "--format=json"; a range is "A..B" or "A",
// within the field's range. Throws EUsageError for an unknown option, a missing or bad value,
// two modes or two formats, an option that the mode does not take (--c with --batch or
// --explain, --strict with --sweep or --explain, a range without --sweep), and the wrong
// number of operands.
TCliOptions ParseCliOptions(std::span<const std::string_view> args);

}  // namespace qx917::cli
