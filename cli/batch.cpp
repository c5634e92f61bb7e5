// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "cli/batch.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "calc/math_errors.h"
#include "calc/pmulpdiv.h"
#include "cli/batch_line.h"
#include "cli/c_name.h"
#include "cli/c_output.h"
#include "cli/decimal.h"
#include "cli/diagnostics.h"
#include "cli/exit_status.h"
#include "cli/input_checks.h"
#include "cli/output_format.h"

namespace qx917::cli {
namespace {

constexpr std::size_t kReadBytes = 65536;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class BatchRun {
 public:
  BatchRun(ByteSink& out, ByteSink& err, const TCliOptions& options)
      : out_(out), err_(err), options_(options), header_(options.CPrefix) {}

  // Handles one line without its "\n"; false once the run must stop.
  bool Line(std::string_view line) {
    ++lineNumber_;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (lineNumber_ == 1 && line.starts_with(kByteOrderMark)) {
      line.remove_prefix(kByteOrderMark.size());
    }
    if (line.size() > kBatchMaxLineBytes) {
      return Bad("longer than " + DecimalText(static_cast<std::int64_t>(kBatchMaxLineBytes)) +
                 " bytes");
    }

    const TBatchLine read = ReadBatchLine(line, headerAllowed_, C());
    switch (read.Kind) {
      case TBatchLineKind::kSkip:
        return true;
      case TBatchLineKind::kHeader:
        headerAllowed_ = false;
        return true;
      case TBatchLineKind::kBad:
        return Bad(read.Problem);
      case TBatchLineKind::kInputs:
        headerAllowed_ = false;
        break;
    }
    return C() ? Setting(read) : Answer(read.Inputs);
  }

  // Bytes a line may reach before it is refused without waiting for its end: the limit, a "\r"
  // of the line end, and on the first line a byte order mark.
  std::size_t PendingLineLimit() const {
    return kBatchMaxLineBytes + 1 + (lineNumber_ == 0 ? kByteOrderMark.size() : 0);
  }

  bool Flush() {
    if (pending_.empty() || status_ == kExitIoError) return status_ != kExitIoError;
    const bool ok = out_.Write(pending_);
    pending_.clear();
    if (!ok) {
      status_ = kExitIoError;
      err_.Write(DiagnosticLine("cannot write standard output"));
    }
    return ok;
  }

  void ReadFailed() {
    status_ = kExitIoError;
    err_.Write(DiagnosticLine("cannot read standard input"));
  }

  // Writes what the run keeps for its end (the C header, the warning, the bad lines) and
  // returns the exit status.
  int Finish() {
    if (status_ == kExitIoError) return status_;
    if (C() && badLines_ == 0) pending_ += header_.Text();
    Flush();
    if (outsideLines_ > 0) {
      err_.Write(
          DiagnosticLine("warning: " + DecimalText(static_cast<std::int64_t>(outsideLines_)) +
                         (outsideLines_ == 1 ? " line holds inputs" : " lines hold inputs") +
                         " outside the register fields, the first " + firstOutside_ +
                         "; computed all the same, but the chip cannot take them"));
    }
    for (const std::string& line : reported_) err_.Write(line);
    if (options_.KeepGoing && badLines_ > reported_.size()) {
      err_.Write(DiagnosticLine(
          "and " + DecimalText(static_cast<std::int64_t>(badLines_ - reported_.size())) +
          " more bad lines"));
    }
    if (status_ != kExitOk) return status_;
    if (badLines_ > 0) return kExitBadInput;
    if (outsideFields_ && (options_.Strict || C())) return kExitOutsideField;
    if (noPair_ && options_.Strict) return kExitNoPair;
    return kExitOk;
  }

 private:
  bool C() const { return options_.Format == TOutputFormat::kC; }

  std::string LineProblem(std::string_view what) const {
    return DiagnosticLine("line " + DecimalText(static_cast<std::int64_t>(lineNumber_)) + ": " +
                          std::string(what));
  }

  // Says `problem` about this line on stderr, after its answer, so that a terminal shows both
  // in order.
  bool Complain(std::string_view problem) {
    if (!Flush()) return false;
    err_.Write(LineProblem(problem));
    return true;
  }

  bool Bad(const std::string& what) {
    ++badLines_;
    if (options_.KeepGoing) {
      if (reported_.size() < kBatchMaxReportedLines) reported_.push_back(LineProblem(what));
      return true;
    }
    // Answers for the lines before the bad one still go out first.
    Complain(what);
    return false;
  }

  bool Answer(const TInputs& inputs) {
    const bool json = options_.Format == TOutputFormat::kJson;
    const std::string outside = FieldRangeProblem(inputs);
    std::string problem = outside;
    try {
      const TPMulPDivResult result = CalcPMulPDiv(inputs.AMax, inputs.Pulsdiv, inputs.Rampdiv);
      if (problem.empty()) problem = NoPairProblem(inputs.AMax, result);
      json ? AppendJsonResult(pending_, inputs, result, reals_, problem)
           : AppendCsvResult(pending_, inputs, result, reals_);
    } catch (const EMathError& error) {
      // Only inputs outside the field ranges are refused.
      json ? AppendJsonError(pending_, inputs, error, outside)
           : AppendCsvError(pending_, inputs, error.what());
    }
    if (!outside.empty()) {
      outsideFields_ = true;
      if (!options_.Strict && !json && outsideLines_++ == 0) {
        firstOutside_ =
            "line " + DecimalText(static_cast<std::int64_t>(lineNumber_)) + ": " + outside;
      }
    } else if (!problem.empty()) {
      noPair_ = true;
    }
    if (options_.Strict && !problem.empty()) return Complain(problem);
    return true;
  }

  bool Setting(const TBatchLine& read) {
    const std::string macroName = UpperCName(read.Name);
    const auto [earlier, added] = names_.try_emplace(macroName, lineNumber_);
    if (!added) {
      return Bad("the name " + macroName + " stands on line " +
                 DecimalText(static_cast<std::int64_t>(earlier->second)) + " already");
    }
    TCSetting setting{read.Name, read.Inputs, {}};
    const std::string outside = FieldRangeProblem(read.Inputs);
    if (!outside.empty()) {
      // C output never holds a value the chip cannot take: the header gets an #error.
      outsideFields_ = true;
      header_.Add(setting);
      return Complain(outside);
    }
    try {
      setting.Result = CalcPMulPDiv(read.Inputs.AMax, read.Inputs.Pulsdiv, read.Inputs.Rampdiv);
    } catch (const EMathError& error) {
      return Bad(ErrorDisplayText(error.what()));  // the core promises this never happens
    }
    header_.Add(setting);
    const std::string noPair = NoPairProblem(read.Inputs.AMax, setting.Result);
    if (noPair.empty()) return true;
    noPair_ = true;
    return !options_.Strict || Complain(noPair);
  }

  ByteSink& out_;
  ByteSink& err_;
  const TCliOptions& options_;
  bool headerAllowed_ = true;  // until the first header or inputs
  bool outsideFields_ = false;
  bool noPair_ = false;
  std::size_t outsideLines_ = 0;  // text mode without --strict, for the warning
  std::string firstOutside_;
  std::size_t badLines_ = 0;
  std::vector<std::string> reported_;           // --keep-going: the bad lines' messages
  std::map<std::string, std::uint64_t> names_;  // C: each name in capitals, and its line
  CHeaderWriter header_;
  std::string pending_;
  RealTextCache reals_;
  std::uint64_t lineNumber_ = 0;
  int status_ = kExitOk;
};

}  // namespace

int RunBatch(ByteSource& in, ByteSink& out, ByteSink& err, const TCliOptions& options) {
  BatchRun run(out, err, options);
  std::string chunk(kReadBytes, '\0');
  std::string partial;    // the start of a line that continues in the next read
  bool skipping = false;  // past the length limit: the rest of the line is dropped

  for (;;) {
    if (!run.Flush()) return run.Finish();
    const std::optional<std::size_t> got = in.Read(chunk.data(), chunk.size());
    if (!got) {
      run.ReadFailed();
      return run.Finish();
    }
    if (*got == 0) break;

    std::string_view rest(chunk.data(), *got);
    while (!rest.empty()) {
      const std::size_t end = rest.find('\n');
      if (skipping) {
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        skipping = end == std::string_view::npos;
        continue;
      }
      if (end == std::string_view::npos) {
        partial.append(rest);
        rest = {};
        // Past the limit the line is refused without waiting for its end, so junk without
        // line breaks cannot grow this buffer.
        if (partial.size() > run.PendingLineLimit()) {
          if (!run.Line(partial)) return run.Finish();
          partial.clear();
          skipping = true;
        }
        break;
      }
      std::string_view line = rest.substr(0, end);
      if (!partial.empty()) {
        partial.append(line);
        line = partial;
      }
      if (!run.Line(line)) return run.Finish();
      partial.clear();
      rest.remove_prefix(end + 1);
    }
  }

  if (!skipping && !partial.empty() && !run.Line(partial)) return run.Finish();
  return run.Finish();
}

}  // namespace qx917::cli
