// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Any bytes on standard input: every line gets its result or the run stops with one clear error
// naming that line, after the results of the lines before it; with --strict every line outside
// the field ranges or without a pair is named on stderr and sets the final status.
// The first byte picks the read size (low four bits) and --strict (bit 4).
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

bool Blank(char c) { return c == ' ' || c == '\t'; }

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && Blank(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !Blank(text[i])) ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

enum class Kind { kSkip, kHeader, kInputs, kBad };

// The line as the documented grammar reads it: a comment from '#', blanks around, a header
// "amax..." while allowed, else fields that are the words of the comma-separated pieces,
// every piece holding at least one word when there are commas.
Kind Classify(std::string_view line, bool headerAllowed, std::int32_t (&v)[3]) {
  line = line.substr(0, line.find('#'));
  const auto words = Words(line);
  if (words.empty()) return Kind::kSkip;
  if (headerAllowed && words[0].size() >= 4) {
    std::string start(words[0].substr(0, 4));
    for (char& c : start) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (start == "amax") return Kind::kHeader;
  }
  std::vector<std::string_view> fields;
  const auto pieces = Split(line, ',');
  for (const std::string_view piece : pieces) {
    const auto pieceWords = Words(piece);
    if (pieceWords.empty() && pieces.size() > 1) return Kind::kBad;
    fields.insert(fields.end(), pieceWords.begin(), pieceWords.end());
  }
  if (fields.size() != 3) return Kind::kBad;
  for (int k = 0; k < 3; ++k) {
    std::string_view f = fields[static_cast<std::size_t>(k)];
    if (f.size() > 1 && f[0] == '+' && f[1] != '-') f.remove_prefix(1);
    const auto r = std::from_chars(f.data(), f.data() + f.size(), v[k]);
    if (r.ec != std::errc() || r.ptr != f.data() + f.size()) return Kind::kBad;
  }
  return Kind::kInputs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t chunk = (data[0] & 15u) + 1;
  const bool strict = (data[0] & 16u) != 0;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);

  qx917::cli::MemorySource in(input, chunk);
  qx917::cli::StringSink out, err;
  const int status = qx917::cli::RunBatch(in, out, err, qx917::cli::TOutputFormat::kText, strict);

  auto lines = Split(input, '\n');
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  auto written = Split(out.Text(), '\n');
  Require(written.back().empty());
  written.pop_back();
  auto said = Split(err.Text(), '\n');
  Require(said.back().empty());
  said.pop_back();

  std::size_t produced = 0, complaints = 0;
  bool headerAllowed = true, outsideRanges = false, noPair = false;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    std::string_view line = lines[n];
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string prefix = "qx917: line " + std::to_string(n + 1) + ": ";
    std::int32_t v[3] = {};
    const Kind kind = line.size() > qx917::cli::kBatchMaxLineBytes
                          ? Kind::kBad
                          : Classify(line, headerAllowed, v);
    if (kind == Kind::kSkip) continue;
    if (kind == Kind::kBad) {
      // The first bad line ends the run with one message naming it, the last one said.
      Require(status == qx917::cli::kExitBadInput);
      Require(complaints + 1 == said.size() && said.back().starts_with(prefix));
      Require(produced == written.size());
      return 0;
    }
    headerAllowed = false;
    if (kind == Kind::kHeader) continue;

    std::string csv =
        std::to_string(v[0]) + "," + std::to_string(v[1]) + "," + std::to_string(v[2]) + ",";
    bool pair = false;
    try {
      const auto r = qx917::CalcPMulPDiv(v[0], v[1], v[2]);
      csv += std::to_string(r.PMul) + "," + std::to_string(r.PDiv) + "," +
             qx917::RealToText(r.PIdeal) + "," + qx917::RealToText(r.PBest);
      pair = r.PBest != -1.0;
    } catch (const qx917::EMathError& e) {
      csv += std::string("error,") + e.what();
    }
    Require(produced < written.size() && written[produced] == csv);
    ++produced;

    if (!strict) continue;
    const bool inRange =
        v[0] >= 0 && v[0] <= 2047 && v[1] >= 0 && v[1] <= 13 && v[2] >= 0 && v[2] <= 13;
    if (inRange && pair) continue;
    Require(complaints < said.size() && said[complaints].starts_with(prefix));
    ++complaints;
    (inRange ? noPair : outsideRanges) = true;
  }
  const int expected = outsideRanges ? qx917::cli::kExitBadInput
                       : noPair      ? qx917::cli::kExitNoPair
                                     : qx917::cli::kExitOk;
  Require(status == expected && complaints == said.size() && produced == written.size());
  return 0;
}
