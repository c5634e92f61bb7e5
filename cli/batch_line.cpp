// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "cli/batch_line.h"

#include <array>
#include <cstdint>
#include <vector>

#include "cli/decimal.h"
#include "cli/diagnostics.h"
#include "cli/int_parse.h"

namespace qx917::cli {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool StartsWithAMax(std::string_view text) {
  constexpr std::string_view kWord = "amax";
  if (text.size() < kWord.size()) return false;
  for (std::size_t i = 0; i < kWord.size(); ++i) {
    const char c = text[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != kWord[i]) return false;
  }
  return true;
}

TBatchLine Bad(std::string problem) { return {TBatchLineKind::kBad, {}, std::move(problem)}; }

}  // namespace

TBatchLine ReadBatchLine(std::string_view line, bool headerAllowed) {
  const std::string_view text = Trim(line.substr(0, line.find('#')));
  if (text.empty()) return {};
  if (headerAllowed && StartsWithAMax(text)) return {TBatchLineKind::kHeader, {}, {}};

  // Fields: runs of anything but blanks and commas. Between two fields stand blanks or one
  // comma with blanks around it; a comma with nothing before or after it leaves an empty field.
  std::vector<std::string_view> fields;
  std::size_t pos = 0;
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

  std::array<std::int32_t, 3> values{};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].empty()) return Bad("expected three integers, found an empty field");
    const ParsedInt32 parsed = ParseInt32(fields[i]);
    if (parsed.status == IntParseStatus::kNotDecimal) {
      return Bad("expected three integers, found " + QuoteForMessage(fields[i]));
    }
    if (parsed.status == IntParseStatus::kOutOfRange) {
      return Bad("field " + DecimalText(static_cast<std::int64_t>(i + 1)) + " is " +
                 std::string(DescribeIntParseStatus(parsed.status)) + ": " +
                 QuoteForMessage(fields[i]));
    }
    if (i < values.size()) values[i] = parsed.value;
  }
  if (fields.size() != values.size()) {
    return Bad("expected three integers, found " +
               DecimalText(static_cast<std::int64_t>(fields.size())));
  }
  return {TBatchLineKind::kInputs, {values[0], values[1], values[2]}, {}};
}

}  // namespace qx917::cli
