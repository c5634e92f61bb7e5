// Any bytes on standard input: every line gets its result or the run stops with one clear error
// naming that line, after the results of the lines before it.
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "calc/pmulpdiv.h"
#include "cli/batch.h"
#include "cli/exit_status.h"
#include "cli/io.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == separator) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) fields.push_back(line.substr(start, i - start));
  }
  return fields;
}

// The expected CSV line for a good input line, or nothing when the line is bad.
bool Expected(std::string_view line, std::string& csv) {
  const auto fields = Fields(line);
  if (fields.size() != 3) return false;
  std::int32_t v[3];
  for (int k = 0; k < 3; ++k) {
    std::string_view f = fields[static_cast<std::size_t>(k)];
    if (f.size() > 1 && f[0] == '+' && f[1] != '-') f.remove_prefix(1);
    const auto r = std::from_chars(f.data(), f.data() + f.size(), v[k]);
    if (r.ec != std::errc() || r.ptr != f.data() + f.size()) return false;
  }
  csv = std::to_string(v[0]) + "," + std::to_string(v[1]) + "," + std::to_string(v[2]) + ",";
  try {
    const auto r = qx917::CalcPMulPDiv(v[0], v[1], v[2]);
    csv += std::to_string(r.PMul) + "," + std::to_string(r.PDiv) + "," +
           qx917::RealToText(r.PIdeal) + "," + qx917::RealToText(r.PBest);
  } catch (const qx917::EMathError& e) {
    csv += std::string("error,") + e.what();
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t chunk = data[0] % 16 + 1;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);

  qx917::cli::MemorySource in(input, chunk);
  qx917::cli::StringSink out, err;
  const int status = qx917::cli::RunBatch(in, out, err);
  Require(status == qx917::cli::kExitOk || status == qx917::cli::kExitBadInput);

  auto lines = Split(input, '\n');
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  auto written = Split(out.Text(), '\n');
  Require(written.back().empty());
  written.pop_back();

  std::size_t produced = 0;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    std::string_view line = lines[n];
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (Fields(line).empty() && line.find_first_not_of(" \t") == std::string_view::npos) continue;
    std::string csv;
    if (line.size() > qx917::cli::kBatchMaxLineBytes || !Expected(line, csv)) {
      // The first bad line ends the run with one message naming it.
      Require(status == qx917::cli::kExitBadInput);
      const std::string prefix = "qx917: line " + std::to_string(n + 1) + ": ";
      Require(err.Text().rfind(prefix, 0) == 0);
      Require(err.Text().find('\n') == err.Text().size() - 1);
      Require(produced == written.size());
      return 0;
    }
    Require(produced < written.size() && written[produced] == csv);
    ++produced;
  }
  Require(status == qx917::cli::kExitOk && err.Text().empty() && produced == written.size());
  return 0;
}
