#include "cli/options.h"

#include <optional>
#include <string>

#include "cli/diagnostics.h"

namespace qx917::cli {
namespace {

// "--word", or "-" and a letter; "-5" and "-" stay operands.
bool LooksLikeOption(std::string_view arg) {
  if (arg.size() < 2 || arg[0] != '-') return false;
  if (arg[1] == '-') return arg.size() > 2;
  return (arg[1] >= 'a' && arg[1] <= 'z') || (arg[1] >= 'A' && arg[1] <= 'Z');
}

enum class OptionKind { kMode, kFormat, kFormatValue };

struct OptionSpec {
  std::string_view name;
  OptionKind kind;
  TCliMode mode = TCliMode::kSingle;            // kMode
  TOutputFormat format = TOutputFormat::kText;  // kFormat
};

constexpr OptionSpec kOptions[] = {
    {"--explain", OptionKind::kMode, TCliMode::kExplain},
    {"--batch", OptionKind::kMode, TCliMode::kBatch},
    {"--sweep", OptionKind::kMode, TCliMode::kSweep},
    {"--help", OptionKind::kMode, TCliMode::kHelp},
    {"-h", OptionKind::kMode, TCliMode::kHelp},
    {"--version", OptionKind::kMode, TCliMode::kVersion},
    {"--json", OptionKind::kFormat, TCliMode::kSingle, TOutputFormat::kJson},
    {"--format", OptionKind::kFormatValue},
};

constexpr std::string_view kFormatValues = "text or json";

std::optional<TOutputFormat> FormatNamed(std::string_view value) {
  if (value == "text") return TOutputFormat::kText;
  if (value == "json") return TOutputFormat::kJson;
  return std::nullopt;
}

[[noreturn]] void Fail(const std::string& what) { throw EUsageError(what); }

// "--sweep cannot be combined with --batch", or "--json given twice".
std::string Conflict(std::string_view first, std::string_view second) {
  if (first == second) return std::string(first) + " given twice";
  return std::string(first) + " cannot be combined with " + std::string(second);
}

std::string SeeHelp(const std::string& what) { return what + " (see qx917 --help)"; }

}  // namespace

TCliOptions ParseCliOptions(std::span<const std::string_view> args) {
  TCliOptions options;
  std::string_view modeSetBy;    // the option that chose the mode, if any
  std::string_view formatSetBy;  // likewise for the format
  bool endOfOptions = false;

  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string_view arg = args[k];
    if (!endOfOptions && arg == "--") {
      endOfOptions = true;
      continue;
    }
    if (endOfOptions || !LooksLikeOption(arg)) {
      options.Operands.push_back(arg);
      continue;
    }

    // "--name=value" or "--name value" for options that take a value.
    const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
    const std::string_view name = arg.substr(0, equals);
    const OptionSpec* spec = nullptr;
    for (const OptionSpec& candidate : kOptions) {
      if (candidate.name == name) spec = &candidate;
    }
    if (spec == nullptr) Fail(SeeHelp("unknown option " + QuoteForMessage(arg)));

    std::optional<std::string_view> value;
    if (spec->kind == OptionKind::kFormatValue) {
      if (equals != std::string_view::npos) {
        value = arg.substr(equals + 1);
      } else if (k + 1 < args.size()) {
        value = args[++k];
      } else {
        Fail(std::string(name) + " needs a value: " + std::string(kFormatValues));
      }
    } else if (equals != std::string_view::npos) {
      Fail(std::string(name) + " takes no value");
    }

    switch (spec->kind) {
      case OptionKind::kMode:
        if (!modeSetBy.empty()) Fail(Conflict(modeSetBy, name));
        modeSetBy = name;
        options.Mode = spec->mode;
        break;
      case OptionKind::kFormat:
      case OptionKind::kFormatValue: {
        if (!formatSetBy.empty()) Fail(Conflict(formatSetBy, name) + ": one output format");
        formatSetBy = name;
        if (spec->kind == OptionKind::kFormat) {
          options.Format = spec->format;
        } else if (const auto format = FormatNamed(*value)) {
          options.Format = *format;
        } else {
          Fail(std::string(name) + ": expected " + std::string(kFormatValues) + ", found " +
               QuoteForMessage(*value));
        }
        break;
      }
    }
  }

  switch (options.Mode) {
    case TCliMode::kHelp:
    case TCliMode::kVersion:
      if (args.size() != 1) Fail(SeeHelp(std::string(modeSetBy) + " takes no other arguments"));
      break;
    case TCliMode::kSingle:
    case TCliMode::kExplain:
      if (options.Operands.size() != 3) {
        const std::size_t got = options.Operands.size();
        Fail(SeeHelp("expected three integers AMAX PULSDIV RAMPDIV, got " + std::to_string(got) +
                     " argument" + (got == 1 ? "" : "s")));
      }
      break;
    case TCliMode::kBatch:
    case TCliMode::kSweep:
      if (!options.Operands.empty()) {
        Fail(SeeHelp(std::string(modeSetBy) + " takes no AMAX PULSDIV RAMPDIV, found " +
                     QuoteForMessage(options.Operands[0])));
      }
      break;
  }
  return options;
}

}  // namespace qx917::cli
