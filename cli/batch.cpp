#include "cli/batch.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/pmulpdiv.h"
#include "cli/diagnostics.h"
#include "cli/exit_status.h"
#include "cli/int_parse.h"
#include "cli/output_format.h"

namespace qx917::cli {
namespace {

constexpr std::size_t kReadBytes = 65536;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

class BatchRun {
 public:
  BatchRun(ByteSink& out, ByteSink& err, TOutputFormat format)
      : out_(out), err_(err), format_(format) {}

  // Handles one line without its "\n"; false once the run must stop with status_.
  bool Line(std::string_view line) {
    ++lineNumber_;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() > kBatchMaxLineBytes) {
      return Fail("longer than " + std::to_string(kBatchMaxLineBytes) + " bytes");
    }

    std::array<std::string_view, 3> fields;
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < line.size()) {
      while (pos < line.size() && IsBlank(line[pos])) ++pos;
      if (pos == line.size()) break;
      const std::size_t start = pos;
      while (pos < line.size() && !IsBlank(line[pos])) ++pos;
      if (count < fields.size()) fields[count] = line.substr(start, pos - start);
      ++count;
    }
    if (count == 0) return true;
    if (count != fields.size()) {
      return Fail("expected three integers, got " + std::to_string(count));
    }

    std::array<std::int32_t, 3> values{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const ParsedInt32 parsed = ParseInt32(fields[i]);
      if (parsed.status != IntParseStatus::kOk) {
        return Fail("field " + std::to_string(i + 1) + " is " +
                    std::string(DescribeIntParseStatus(parsed.status)) + ": " +
                    QuoteForMessage(fields[i]));
      }
      values[i] = parsed.value;
    }

    const TInputs inputs{values[0], values[1], values[2]};
    const bool json = format_ == TOutputFormat::kJson;
    try {
      const TPMulPDivResult result = CalcPMulPDiv(inputs.AMax, inputs.Pulsdiv, inputs.Rampdiv);
      json ? AppendJsonResult(pending_, inputs, result, reals_)
           : AppendCsvResult(pending_, inputs, result, reals_);
    } catch (const EMathError& error) {
      json ? AppendJsonError(pending_, inputs, error)
           : AppendCsvError(pending_, inputs, error.what());
    }
    return true;
  }

  bool Flush() {
    if (pending_.empty()) return true;
    const bool ok = out_.Write(pending_);
    pending_.clear();
    if (!ok) {
      status_ = kExitIoError;
      err_.Write("qx917: cannot write standard output\n");
    }
    return ok;
  }

  void ReadFailed() {
    status_ = kExitIoError;
    err_.Write("qx917: cannot read standard input\n");
  }

  int Status() const { return status_; }

 private:
  bool Fail(const std::string& what) {
    // Answers for the lines before the bad one still go out first.
    if (!Flush()) return false;
    status_ = kExitBadInput;
    err_.Write("qx917: line " + std::to_string(lineNumber_) + ": " + what + "\n");
    return false;
  }

  ByteSink& out_;
  ByteSink& err_;
  TOutputFormat format_;
  std::string pending_;
  RealTextCache reals_;
  std::uint64_t lineNumber_ = 0;
  int status_ = kExitOk;
};

}  // namespace

int RunBatch(ByteSource& in, ByteSink& out, ByteSink& err, TOutputFormat format) {
  BatchRun run(out, err, format);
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
