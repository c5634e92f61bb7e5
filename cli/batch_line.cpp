// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "cli/batch_line.h"

#include <array>
#include <cstdint>
#include <vector>

#include "cli/c_name.h"
#include "cli/decimal.h"
#include "cli/diagnostics.h"
#include "cli/int_parse.h"

namespace qx917::cli {
namespace {

// Turns one line of batch input into a TBatchLine. The comment is cut off and the blanks trimmed,
// then a blank line or header is recognised, then the text is split into fields and these are
// checked from left to right. The first problem met becomes the kBad message, so the count of
// numbers is judged only once each field has parsed. No state is kept between calls: the caller
// tracks whether a header may still come.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// `word` in small letters.
bool StartsWithWord(std::string_view text, std::string_view word) {
  return text.size() >= word.size() && LowerCName(text.substr(0, word.size())) == word;
}

TBatchLine Bad(std::string problem) { return {TBatchLineKind::kBad, {}, {}, std::move(problem)}; }

// "2 numbers", "1 number", "a name and 2 numbers".
std::string Count(std::size_t numbers, bool named) {
  return (named ? "a name and " : "") + DecimalText(static_cast<std::int64_t>(numbers)) +
         (numbers == 1 ? " number" : " numbers");
}

}  // namespace

TBatchLine ReadBatchLine(std::string_view line, bool headerAllowed, bool named) {
  // Without a '#', find gives npos and substr keeps the whole line. The trim matters to the loop
  // below, where a leading blank would produce an empty first field.
  const std::string_view text = Trim(line.substr(0, line.find('#')));
  if (text.empty()) return {};
  if (headerAllowed && StartsWithWord(text, named ? "name" : "amax")) {
    return {TBatchLineKind::kHeader, {}, {}, {}};
  }

  // Fields: runs of anything but blanks and commas. Between two fields stand blanks or one
  // comma with blanks around it; a comma with nothing before or after it leaves an empty field.
  std::vector<std::string_view> fields;
  std::size_t pos = 0;
  // An empty field is pushed only when the pass starts on a comma, which is then stepped over, so
  // each pass moves on. "1,,3" gives "1", "" and "3".
  for (;;) {
    const std::size_t start = pos;
    while (pos < text.size() && !IsBlank(text[pos]) && text[pos] != ',') ++pos;
    fields.push_back(text.substr(start, pos - start));
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    if (pos == text.size()) break;
    if (text[pos] == ',') {
      ++pos;
      while (pos < text.size() && IsBlank(text[pos])) ++pos;
      if (pos == text.size()) fields.emplace_back();  // "1,2,3,"
      if (pos == text.size()) break;
    }
  }

  const std::string expected =
      named ? "expected a name and three integers, found " : "expected three integers, found ";
  std::string name;
  std::size_t first = 0;  // the first number's field
  if (named) {
    if (fields[0].empty()) return Bad(expected + "an empty field");
    if (!IsCName(fields[0])) {
      return Bad("expected a name (a letter, then letters, digits or '_') first, found " +
                 QuoteForMessage(fields[0]));
    }
    name = fields[0];
    first = 1;
  }
  std::array<std::int32_t, 3> values{};
  for (std::size_t i = first; i < fields.size(); ++i) {
    if (fields[i].empty()) return Bad(expected + "an empty field");
    const ParsedInt32 parsed = ParseInt32(fields[i]);
    if (parsed.status == IntParseStatus::kNotDecimal) {
      return Bad(expected + QuoteForMessage(fields[i]));
    }
    if (parsed.status == IntParseStatus::kOutOfRange) {
      // The position counts the name too: in "x 1 2 3000000000" the bad number is field 4.
      return Bad("field " + DecimalText(static_cast<std::int64_t>(i + 1)) + " is " +
                 std::string(DescribeIntParseStatus(parsed.status)) + ": " +
                 QuoteForMessage(fields[i]));
    }
    // Surplus numbers are parsed but not stored, which keeps the index inside the array. "1 2 3 4"
    // is then refused by the count below, while "1 2 3 x" has already been refused for 'x'.
    if (i - first < values.size()) values[i - first] = parsed.value;
  }
  if (fields.size() - first != values.size()) {
    return Bad(expected + Count(fields.size() - first, named));
  }
  return {TBatchLineKind::kInputs, std::move(name), {values[0], values[1], values[2]}, {}};
}

}  // namespace qx917::cli
