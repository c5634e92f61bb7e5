// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "cli/options.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "cli/c_name.h"
#include "cli/decimal.h"
#include "cli/diagnostics.h"
#include "cli/int_parse.h"

namespace qx917::cli {
namespace {

// "--word", or "-" and a letter; "-5" and "-" stay operands.
bool LooksLikeOption(std::string_view arg) {
  if (arg.size() < 2 || arg[0] != '-') return false;
  // A bare "--" gives false here, but ParseCliOptions handles it before asking.
  if (arg[1] == '-') return arg.size() > 2;
  return IsAsciiLetter(arg[1]);
}

enum class OptionKind { kMode, kFormat, kFormatValue, kFlag, kRange, kCPrefix, kMaxErrorPpm };

// One row of the option table. The helpers below fill it by position, so the order of the fields
// matters; each kind reads only the fields marked for it, and the rest keep their defaults.
struct OptionSpec {
  std::string_view name;
  OptionKind kind;
  TCliMode mode = TCliMode::kSingle;            // kMode
  TOutputFormat format = TOutputFormat::kText;  // kFormat
  // A pointer to member lets ReadOption set the right field without a case for each option.
  bool TCliOptions::*flag = nullptr;            // kFlag
  TInputRange TSweepRanges::*range = nullptr;   // kRange
  TInputRange fieldRange{};                     // kRange

  // ReadOption asks this before it looks for a value. A kind left out here refuses "--name=value"
  // and leaves the next argument to be read on its own.
  bool TakesValue() const {
    return kind == OptionKind::kFormatValue || kind == OptionKind::kRange ||
           kind == OptionKind::kCPrefix || kind == OptionKind::kMaxErrorPpm;
  }
};

constexpr OptionSpec Mode(std::string_view name, TCliMode mode) {
  return {name, OptionKind::kMode, mode};
}
constexpr OptionSpec Format(std::string_view name, TOutputFormat format) {
  return {name, OptionKind::kFormat, TCliMode::kSingle, format};
}
constexpr OptionSpec Flag(std::string_view name, bool TCliOptions::*flag) {
  return {name, OptionKind::kFlag, TCliMode::kSingle, TOutputFormat::kText, flag};
}
constexpr OptionSpec Range(std::string_view name, TInputRange TSweepRanges::*range,
                           TInputRange fieldRange) {
  return {name,  OptionKind::kRange, TCliMode::kSingle, TOutputFormat::kText, nullptr,
          range, fieldRange};
}

// Names are matched whole, so each may appear only once. CheckCombination compares some of them as
// text, so a name changed here must be changed there too.
constexpr OptionSpec kOptions[] = {
    Mode("--explain", TCliMode::kExplain),
    Mode("--batch", TCliMode::kBatch),
    Mode("--sweep", TCliMode::kSweep),
    Mode("--help", TCliMode::kHelp),
    Mode("-h", TCliMode::kHelp),
    Mode("--version", TCliMode::kVersion),
    Format("--json", TOutputFormat::kJson),
    Format("--c", TOutputFormat::kC),
    {"--format", OptionKind::kFormatValue},
    Flag("--strict", &TCliOptions::Strict),
    Flag("--keep-going", &TCliOptions::KeepGoing),
    Flag("--compact", &TCliOptions::CompactTable),
    Flag("--pairs-only", &TCliOptions::PairsOnly),
    {"--c-prefix", OptionKind::kCPrefix},
    {"--max-error-ppm", OptionKind::kMaxErrorPpm},
    Range("--amax", &TSweepRanges::AMax, kAMaxRange),
    Range("--pulsdiv", &TSweepRanges::Pulsdiv, kPulsdivRange),
    Range("--rampdiv", &TSweepRanges::Rampdiv, kRampdivRange),
};

constexpr std::string_view kFormatValues = "text, json or c";
constexpr std::string_view kCNameValue = "a C name such as X_AXIS";
constexpr std::string_view kPpmValue = "a number of ppm such as 100 or 0.5";

std::optional<TOutputFormat> FormatNamed(std::string_view value) {
  if (value == "text") return TOutputFormat::kText;
  if (value == "json") return TOutputFormat::kJson;
  if (value == "c") return TOutputFormat::kC;
  return std::nullopt;
}

// Callers depend on this not returning: ReadOption uses its table row straight after the null
// check that ends here.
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
  // Splits at the first "..": "0..13" gives "0" and "13", while "1...3" leaves ".3", which
  // ParseInt32 refuses. Without dots the whole text is the first number and also serves as the
  // last, so "5" means 5..5.
  const std::size_t dots = text.find("..");
  const ParsedInt32 first = ParseInt32(text.substr(0, dots));
  const ParsedInt32 last =
      dots == std::string_view::npos ? first : ParseInt32(text.substr(dots + 2));
  // An open end such as "3.." is refused here, since ParseInt32 does not accept empty text.
  if (first.status != IntParseStatus::kOk || last.status != IntParseStatus::kOk) {
    return std::nullopt;
  }
  // These three tests are enough: with first <= last, the lower bound on first also holds for
  // last, and the upper bound on last also holds for first.
  if (first.value < field.Min || last.value > field.Max || first.value > last.value) {
    return std::nullopt;
  }
  return TInputRange{first.value, last.value};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits with an optional fraction ("100", "0.5"), read independently of the locale.
std::optional<double> ReadPpm(std::string_view text) {
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  const auto allDigits = [](std::string_view part) {
    return !part.empty() && std::all_of(part.begin(), part.end(), IsDigit);
  };
  // Checking the shape by hand refuses forms that std::from_chars would accept, such as "-1", ".5"
  // and "inf". A point must have digits on both sides, so "5." fails as well.
  if (!allDigits(whole) || (point != std::string_view::npos && !allDigits(fraction))) {
    return std::nullopt;
  }
  double value = 0.0;
  const auto read =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  // A digit string too large for a double passes the shape check and is refused here through
  // read.ec.
  if (read.ec != std::errc() || read.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

// The command line as read so far, with the options that set each setting, for the messages
// about combinations.
struct TGivenOptions {
  TCliOptions options;
  // Empty until a mode option is read; after that it exposes a second one and names the first in
  // messages.
  std::string_view modeSetBy;
  // Holds the option's name without its value, so "--format=c" is kept as "--format".
  std::string_view formatSetBy;
  std::vector<std::string_view> others;  // every other option, in the order given

  bool Has(std::string_view name) const {
    return std::find(others.begin(), others.end(), name) != others.end();
  }
};

// Reads the option args[k], and its value where it takes one (moving k past it), into `given`.
// Throws EUsageError for an unknown option, a missing or bad value, or one given twice.
void ReadOption(std::span<const std::string_view> args, std::size_t& k, TGivenOptions& given) {
  const std::string_view arg = args[k];
  // "--name=value" or "--name value" for options that take a value.
  const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
  // Without an equals sign this is the whole argument. Only arguments starting with "--" are
  // split, so "-h=1" is looked up whole and reported as unknown.
  const std::string_view name = arg.substr(0, equals);
  const OptionSpec* spec = nullptr;
  for (const OptionSpec& candidate : kOptions) {
    if (candidate.name == name) spec = &candidate;
  }
  if (spec == nullptr) Fail(SeeHelp("unknown option " + QuoteForMessage(arg)));

  std::string_view value;
  if (spec->TakesValue()) {
    if (equals != std::string_view::npos) {
      // "--amax=" gives an empty value here, which ReadRange then refuses.
      value = arg.substr(equals + 1);
    } else if (k + 1 < args.size()) {
      // Moves the caller's index too, so that its loop does not read the value again. The next
      // argument is taken whatever it looks like: in "--amax --json" the value is "--json", which
      // ReadRange refuses.
      value = args[++k];
    } else {
      std::string wanted(spec->kind == OptionKind::kFormatValue ? kFormatValues
                         : spec->kind == OptionKind::kCPrefix   ? kCNameValue
                                                                : kPpmValue);
      if (spec->kind == OptionKind::kRange) {
        wanted = "a range A..B within " + RangeText(spec->fieldRange);
      }
      Fail(std::string(name) + " needs a value: " + wanted);
    }
  } else if (equals != std::string_view::npos) {
    Fail(std::string(name) + " takes no value");
  }
  // Ends in Fail and so throws; the code after a call to it can count on a good value.
  const auto expected = [&](std::string_view what) {
    Fail(std::string(name) + ": expected " + std::string(what) + ", found " +
         QuoteForMessage(value));
  };

  TCliOptions& options = given.options;
  if (spec->kind == OptionKind::kMode) {
    // A second mode is refused even if it means the same: "--help -h" is reported as a
    // combination, "--batch --batch" as given twice.
    if (!given.modeSetBy.empty()) Fail(Conflict(given.modeSetBy, name));
    given.modeSetBy = name;
    options.Mode = spec->mode;
    return;
  }
  if (spec->kind == OptionKind::kFormat || spec->kind == OptionKind::kFormatValue) {
    // "--json --format=json" is refused too, although both ask for the same format.
    if (!given.formatSetBy.empty()) Fail(Conflict(given.formatSetBy, name) + ": one output format");
    given.formatSetBy = name;
    if (spec->kind == OptionKind::kFormat) {
      options.Format = spec->format;
    } else if (const auto format = FormatNamed(value)) {
      options.Format = *format;
    } else {
      expected(kFormatValues);
    }
    return;
  }
  // Passing the same name twice makes Conflict choose its "given twice" wording.
  if (given.Has(name)) Fail(Conflict(name, name));
  given.others.push_back(name);
  switch (spec->kind) {
    case OptionKind::kFlag:
      options.*(spec->flag) = true;
      break;
    case OptionKind::kRange:
      if (const auto range = ReadRange(value, spec->fieldRange)) {
        options.Ranges.*(spec->range) = *range;
      } else {
        expected("A..B with A <= B within " + RangeText(spec->fieldRange));
      }
      break;
    case OptionKind::kCPrefix:
      if (!IsCName(value)) expected("a C name (a letter, then letters, digits or '_')");
      options.CPrefix = value;
      break;
    case OptionKind::kMaxErrorPpm:
      options.MaxErrorPpm = ReadPpm(value);
      // Tests whether a number was read, not its value, so "0" is accepted.
      if (!options.MaxErrorPpm) expected(kPpmValue);
      break;
    case OptionKind::kMode:
    case OptionKind::kFormat:
    case OptionKind::kFormatValue:
      break;  // handled above
  }
}

// Throws EUsageError when the mode does not take the operands or another option given.
void CheckCombination(const TGivenOptions& given, std::size_t argCount) {
  const TCliOptions& options = given.options;
  switch (options.Mode) {
    case TCliMode::kHelp:
    case TCliMode::kVersion:
      // The count covers every argument, even a "--", so the mode option must stand alone.
      if (argCount != 1) Fail(SeeHelp(std::string(given.modeSetBy) + " takes no other arguments"));
      break;
    case TCliMode::kSingle:
    case TCliMode::kExplain:
      // Only the number of operands is checked; whether each is an integer is not decided here.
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
  const bool c = options.Format == TOutputFormat::kC;
  // Shows the option in a form that names C, whether it was given as "--c", "--format c" or
  // "--format=c". For other formats the text can be wrong, so use it only where c is true.
  const std::string formatName(given.formatSetBy == "--format" ? "--format c" : given.formatSetBy);
  if (c && explain) {
    Fail(SeeHelp(Conflict(formatName, given.modeSetBy) +
                 ": C is written for one input, --batch or --sweep"));
  }
  // Each option that only some modes take, in the order given.
  for (const std::string_view name : given.others) {
    // Help and version never get this far with other options, because the argument count above has
    // already refused them.
    if (name == "--strict" && (explain || sweep)) Fail(SeeHelp(Conflict(name, given.modeSetBy)));
    if (name == "--keep-going" && !batch) Fail(SeeHelp("--keep-going needs --batch"));
    if (name == "--c-prefix" && !c) Fail(SeeHelp("--c-prefix needs --c"));
    if (name == "--compact" && !(sweep && c)) Fail(SeeHelp("--compact needs --sweep --c"));
    const bool sweepOnly = name == "--amax" || name == "--pulsdiv" || name == "--rampdiv" ||
                           name == "--pairs-only" || name == "--max-error-ppm";
    if (sweepOnly && !sweep) Fail(SeeHelp(std::string(name) + " needs --sweep"));
    // Reached only with --sweep, since the check before it has thrown for every other mode.
    if ((name == "--pairs-only" || name == "--max-error-ppm") && c) {
      Fail(SeeHelp(Conflict(name, formatName) +
                   ": the C tables hold every input of the ranges, addressed by index"));
    }
  }
}

}  // namespace

// Reads all arguments first and checks how they combine afterwards, so options may stand before,
// between or after the operands. A bad option is therefore reported before a bad combination.
TCliOptions ParseCliOptions(std::span<const std::string_view> args) {
  TGivenOptions given;
  bool endOfOptions = false;
  for (std::size_t k = 0; k < args.size(); ++k) {
    // Only the first "--" is a marker; a later one becomes an operand, as does everything else
    // after the first.
    if (!endOfOptions && args[k] == "--") {
      endOfOptions = true;
    } else if (endOfOptions || !LooksLikeOption(args[k])) {
      given.options.Operands.push_back(args[k]);
    } else {
      // May advance k by one more when the option's value is a separate argument.
      ReadOption(args, k, given);
    }
  }
  CheckCombination(given, args.size());
  return given.options;
}

}  // namespace qx917::cli
