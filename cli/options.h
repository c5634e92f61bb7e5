// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The command line of qx917: which mode, which output format, and the operands.
#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "calc/input_ranges.h"

namespace qx917::cli {

enum class TCliMode { kSingle, kExplain, kBatch, kSweep, kHelp, kVersion };

// kText: the four report lines for one input, CSV for --batch and --sweep, the report of
// --explain. kJson: one JSON object per input. kC: a C header for one input, for the named
// settings of --batch, or a table for --sweep.
enum class TOutputFormat { kText, kJson, kC };

// The inputs --sweep goes through; the field ranges unless narrowed.
struct TSweepRanges {
  TInputRange AMax = kAMaxRange;
  TInputRange Pulsdiv = kPulsdivRange;
  TInputRange Rampdiv = kRampdivRange;
};

// The C names' prefix when --c-prefix is not given: QX917_PMUL, qx917_pmulpdiv_table.
inline constexpr std::string_view kDefaultCPrefix = "QX917";

struct TCliOptions {
  TCliMode Mode = TCliMode::kSingle;
  TOutputFormat Format = TOutputFormat::kText;
  bool Strict = false;                         // --strict: one input or --batch
  bool KeepGoing = false;                      // --keep-going: --batch
  std::string_view CPrefix = kDefaultCPrefix;  // --c-prefix: C output
  bool CompactTable = false;                   // --compact: --sweep --c
  TSweepRanges Ranges;                         // --amax, --pulsdiv, --rampdiv: --sweep only
  bool PairsOnly = false;                      // --pairs-only: --sweep, not C
  std::optional<double> MaxErrorPpm;           // --max-error-ppm: --sweep, not C
  std::vector<std::string_view> Operands;      // AMAX PULSDIV RAMPDIV, not yet read as numbers
};

// A command line that does not make sense; what() is one line without the "qx917: " prefix.
class EUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads `args` (without the program name). Options may stand anywhere; "--" ends them, so
// that every argument after it is an operand. "-5" is an operand, never an option. An option
// with a value takes it as "--format json" or "--format=json"; a range is "A..B" or "A",
// within the field's range; a C prefix is a C name (a letter, then letters, digits or '_');
// a ppm limit a decimal number such as 100 or 0.5. Throws EUsageError for an unknown option,
// a missing or bad value, two modes or two formats, an option given twice, an option that the
// mode does not take (--c with --explain, --strict with --sweep or --explain, --keep-going
// without --batch, a range, --pairs-only or --max-error-ppm without --sweep or with --c,
// --c-prefix without C, --compact without --sweep --c), and the wrong number of operands.
TCliOptions ParseCliOptions(std::span<const std::string_view> args);

}  // namespace qx917::cli
