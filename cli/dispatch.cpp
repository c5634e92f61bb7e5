// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "cli/dispatch.h"

#include <array>
#include <cstdint>
#include <string>

#include <qx917/build_info.h>

#include "calc/pmulpdiv.h"
#include "calc/search_explanation.h"
#include "cli/batch.h"
#include "cli/c_output.h"
#include "cli/diagnostics.h"
#include "cli/exit_status.h"
#include "cli/explain_format.h"
#include "cli/int_parse.h"
#include "cli/options.h"
#include "cli/output_format.h"
#include "cli/strict_checks.h"
#include "cli/sweep.h"

namespace qx917::cli {
namespace {

constexpr std::string_view kUsage =
    "Usage: qx917 [--strict] [--json | --c] [--] AMAX PULSDIV RAMPDIV\n"
    "       qx917 --explain [--json] [--] AMAX PULSDIV RAMPDIV\n"
    "       qx917 --batch [--strict] [--json]\n"
    "       qx917 --sweep [--json | --c] [--amax A..B] [--pulsdiv P..Q]\n"
    "                     [--rampdiv R..S]\n"
    "       qx917 --help | -h | --version\n"
    "\n"
    "Computes the PMul/PDiv pair of the QX917 for the given inputs.\n"
    "\n"
    "  AMAX PULSDIV RAMPDIV  signed 32-bit decimal integers (\"-5\" is a number, not an\n"
    "                        option); prints PMul, PDiv, PIdeal and PBest, one per\n"
    "                        line.\n"
    "  --explain             shows how the search reaches its result: n, PIdeal as\n"
    "                        text and as an exact fraction, the fourteen candidates\n"
    "                        and why each does or does not qualify, PBest's error in\n"
    "                        ppm; without a pair, why, and the nearest inputs that\n"
    "                        give one; for refused inputs, the condition that\n"
    "                        decided.\n"
    "  --sweep               prints a CSV table for every AMax 0..2047, Pulsdiv 0..13\n"
    "                        and Rampdiv 0..13, with a header line.\n"
    "  --amax A..B, --pulsdiv P..Q, --rampdiv R..S\n"
    "                        narrow --sweep to these inputs, within the field ranges\n"
    "                        (\"A\" alone is A..A).\n"
    "  --batch               reads lines of three integers from standard input and\n"
    "                        prints one CSV line for each, with no header. Spaces,\n"
    "                        tabs or a comma separate the numbers; '#' starts a\n"
    "                        comment; blank lines and a first line starting with\n"
    "                        \"amax\" are skipped. Inputs the computation refuses give\n"
    "                        \"amax,pulsdiv,rampdiv,error,MESSAGE\". A line over 4096\n"
    "                        bytes or with other content stops the run.\n"
    "  --strict              for builds: an input outside the field ranges (AMax\n"
    "                        0..2047, Pulsdiv and Rampdiv 0..13) exits 2, an input\n"
    "                        without a pair exits 4, each with a one-line reason.\n"
    "                        With --batch every line is still answered; the run ends\n"
    "                        with 2 if a line was outside the ranges (every refused\n"
    "                        line is), else with 4 if a line had no pair.\n"
    "  --format text|json|c  the output format: text (the default: the lines above,\n"
    "                        CSV for --sweep and --batch), json or c.\n"
    "  --json                short for --format json: one JSON object per input, one\n"
    "                        per line for --sweep and --batch, with the inputs, pair\n"
    "                        (true or false), pmul, pdiv, pideal and pbest as numbers\n"
    "                        that read back exactly, and their display texts under\n"
    "                        \"text\"; a refused input has \"error\" with \"kind\" and\n"
    "                        \"message\".\n"
    "  --c                   short for --format c: C99 for firmware. For one input a\n"
    "                        header defining QX917_PMUL and QX917_PDIV (an #error\n"
    "                        when there is no pair); for --sweep a static const array\n"
    "                        of struct qx917_pmulpdiv_entry where pmul 0\n"
    "                        (QX917_TABLE_NO_PAIR) marks an input without a pair.\n"
    "                        Neither uses a name of <qx917/pmulpdiv.h>.\n"
    "  --                    ends the options: every argument after it is read as an\n"
    "                        integer, even one that looks like an option.\n"
    "  --help, -h            shows this text.\n"
    "  --version             shows the version.\n"
    "\n"
    "CSV columns: amax,pulsdiv,rampdiv,pmul,pdiv,pideal,pbest. Reals always use '.'.\n"
    "No pair shows as PMul 128, PDiv 0, PBest -1 (\"pair\":false in JSON).\n"
    "\n"
    "Exit status: 0 done; 1 the computation refused the inputs; 2 bad arguments or\n"
    "input line, or with --strict an input outside the field ranges; 3 standard input\n"
    "or output failed; 4 with --strict, no pair.\n";

constexpr std::array<std::string_view, 3> kArgumentNames = {"AMAX", "PULSDIV", "RAMPDIV"};

int Complain(ByteSink& err, const std::string& what) {
  err.Write(DiagnosticLine(what));
  return kExitBadInput;
}

int WriteOrComplain(ByteSink& out, ByteSink& err, std::string_view text) {
  if (out.Write(text)) return kExitOk;
  err.Write(DiagnosticLine("cannot write standard output"));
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
  if (options.Strict) {
    const std::string problem = FieldRangeProblem(*inputs);
    if (!problem.empty()) return Complain(err, problem);
  }

  TPMulPDivResult result{};
  try {
    result = CalcPMulPDiv(inputs->AMax, inputs->Pulsdiv, inputs->Rampdiv);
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

  std::string text;
  switch (options.Format) {
    case TOutputFormat::kText:
      text = FormatReport(result);
      break;
    case TOutputFormat::kJson: {
      RealTextCache reals;
      AppendJsonResult(text, *inputs, result, reals);
      break;
    }
    case TOutputFormat::kC:
      text = FormatCHeader(*inputs, result);
      break;
  }
  const int status = WriteOrComplain(out, err, text);
  if (status != kExitOk || !options.Strict) return status;
  const std::string problem = NoPairProblem(inputs->AMax, result);
  if (problem.empty()) return kExitOk;
  Complain(err, problem);
  return kExitNoPair;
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
    return Complain(err, "expected AMAX PULSDIV RAMPDIV or an option (see qx917 --help)");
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
      return RunBatch(in, out, err, options.Format, options.Strict);
    case TCliMode::kSweep:
      if (WriteSweep(out, options.Format, options.Ranges)) return kExitOk;
      err.Write(DiagnosticLine("cannot write standard output"));
      return kExitIoError;
  }
  return kExitBadInput;
}

}  // namespace qx917::cli
