#include "cli/dispatch.h"

#include <array>
#include <cstdint>
#include <string>

#include <qx917/build_info.h>

#include "calc/pmulpdiv.h"
#include "calc/search_explanation.h"
#include "cli/batch.h"
#include "cli/diagnostics.h"
#include "cli/exit_status.h"
#include "cli/explain_format.h"
#include "cli/int_parse.h"
#include "cli/options.h"
#include "cli/output_format.h"
#include "cli/sweep.h"

namespace qx917::cli {
namespace {

constexpr std::string_view kUsage =
    "Usage: qx917 [--json] [--] AMAX PULSDIV RAMPDIV\n"
    "       qx917 --explain [--json] [--] AMAX PULSDIV RAMPDIV\n"
    "       qx917 --sweep | --batch  [--json]\n"
    "       qx917 --help | -h | --version\n"
    "\n"
    "Computes the PMul/PDiv pair of the QX917 for the given inputs.\n"
    "\n"
    "  AMAX PULSDIV RAMPDIV  signed 32-bit decimal integers (\"-5\" is a number, not an\n"
    "                        option); prints PMul, PDiv, PIdeal and PBest, one per line.\n"
    "  --explain             shows how the search reaches its result for the inputs: n,\n"
    "                        PIdeal as text and as an exact fraction, the fourteen\n"
    "                        candidates and why each does or does not qualify, PBest's\n"
    "                        error in ppm; without a pair, why, and the nearest inputs\n"
    "                        that give one; for refused inputs, the deciding condition.\n"
    "  --sweep               prints a CSV table for every AMax 0..2047, Pulsdiv 0..13\n"
    "                        and Rampdiv 0..13, with a header line.\n"
    "  --batch               reads lines of three integers (separated by spaces or tabs)\n"
    "                        from standard input and prints one CSV line for each, with\n"
    "                        no header; inputs the computation refuses give\n"
    "                        \"amax,pulsdiv,rampdiv,error,MESSAGE\". Blank lines are skipped;\n"
    "                        a line over 4096 bytes or with other content stops the run.\n"
    "  --format text|json    the output format: text (the default: the lines above, CSV\n"
    "                        for --sweep and --batch) or json.\n"
    "  --json                short for --format json: one JSON object per input, one per\n"
    "                        line for --sweep and --batch, with the inputs, pair (true or\n"
    "                        false), pmul, pdiv, pideal and pbest as numbers that read back\n"
    "                        exactly, and their display texts under \"text\"; a refused\n"
    "                        input has \"error\" with \"kind\" and \"message\" instead.\n"
    "  --                    ends the options: every argument after it is read as an\n"
    "                        integer, even one that looks like an option.\n"
    "  --help, -h            shows this text.\n"
    "  --version             shows the version.\n"
    "\n"
    "CSV columns: amax,pulsdiv,rampdiv,pmul,pdiv,pideal,pbest. Reals always use '.'.\n"
    "\n"
    "Exit status: 0 done; 1 the computation refused the inputs; 2 bad arguments or\n"
    "input line; 3 standard input or output failed.\n";

constexpr std::array<std::string_view, 3> kArgumentNames = {"AMAX", "PULSDIV", "RAMPDIV"};

int Complain(ByteSink& err, const std::string& what) {
  err.Write("qx917: " + what + "\n");
  return kExitBadInput;
}

int WriteOrComplain(ByteSink& out, ByteSink& err, std::string_view text) {
  if (out.Write(text)) return kExitOk;
  err.Write("qx917: cannot write standard output\n");
  return kExitIoError;
}

// The three operands as numbers, or a complaint naming the first bad one.
std::optional<TInputs> ReadOperands(std::span<const std::string_view> operands, ByteSink& err) {
  std::array<std::int32_t, 3> values{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    const ParsedInt32 parsed = ParseInt32(operands[i]);
    if (parsed.status != IntParseStatus::kOk) {
      Complain(err, std::string(kArgumentNames[i]) + " is " +
                        std::string(DescribeIntParseStatus(parsed.status)) + ": " +
                        QuoteForMessage(operands[i]));
      return std::nullopt;
    }
    values[i] = parsed.value;
  }
  return TInputs{values[0], values[1], values[2]};
}

int RunSingle(const TCliOptions& options, ByteSink& out, ByteSink& err) {
  const std::optional<TInputs> inputs = ReadOperands(options.Operands, err);
  if (!inputs) return kExitBadInput;

  std::string report;
  try {
    const TPMulPDivResult result = CalcPMulPDiv(inputs->AMax, inputs->Pulsdiv, inputs->Rampdiv);
    if (options.Format == TOutputFormat::kJson) {
      RealTextCache reals;
      AppendJsonResult(report, *inputs, result, reals);
    } else {
      report = FormatReport(result);
    }
  } catch (const EMathError& error) {
    if (options.Format == TOutputFormat::kJson) {
      std::string json;
      AppendJsonError(json, *inputs, error);
      const int status = WriteOrComplain(out, err, json);
      if (status != kExitOk) return status;
    }
    err.Write(FormatMathError(error.what()));
    return kExitMathError;
  }
  return WriteOrComplain(out, err, report);
}

int RunExplain(const TCliOptions& options, ByteSink& out, ByteSink& err) {
  const std::optional<TInputs> inputs = ReadOperands(options.Operands, err);
  if (!inputs) return kExitBadInput;

  const TSearchExplanation explanation =
      ExplainSearch(inputs->AMax, inputs->Pulsdiv, inputs->Rampdiv);
  const int status =
      WriteOrComplain(out, err,
                      options.Format == TOutputFormat::kJson ? FormatExplanationJson(explanation)
                                                             : FormatExplanation(explanation));
  if (status != kExitOk) return status;
  if (explanation.Failure == TSearchFailure::kNone) return kExitOk;
  err.Write(FormatMathError(explanation.ErrorMessage));
  return kExitMathError;
}

}  // namespace

std::string_view UsageText() noexcept { return kUsage; }

int RunCli(std::span<const std::string_view> args, ByteSource& in, ByteSink& out, ByteSink& err) {
  if (args.empty()) {
    err.Write(kUsage);
    return kExitBadInput;
  }
  TCliOptions options;
  try {
    options = ParseCliOptions(args);
  } catch (const EUsageError& error) {
    return Complain(err, error.what());
  }

  switch (options.Mode) {
    case TCliMode::kHelp:
      return WriteOrComplain(out, err, kUsage);
    case TCliMode::kVersion:
      return WriteOrComplain(
          out, err,
          std::string("qx917 ") + build_info::kVersion + "\n" + build_info::kDescription + "\n");
    case TCliMode::kSingle:
      return RunSingle(options, out, err);
    case TCliMode::kExplain:
      return RunExplain(options, out, err);
    case TCliMode::kBatch:
      return RunBatch(in, out, err, options.Format);
    case TCliMode::kSweep:
      if (WriteSweep(out, options.Format)) return kExitOk;
      err.Write("qx917: cannot write standard output\n");
      return kExitIoError;
  }
  return kExitBadInput;
}

}  // namespace qx917::cli
