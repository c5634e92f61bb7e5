// The command line of qx917: which mode, which output format, and the operands.
#pragma once

#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace qx917::cli {

enum class TCliMode { kSingle, kExplain, kBatch, kSweep, kHelp, kVersion };

// kText: the four report lines for one input, CSV for --batch and --sweep, the report of
// --explain. kJson: one JSON object per input.
enum class TOutputFormat { kText, kJson };

struct TCliOptions {
  TCliMode Mode = TCliMode::kSingle;
  TOutputFormat Format = TOutputFormat::kText;
  std::vector<std::string_view> Operands;  // AMAX PULSDIV RAMPDIV, not yet read as numbers
};

// A command line that does not make sense; what() is one line without the "qx917: " prefix.
class EUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads `args` (without the program name). Options may stand anywhere; "--" ends them, so
// that every argument after it is an operand. "-5" is an operand, never an option. Throws
// EUsageError for an unknown option, a missing or bad value, two modes or two formats, an
// option that the mode does not take, and the wrong number of operands.
TCliOptions ParseCliOptions(std::span<const std::string_view> args);

}  // namespace qx917::cli
