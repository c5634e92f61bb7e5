// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Any bytes on standard input, read by a model of the documented grammar: every good line gets
// its result, a bad line stops the run with one clear error naming it (with --keep-going the
// run goes on and names the bad lines at the end); --strict names every line outside the
// register fields or without a pair; text mode warns once about lines outside the fields;
// --c reads named settings into one header, written only when no line was bad.
// The first byte picks the read size (low four bits), --strict (bit 4), --keep-going (bit 5)
// and named settings as C (bit 6).
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "calc/pmulpdiv.h"
#include "cli/batch.h"
#include "cli/exit_status.h"
#include "cli/io.h"
#include "cli/options.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return upper;
}

bool IsName(std::string_view word) {
  const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (word.empty() || !letter(word[0])) return false;
  for (const char c : word) {
    if (!letter(c) && !(c >= '0' && c <= '9') && c != '_') return false;
  }
  return true;
}

enum class Kind { kSkip, kHeader, kInputs, kBad };

// The line as the documented grammar reads it: a comment from '#', blanks around, a header
// ("amax..." or, named, "name...") while allowed, else fields that are the words of the
// comma-separated pieces, every piece holding at least one word when there are commas: three
// integers, or a name and three integers.
Kind Classify(std::string_view line, bool headerAllowed, bool named, std::string& name,
              std::int32_t (&v)[3]) {
  line = line.substr(0, line.find('#'));
  const auto words = Words(line);
  if (words.empty()) return Kind::kSkip;
  if (headerAllowed && words[0].size() >= 4 &&
      Upper(words[0].substr(0, 4)) == (named ? "NAME" : "AMAX")) {
    return Kind::kHeader;
  }
  std::vector<std::string_view> fields;
  const auto pieces = Split(line, ',');
  for (const std::string_view piece : pieces) {
    const auto pieceWords = Words(piece);
    if (pieceWords.empty() && pieces.size() > 1) return Kind::kBad;
    fields.insert(fields.end(), pieceWords.begin(), pieceWords.end());
  }
  const std::size_t first = named ? 1 : 0;
  if (fields.size() != first + 3) return Kind::kBad;
  if (named) {
    if (!IsName(fields[0])) return Kind::kBad;
    name = fields[0];
  }
  for (std::size_t k = 0; k < 3; ++k) {
    std::string_view f = fields[first + k];
    if (f.size() > 1 && f[0] == '+' && f[1] != '-') f.remove_prefix(1);
    const auto r = std::from_chars(f.data(), f.data() + f.size(), v[k]);
    if (r.ec != std::errc() || r.ptr != f.data() + f.size()) return Kind::kBad;
  }
  return Kind::kInputs;
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t chunk = (data[0] & 15u) + 1;
  qx917::cli::TCliOptions options;
  options.Mode = qx917::cli::TCliMode::kBatch;
  options.Strict = (data[0] & 16u) != 0;
  options.KeepGoing = (data[0] & 32u) != 0;
  const bool named = (data[0] & 64u) != 0;
  if (named) options.Format = qx917::cli::TOutputFormat::kC;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);

  qx917::cli::MemorySource in(input, chunk);
  qx917::cli::StringSink out, err;
  const int status = qx917::cli::RunBatch(in, out, err, options);

  auto lines = Split(input, '\n');
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  const std::string& output = out.Text();
  auto written = Split(output, '\n');
  Require(written.back().empty());
  written.pop_back();
  auto said = Split(err.Text(), '\n');
  Require(said.back().empty());
  said.pop_back();

  std::size_t produced = 0, complaints = 0, outsideLines = 0;
  std::vector<std::string> badPrefixes;  // --keep-going: the lines named at the end
  std::vector<std::string> expectedInHeader;
  std::map<std::string, bool> names;
  bool headerAllowed = true, outside = false, noPair = false, stopped = false;
  for (std::size_t n = 0; n < lines.size() && !stopped; ++n) {
    std::string_view line = lines[n];
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (n == 0 && line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
    const std::string prefix = "qx917: line " + std::to_string(n + 1) + ": ";
    std::string name;
    std::int32_t v[3] = {};
    Kind kind = line.size() > qx917::cli::kBatchMaxLineBytes
                    ? Kind::kBad
                    : Classify(line, headerAllowed, named, name, v);
    if (kind == Kind::kInputs && named && !names.emplace(Upper(name), true).second) {
      kind = Kind::kBad;  // the same name twice
    }
    if (kind == Kind::kSkip) continue;
    if (kind == Kind::kBad) {
      if (options.KeepGoing) {
        badPrefixes.push_back(prefix);
        continue;
      }
      // The first bad line ends the run with one message naming it, after the earlier answers.
      Require(status == qx917::cli::kExitBadInput);
      Require(complaints < said.size() && said[complaints].starts_with(prefix));
      ++complaints;
      stopped = true;
      break;
    }
    headerAllowed = false;
    if (kind == Kind::kHeader) continue;

    const bool inFields =
        v[0] >= 0 && v[0] <= 2047 && v[1] >= 0 && v[1] <= 13 && v[2] >= 0 && v[2] <= 13;
    bool pair = false;
    std::string csv =
        std::to_string(v[0]) + "," + std::to_string(v[1]) + "," + std::to_string(v[2]) + ",";
    if (!named || inFields) {
      try {
        const auto r = qx917::CalcPMulPDiv(v[0], v[1], v[2]);
        csv += std::to_string(r.PMul) + "," + std::to_string(r.PDiv) + "," +
               qx917::RealToText(r.PIdeal) + "," + qx917::RealToText(r.PBest);
        pair = r.PBest != -1.0;
        if (named && pair) {
          expectedInHeader.push_back("#define QX917_" + Upper(name) + "_PMUL " +
                                     std::to_string(r.PMul) + "\n");
        }
      } catch (const qx917::EMathError& e) {
        csv += std::string("error,") + e.what();
      }
    }
    if (named) {
      if (!inFields) {
        expectedInHeader.push_back("#error \"qx917: no PMul/PDiv for " + name + " (");
      } else if (!pair) {
        expectedInHeader.push_back("#error \"qx917: no PMul/PDiv pair for " + name + " (");
      }
    } else {
      Require(produced < written.size() && written[produced] == csv);
      ++produced;
    }

    if (!inFields) {
      outside = true;
      ++outsideLines;
    } else if (!pair) {
      noPair = true;
    }
    // C output always names a setting outside the fields; --strict every unusable line.
    if ((inFields && pair) || (!options.Strict && !(named && !inFields))) continue;
    Require(complaints < said.size() && said[complaints].starts_with(prefix));
    ++complaints;
  }

  const bool bad = stopped || !badPrefixes.empty();
  if (named) {
    // The header only when every line was good, and then with each setting as expected.
    Require(bad ? output.empty() : output.ends_with("\n#endif\n"));
    for (const std::string& part : expectedInHeader) Require(bad || Contains(output, part));
  } else {
    Require(produced == written.size());
    if (outsideLines > 0 && !options.Strict) {
      Require(complaints < said.size() &&
              said[complaints].starts_with("qx917: warning: " + std::to_string(outsideLines)));
      ++complaints;
    }
  }
  for (std::size_t k = 0; k < badPrefixes.size() && k < qx917::cli::kBatchMaxReportedLines; ++k) {
    Require(complaints < said.size() && said[complaints].starts_with(badPrefixes[k]));
    ++complaints;
  }
  if (badPrefixes.size() > qx917::cli::kBatchMaxReportedLines) {
    Require(complaints < said.size() && said[complaints].starts_with("qx917: and "));
    ++complaints;
  }
  const bool outsideCounts = outside && (options.Strict || named);
  const int expected = bad                        ? qx917::cli::kExitBadInput
                       : outsideCounts            ? qx917::cli::kExitOutsideField
                       : noPair && options.Strict ? qx917::cli::kExitNoPair
                                                  : qx917::cli::kExitOk;
  Require(status == expected && complaints == said.size());
  return 0;
}
