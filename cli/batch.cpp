// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "cli/batch.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/pmulpdiv.h"
#include "cli/batch_line.h"
#include "cli/decimal.h"
#include "cli/diagnostics.h"
#include "cli/exit_status.h"
#include "cli/output_format.h"
#include "cli/strict_checks.h"

namespace qx917::cli {
namespace {

constexpr std::size_t kReadBytes = 65536;

class BatchRun {
 public:
  BatchRun(ByteSink& out, ByteSink& err, TOutputFormat format, bool strict)
      : out_(out), err_(err), format_(format), strict_(strict) {}

  // Handles one line without its "\n"; false once the run must stop with Status().
  bool Line(std::string_view line) {
    ++lineNumber_;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() > kBatchMaxLineBytes) {
      return Fail("longer than " + DecimalText(static_cast<std::int64_t>(kBatchMaxLineBytes)) +
                  " bytes");
    }

    const TBatchLine read = ReadBatchLine(line, headerAllowed_);
    switch (read.Kind) {
      case TBatchLineKind::kSkip:
        return true;
      case TBatchLineKind::kHeader:
        headerAllowed_ = false;
        return true;
      case TBatchLineKind::kBad:
        return Fail(read.Problem);
      case TBatchLineKind::kInputs:
        headerAllowed_ = false;
        break;
    }

    const TInputs& inputs = read.Inputs;
    const bool json = format_ == TOutputFormat::kJson;
    std::string problem;
    try {
      const TPMulPDivResult result = CalcPMulPDiv(inputs.AMax, inputs.Pulsdiv, inputs.Rampdiv);
      json ? AppendJsonResult(pending_, inputs, result, reals_)
           : AppendCsvResult(pending_, inputs, result, reals_);
      if (strict_) {
        problem = FieldRangeProblem(inputs);
        if (!problem.empty()) {
          outsideRanges_ = true;
        } else {
          problem = NoPairProblem(inputs.AMax, result);
          noPair_ = noPair_ || !problem.empty();
        }
      }
    } catch (const EMathError& error) {
      json ? AppendJsonError(pending_, inputs, error)
           : AppendCsvError(pending_, inputs, error.what());
      // Only inputs outside the field ranges are refused.
      if (strict_) {
        problem = FieldRangeProblem(inputs);
        outsideRanges_ = true;
      }
    }
    if (!problem.empty()) {
      // The line's answer first, so that a terminal shows both in order.
      if (!Flush()) return false;
      err_.Write(LineProblem(problem));
    }
    return true;
  }

  bool Flush() {
    if (pending_.empty()) return true;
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

  int Status() const {
    if (status_ != kExitOk) return status_;
    if (outsideRanges_) return kExitBadInput;
    if (noPair_) return kExitNoPair;
    return kExitOk;
  }

 private:
  std::string LineProblem(std::string_view what) const {
    return DiagnosticLine("line " + DecimalText(static_cast<std::int64_t>(lineNumber_)) + ": " +
                          std::string(what));
  }

  bool Fail(const std::string& what) {
    // Answers for the lines before the bad one still go out first.
    if (!Flush()) return false;
    status_ = kExitBadInput;
    err_.Write(LineProblem(what));
    return false;
  }

  ByteSink& out_;
  ByteSink& err_;
  TOutputFormat format_;
  bool strict_;
  bool headerAllowed_ = true;  // until the first header or inputs
  bool outsideRanges_ = false;
  bool noPair_ = false;
  std::string pending_;
  RealTextCache reals_;
  std::uint64_t lineNumber_ = 0;
  int status_ = kExitOk;
};

}  // namespace

int RunBatch(ByteSource& in, ByteSink& out, ByteSink& err, TOutputFormat format, bool strict) {
  BatchRun run(out, err, format, strict);
  std::string chunk(kReadBytes, '\0');
  std::string partial;  // the start of a line that continues in the next read

  for (;;) {
    if (!run.Flush()) return run.Status();
    const std::optional<std::size_t> got = in.Read(chunk.data(), chunk.size());
    if (!got) {
      run.ReadFailed();
      return run.Status();
    }
    if (*got == 0) break;

    std::string_view rest(chunk.data(), *got);
    for (std::size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
      std::string_view line = rest.substr(0, end);
      if (!partial.empty()) {
        partial.append(line);
        line = partial;
      }
      if (!run.Line(line)) return run.Status();
      partial.clear();
      rest.remove_prefix(end + 1);
    }
    partial.append(rest);
    // Past the limit (plus a "\r" of the line end) the line is refused without waiting for
    // its end, so junk without line breaks cannot grow this buffer.
    if (partial.size() > kBatchMaxLineBytes + 1) {
      run.Line(partial);
      return run.Status();
    }
  }

  if (!partial.empty() && !run.Line(partial)) return run.Status();
  run.Flush();
  return run.Status();
}

}  // namespace qx917::cli
