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
#include "cli/input_checks.h"
#include "cli/int_parse.h"
#include "cli/options.h"
#include "cli/output_format.h"
#include "cli/sweep.h"

namespace qx917::cli {
namespace {

// Turns the argument list into one run of the program and its exit status. RunCli parses the
// options and picks the mode; help, version, a single input and the explanation are produced here,
// while batch and sweep runs are handed on with the streams they need. Results go to `out` and
// diagnostics to `err`. Where a single input or an explanation yields both a result and a reason
// for a non-zero status, the result is written first, so that a failed write decides the status.
constexpr std::string_view kUsage =
    "Usage: qx917 [--strict] [--json | --c [--c-prefix NAME]] [--]\n"
    "             AMAX PULSDIV RAMPDIV\n"
    "       qx917 --explain [--json] [--] AMAX PULSDIV RAMPDIV\n"
    "       qx917 --batch [--strict] [--keep-going] [--json | --c [--c-prefix NAME]]\n"
    "       qx917 --sweep [--json | --c [--compact] [--c-prefix NAME]]\n"
    "                     [--amax A..B] [--pulsdiv P..Q] [--rampdiv R..S]\n"
    "                     [--pairs-only] [--max-error-ppm N]\n"
    "       qx917 --help | -h | --version\n"
    "\n"
    "Computes the PMul/PDiv pair of the QX917 for the given inputs.\n"
    "\n"
    "  AMAX PULSDIV RAMPDIV  signed 32-bit decimal integers (\"-5\" is a number, not an\n"
    "                        option); prints PMul, PDiv, PIdeal and PBest, one per\n"
    "                        line. The chip's register fields hold AMax 0..2047,\n"
    "                        Pulsdiv and Rampdiv 0..13; other inputs are computed as\n"
    "                        the window does, with a warning on standard error.\n"
    "  --explain             shows how the search reaches its result: first which\n"
    "                        inputs lie outside their register fields, then n,\n"
    "                        PIdeal as text and as an exact fraction, the fourteen\n"
    "                        candidates and why each does or does not qualify,\n"
    "                        PBest's error in ppm; without a pair, why, and the\n"
    "                        nearest inputs that give one; for refused inputs, the\n"
    "                        condition that decided.\n"
    "  --sweep               prints a CSV table for every AMax 0..2047, Pulsdiv 0..13\n"
    "                        and Rampdiv 0..13, with a header line.\n"
    "  --amax A..B, --pulsdiv P..Q, --rampdiv R..S\n"
    "                        narrow --sweep to these inputs, within the field ranges\n"
    "                        (\"A\" alone is A..A).\n"
    "  --pairs-only          --sweep lists only the inputs with a pair.\n"
    "  --max-error-ppm N     --sweep lists only the inputs whose PBest lies within N\n"
    "                        ppm (such as 100 or 0.5) below PIdeal, the figure that\n"
    "                        --explain shows.\n"
    "  --batch               reads lines of three integers from standard input and\n"
    "                        prints one CSV line for each, with no header. Spaces,\n"
    "                        tabs or a comma separate the numbers; '#' starts a\n"
    "                        comment; blank lines, a UTF-8 byte order mark and a\n"
    "                        first line starting with \"amax\" are skipped. Inputs the\n"
    "                        computation refuses give\n"
    "                        \"amax,pulsdiv,rampdiv,error,MESSAGE\". A line over 4096\n"
    "                        bytes or with other content stops the run.\n"
    "  --keep-going          --batch answers every good line and names the bad ones\n"
    "                        at the end (the status is still 2).\n"
    "  --strict              for builds: an input outside the register fields exits\n"
    "                        5, an input without a pair exits 4, each with a one-line\n"
    "                        reason. With --batch every line is still answered; the\n"
    "                        run ends with 5 if a line was outside the fields (every\n"
    "                        refused line is), else with 4 if a line had no pair.\n"
    "  --format text|json|c  the output format: text (the default: the lines above,\n"
    "                        CSV for --sweep and --batch), json or c.\n"
    "  --json                short for --format json: one JSON object per input, one\n"
    "                        per line for --sweep and --batch, with the inputs, pair\n"
    "                        (true or false), pmul, pdiv, pideal and pbest as numbers\n"
    "                        that read back exactly, and their display texts under\n"
    "                        \"text\"; a refused input has \"error\" with \"kind\" and\n"
    "                        \"message\". An input that gives the chip nothing (no\n"
    "                        pair, or outside the fields) has a \"reason\".\n"
    "  --c                   short for --format c: C99 for firmware. For one input a\n"
    "                        header defining QX917_AMAX, _PULSDIV, _RAMPDIV, _PMUL,\n"
    "                        _PDIV, _PBEST_NUM and _PBEST_LOG2_DEN (PBest =\n"
    "                        NUM / 2^LOG2_DEN); an #error instead when there is no\n"
    "                        pair, and an #error with status 5 for inputs outside\n"
    "                        the register fields. With --batch, lines of a name and\n"
    "                        three integers give one header with QX917_NAME_PMUL and\n"
    "                        so on. With --sweep a static const array of struct\n"
    "                        qx917_pmulpdiv_entry where pmul 0 (QX917_TABLE_NO_PAIR)\n"
    "                        marks an input without a pair. No name is one of\n"
    "                        <qx917/pmulpdiv.h>.\n"
    "  --compact             --sweep --c writes PMul << 8 | PDiv in a uint16_t per\n"
    "                        input instead, addressed by QX917_PMULPDIV_INDEX.\n"
    "  --c-prefix NAME       starts the C names with NAME instead of QX917 (guard,\n"
    "                        macros, and in small letters the table's C names), so\n"
    "                        that headers for two axes can be included together.\n"
    "  --                    ends the options: every argument after it is read as an\n"
    "                        integer, even one that looks like an option.\n"
    "  --help, -h            shows this text.\n"
    "  --version             shows the version.\n"
    "\n"
    "CSV columns: amax,pulsdiv,rampdiv,pmul,pdiv,pideal,pbest. Reals always use '.'.\n"
    "No pair shows as PMul 128, PDiv 0, PBest -1 (\"pair\":false in JSON).\n"
    "\n"
    "Exit status: 0 done; 1 the computation refused the inputs; 2 bad arguments or\n"
    "input line; 3 standard input or output failed; 4 with --strict, no pair; 5 an\n"
    "input outside its register field, with --strict or --c.\n";

constexpr std::array<std::string_view, 3> kArgumentNames = {"AMAX", "PULSDIV", "RAMPDIV"};

// Returns the bad-input status so that a caller can report and leave in one statement. The outcome
// of the write to `err` is dropped, as there is no further stream to report it on.
int Complain(ByteSink& err, const std::string& what) {
  err.Write(DiagnosticLine(what));
  return kExitBadInput;
}

// Turns the sink's bool into an exit status. Callers with a status of their own to give after
// writing compare this one with kExitOk first, so 3 takes precedence.
int WriteOrComplain(ByteSink& out, ByteSink& err, std::string_view text) {
  if (out.Write(text)) return kExitOk;
  err.Write(DiagnosticLine("cannot write standard output"));
  return kExitIoError;
}

// The three operands as numbers, or a complaint naming the first bad one.
std::optional<TInputs> ReadOperands(std::span<const std::string_view> operands, ByteSink& err) {
  // The array size bounds the loop, so `operands` must hold at least three entries.
  std::array<std::int32_t, 3> values{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    const ParsedInt32 parsed = ParseInt32(operands[i]);
    if (parsed.status != IntParseStatus::kOk) {
      // Quoting escapes control bytes, so an operand containing a line break cannot split the
      // message. Complain's status is not needed here: both callers return kExitBadInput when they
      // get no value.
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
  // Empty when all three inputs fit their register fields; otherwise the message text itself, so
  // it serves below as both condition and wording.
  const std::string outside = FieldRangeProblem(*inputs);

  if (options.Format == TOutputFormat::kC) {
    // Like <qx917/pmulpdiv.h>, C output computes nothing outside the register fields.
    CHeaderWriter header(options.CPrefix);
    TCSetting setting{"", *inputs, {}};
    if (outside.empty()) {
      // Not in a try block like the call further down: inside the fields n = Rampdiv - Pulsdiv
      // stays within -13..13 and PIdeal is at most 2047 · 2^6 = 131008, far from the magnitudes at
      // which the search refuses.
      setting.Result = CalcPMulPDiv(inputs->AMax, inputs->Pulsdiv, inputs->Rampdiv);
    }
    header.Add(setting);
    const int status = WriteOrComplain(out, err, header.Text());
    if (status != kExitOk) return status;
    if (!outside.empty()) {
      err.Write(DiagnosticLine(outside));
      return kExitOutsideField;
    }
    if (!options.Strict) return kExitOk;
    // The inputs are inside their fields by now, so a missing pair is the one thing left that
    // --strict can object to.
    const std::string noPair = NoPairProblem(inputs->AMax, setting.Result);
    if (noPair.empty()) return kExitOk;
    err.Write(DiagnosticLine(noPair));
    return kExitNoPair;
  }

  const bool json = options.Format == TOutputFormat::kJson;
  // Text output either stops here with --strict, before anything is printed, or warns and goes on.
  // JSON stays silent at this point: the reason goes into its object and, with --strict, to `err`
  // after the object is written.
  if (!outside.empty()) {
    if (options.Strict && !json) {
      err.Write(DiagnosticLine(outside));
      return kExitOutsideField;
    }
    if (!options.Strict && !json) {
      err.Write(DiagnosticLine("warning: outside the register fields: " + outside +
                               "; computed all the same, but the chip cannot take these inputs"));
    }
  }

  TPMulPDivResult result{};
  try {
    result = CalcPMulPDiv(inputs->AMax, inputs->Pulsdiv, inputs->Rampdiv);
  } catch (const EMathError& error) {
    // A refused input still gets its JSON object on standard output; text output prints nothing
    // there and leaves only the message on `err`.
    if (json) {
      std::string text;
      AppendJsonError(text, *inputs, error, outside);
      const int status = WriteOrComplain(out, err, text);
      if (status != kExitOk) return status;
      // --json --strict says why the object is no setting, as for any input outside.
      if (options.Strict) {
        err.Write(DiagnosticLine(outside));
        return kExitOutsideField;
      }
    }
    // Runs without --strict end here. A refused input lies outside its fields, so strict text
    // output has already returned 5 above and strict JSON has just done so.
    err.Write(FormatMathError(error.what()));
    return kExitMathError;
  }

  std::string text;
  // Empty for a usable setting. The same text goes into the JSON object and the --strict
  // diagnostic, so the two agree.
  const std::string reason = UnusableReason(*inputs, result);
  if (json) {
    RealTextCache reals;
    AppendJsonResult(text, *inputs, result, reals, reason);
  } else {
    text = FormatReport(result);
  }
  const int status = WriteOrComplain(out, err, text);
  // A failed write is returned as it is; after that only --strict together with a reason gives a
  // non-zero status, so a plain run without a pair ends with 0.
  if (status != kExitOk || !options.Strict || reason.empty()) return status;
  err.Write(DiagnosticLine(reason));
  // An input can be outside its fields and lack a pair as well. Being outside wins: with --json
  // --strict, AMax 0 and Pulsdiv 14 give 5, not 4.
  return outside.empty() ? kExitNoPair : kExitOutsideField;
}

int RunExplain(const TCliOptions& options, ByteSink& out, ByteSink& err) {
  const std::optional<TInputs> inputs = ReadOperands(options.Operands, err);
  if (!inputs) return kExitBadInput;

  // A refusal comes back in the Failure field, so the explanation of it is still printed in full
  // before the error line.
  const TSearchExplanation explanation =
      ExplainSearch(inputs->AMax, inputs->Pulsdiv, inputs->Rampdiv);
  const int status =
      WriteOrComplain(out, err,
                      options.Format == TOutputFormat::kJson ? FormatExplanationJson(explanation)
                                                             : FormatExplanation(explanation));
  if (status != kExitOk) return status;
  // A search that ran but found no pair counts as done, since the explanation says why; --strict
  // is not consulted here.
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
    // Only the parsing is guarded, and its message becomes a diagnostic with status 2. `options`
    // is declared outside the block because the switch reads it.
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
      return RunBatch(in, out, err, options);
    case TCliMode::kSweep:
      // WriteSweep returns a bool, so its failure is translated here into the same message and
      // status that WriteOrComplain gives. RunBatch returns a status of its own.
      if (WriteSweep(out, options)) return kExitOk;
      err.Write(DiagnosticLine("cannot write standard output"));
      return kExitIoError;
  }
  // Each case above returns, so only a Mode value that matches none of them gets here.
  return kExitBadInput;
}

}  // namespace qx917::cli
