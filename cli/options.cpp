// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "cli/options.h"

#include <optional>
#include <string>

#include "cli/decimal.h"
#include "cli/diagnostics.h"
#include "cli/int_parse.h"

namespace qx917::cli {
namespace {

// "--word", or "-" and a letter; "-5" and "-" stay operands.
bool LooksLikeOption(std::string_view arg) {
  if (arg.size() < 2 || arg[0] != '-') return false;
  if (arg[1] == '-') return arg.size() > 2;
  return (arg[1] >= 'a' && arg[1] <= 'z') || (arg[1] >= 'A' && arg[1] <= 'Z');
}

enum class OptionKind { kMode, kFormat, kFormatValue, kStrict, kRange };

struct OptionSpec {
  std::string_view name;
  OptionKind kind;
  TCliMode mode = TCliMode::kSingle;            // kMode
  TOutputFormat format = TOutputFormat::kText;  // kFormat
  TInputRange TSweepRanges::*range = nullptr;   // kRange
  TInputRange fieldRange{};                     // kRange
};

constexpr OptionSpec kOptions[] = {
    {"--explain", OptionKind::kMode, TCliMode::kExplain},
    {"--batch", OptionKind::kMode, TCliMode::kBatch},
    {"--sweep", OptionKind::kMode, TCliMode::kSweep},
    {"--help", OptionKind::kMode, TCliMode::kHelp},
    {"-h", OptionKind::kMode, TCliMode::kHelp},
    {"--version", OptionKind::kMode, TCliMode::kVersion},
    {"--json", OptionKind::kFormat, TCliMode::kSingle, TOutputFormat::kJson},
    {"--c", OptionKind::kFormat, TCliMode::kSingle, TOutputFormat::kC},
    {"--format", OptionKind::kFormatValue},
    {"--strict", OptionKind::kStrict},
    {"--amax", OptionKind::kRange, TCliMode::kSingle, TOutputFormat::kText, &TSweepRanges::AMax,
     kAMaxRange},
    {"--pulsdiv", OptionKind::kRange, TCliMode::kSingle, TOutputFormat::kText,
     &TSweepRanges::Pulsdiv, kPulsdivRange},
    {"--rampdiv", OptionKind::kRange, TCliMode::kSingle, TOutputFormat::kText,
     &TSweepRanges::Rampdiv, kRampdivRange},
};

constexpr std::string_view kFormatValues = "text, json or c";

std::optional<TOutputFormat> FormatNamed(std::string_view value) {
  if (value == "text") return TOutputFormat::kText;
  if (value == "json") return TOutputFormat::kJson;
  if (value == "c") return TOutputFormat::kC;
  return std::nullopt;
}

[[noreturn]] void Fail(const std::string& what) { throw EUsageError(what); }

// "--sweep cannot be combined with --batch", or "--json given twice".
std::string Conflict(std::string_view first, std::string_view second) {
  if (first == second) return std::string(first) + " given twice";
  return std::string(first) + " cannot be combined with " + std::string(second);
}

std::string SeeHelp(const std::string& what) { return what + " (see qx917 --help)"; }

std::string RangeText(TInputRange range) {
  return DecimalText(range.Min) + ".." + DecimalText(range.Max);
}

// "A..B" or "A" with field.Min <= A <= B <= field.Max.
std::optional<TInputRange> ReadRange(std::string_view text, TInputRange field) {
  const std::size_t dots = text.find("..");
  const ParsedInt32 first = ParseInt32(text.substr(0, dots));
  const ParsedInt32 last =
      dots == std::string_view::npos ? first : ParseInt32(text.substr(dots + 2));
  if (first.status != IntParseStatus::kOk || last.status != IntParseStatus::kOk) {
    return std::nullopt;
  }
  if (first.value < field.Min || last.value > field.Max || first.value > last.value) {
    return std::nullopt;
  }
  return TInputRange{first.value, last.value};
}

// The command line as read so far, with the option that set each setting, for the messages
// about combinations.
struct TGivenOptions {
  TCliOptions options;
  std::string_view modeSetBy;
  std::string_view formatSetBy;
  std::string_view strictSetBy;
  std::vector<std::string_view> rangesGiven;  // in the order given
};

// Reads the option args[k], and its value where it takes one (moving k past it), into `given`.
// Throws EUsageError for an unknown option, a missing or bad value, or one given twice.
void ReadOption(std::span<const std::string_view> args, std::size_t& k, TGivenOptions& given) {
  const std::string_view arg = args[k];
  // "--name=value" or "--name value" for options that take a value.
  const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
  const std::string_view name = arg.substr(0, equals);
  const OptionSpec* spec = nullptr;
  for (const OptionSpec& candidate : kOptions) {
    if (candidate.name == name) spec = &candidate;
  }
  if (spec == nullptr) Fail(SeeHelp("unknown option " + QuoteForMessage(arg)));

  std::string_view value;
  if (spec->kind == OptionKind::kFormatValue || spec->kind == OptionKind::kRange) {
    if (equals != std::string_view::npos) {
      value = arg.substr(equals + 1);
    } else if (k + 1 < args.size()) {
      value = args[++k];
    } else {
      Fail(std::string(name) + " needs a value: " +
           (spec->kind == OptionKind::kRange ? "a range A..B within " + RangeText(spec->fieldRange)
                                             : std::string(kFormatValues)));
    }
  } else if (equals != std::string_view::npos) {
    Fail(std::string(name) + " takes no value");
  }

  TCliOptions& options = given.options;
  switch (spec->kind) {
    case OptionKind::kMode:
      if (!given.modeSetBy.empty()) Fail(Conflict(given.modeSetBy, name));
      given.modeSetBy = name;
      options.Mode = spec->mode;
      break;
    case OptionKind::kFormat:
    case OptionKind::kFormatValue: {
      if (!given.formatSetBy.empty()) {
        Fail(Conflict(given.formatSetBy, name) + ": one output format");
      }
      given.formatSetBy = name;
      if (spec->kind == OptionKind::kFormat) {
        options.Format = spec->format;
      } else if (const auto format = FormatNamed(value)) {
        options.Format = *format;
      } else {
        Fail(std::string(name) + ": expected " + std::string(kFormatValues) + ", found " +
             QuoteForMessage(value));
      }
      break;
    }
    case OptionKind::kStrict:
      if (!given.strictSetBy.empty()) Fail(Conflict(given.strictSetBy, name));
      given.strictSetBy = name;
      options.Strict = true;
      break;
    case OptionKind::kRange: {
      for (const std::string_view earlier : given.rangesGiven) {
        if (earlier == name) Fail(Conflict(earlier, name));
      }
      given.rangesGiven.push_back(name);
      const auto range = ReadRange(value, spec->fieldRange);
      if (!range) {
        Fail(std::string(name) + ": expected A..B with A <= B within " +
             RangeText(spec->fieldRange) + ", found " + QuoteForMessage(value));
      }
      options.Ranges.*(spec->range) = *range;
      break;
    }
  }
}

// Throws EUsageError when the mode does not take the operands or another option given.
void CheckCombination(const TGivenOptions& given, std::size_t argCount) {
  const TCliOptions& options = given.options;
  switch (options.Mode) {
    case TCliMode::kHelp:
    case TCliMode::kVersion:
      if (argCount != 1) Fail(SeeHelp(std::string(given.modeSetBy) + " takes no other arguments"));
      break;
    case TCliMode::kSingle:
    case TCliMode::kExplain:
      if (options.Operands.size() != 3) {
        const std::size_t got = options.Operands.size();
        Fail(SeeHelp("expected three integers AMAX PULSDIV RAMPDIV, got " +
                     DecimalText(static_cast<std::int64_t>(got)) + " argument" +
                     (got == 1 ? "" : "s")));
      }
      break;
    case TCliMode::kBatch:
    case TCliMode::kSweep:
      if (!options.Operands.empty()) {
        Fail(SeeHelp(std::string(given.modeSetBy) + " takes no AMAX PULSDIV RAMPDIV, found " +
                     QuoteForMessage(options.Operands[0])));
      }
      break;
  }
  const bool explain = options.Mode == TCliMode::kExplain;
  const bool batch = options.Mode == TCliMode::kBatch;
  const bool sweep = options.Mode == TCliMode::kSweep;
  if (options.Format == TOutputFormat::kC && (explain || batch)) {
    Fail(SeeHelp(Conflict(given.formatSetBy == "--format" ? "--format c" : given.formatSetBy,
                          given.modeSetBy) +
                 ": C is written for one input or --sweep"));
  }
  if (options.Strict && (explain || sweep)) {
    Fail(SeeHelp(Conflict(given.strictSetBy, given.modeSetBy)));
  }
  if (!given.rangesGiven.empty() && !sweep) {
    Fail(SeeHelp(std::string(given.rangesGiven.front()) + " needs --sweep"));
  }
}

}  // namespace

TCliOptions ParseCliOptions(std::span<const std::string_view> args) {
  TGivenOptions given;
  bool endOfOptions = false;
  for (std::size_t k = 0; k < args.size(); ++k) {
    if (!endOfOptions && args[k] == "--") {
      endOfOptions = true;
    } else if (endOfOptions || !LooksLikeOption(args[k])) {
      given.options.Operands.push_back(args[k]);
    } else {
      ReadOption(args, k, given);
    }
  }
  CheckCombination(given, args.size());
  return given.options;
}

}  // namespace qx917::cli
