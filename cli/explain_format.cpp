// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "cli/explain_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "calc/math_errors.h"
#include "calc/number_text.h"
#include "cli/decimal.h"
#include "cli/enum_names.h"
#include "cli/input_checks.h"
#include "cli/json_writer.h"
#include "cli/output_format.h"
#include "cli/real_text_cache.h"

namespace qx917::cli {
namespace {

// Renders a finished TSearchExplanation either as wrapped prose with a candidate table or as one
// JSON object on a line. Both formatters name inputs outside their register fields first and stop
// early when the search was refused; otherwise they go on to PIdeal, the candidates and then
// either the pair with its error or the reason for having none. The enumerator tables supply the
// wording and are checked at compile time, and the small text helpers keep numbers and line widths
// uniform. The search itself is not repeated here.
constexpr std::size_t kColumns = 80;
// Exact decimals are shown up to this many digits after the point: every x, PIdeal and PBest
// error of an input within the field ranges has at most 20.
constexpr int kMaxExactFractionDigits = 20;

std::string Int(std::int64_t value) { return DecimalText(value); }

std::string Real(double value) { return RealToText(value, U'.'); }

// The exact decimal of `value` when it has few enough digits after the point; else nothing.
std::optional<std::string> ExactDecimal(double value) {
  // The limit of 2^63 keeps the integer part to 19 digits. With a sign, the point and 20 fraction
  // digits that makes 41 characters, which fit the buffer of 48 below.
  if (!std::isfinite(value) || std::fabs(value) >= 0x1p63) return std::nullopt;
  // Also catches negative zero, which to_chars would print as "-0".
  if (value == 0.0) return "0";
  int fractionDigits = 0;  // a binary fraction of k bits has exactly k decimal digits
  // Each doubling moves the binary point one place, and the loop ends once the value is whole:
  // 7.8203125 = 1001 / 2^7 takes seven doublings, so seven decimals print it without rounding.
  for (double scaled = value; scaled != std::trunc(scaled); scaled *= 2) {
    if (++fractionDigits > kMaxExactFractionDigits) return std::nullopt;
  }
  char digits[48];
  const auto end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed,
                                 fractionDigits);
  return std::string(digits, end.ptr);
}

// The exact decimal, or the 15-digit text marked with "~".
std::string ExactOrApproximate(double value) {
  // AppendCandidateTable looks for the leading "~" to tell whether a number is exact, so the mark
  // must stay the first character.
  if (const auto exact = ExactDecimal(value)) return *exact;
  std::string text = "~";
  text += Real(value);
  return text;
}

// Columns taken on a terminal: UTF-8 continuation bytes take none.
std::size_t Columns(std::string_view text) {
  // Counts the bytes that start a character: "·" is two bytes in UTF-8 but one column.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// `text` broken at spaces into lines of at most 80 columns, the later ones indented. A line
// never breaks next to "=", so that "i = 13" or "PIdeal = 1001 / 2^7" stay readable.
void AppendWrapped(std::string& out, std::string_view text, std::size_t indent) {
  // Leading spaces are kept as the first line's indentation. The min covers a text of spaces
  // alone, where the search finds nothing.
  const std::size_t lead = std::min(text.find_first_not_of(' '), text.size());
  out.append(lead, ' ');
  text.remove_prefix(lead);
  // Units: the words, with each "=" glued to its neighbours.
  std::vector<std::string> units;
  bool glueNext = false;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(' '), text.size());
    const std::string_view word = text.substr(0, end);
    // The last word has no space after it, so the step past the separator is limited to what is
    // left.
    text.remove_prefix(std::min(end + 1, text.size()));
    if (word.empty()) continue;
    const bool equals = word == "=";
    // In "i = 13" the "=" joins the unit "i", and the flag it leaves behind makes "13" join as
    // well. An "=" at the very start has nothing to join and opens a unit.
    if ((glueNext || equals) && !units.empty()) {
      units.back() += ' ';
      units.back() += word;
    } else {
      units.emplace_back(word);
    }
    glueNext = equals;
  }

  std::size_t column = lead;
  for (std::size_t k = 0; k < units.size(); ++k) {
    const std::size_t width = Columns(units[k]);
    // The 1 is the space before the unit. A unit wider than the line is not split; it stands on a
    // line of its own and runs over.
    if (k > 0 && column + 1 + width > kColumns) {
      out += '\n';
      out.append(indent, ' ');
      column = indent;
    } else if (k > 0) {
      out += ' ';
      ++column;
    }
    out += units[k];
    column += width;
  }
  out += '\n';
}

// AMax / 2^(n+7) as written from the inputs: "1001 / 2^7", "2047 · 2^6", "5".
std::string PIdealFraction(const TSearchExplanation& e) {
  // The sign of the shift picks the form: n = 0 gives a division by 2^7, n = -13 a multiplication
  // by 2^6, and n = -7 leaves AMax alone.
  const std::int64_t shift = std::int64_t{e.N} + 7;
  if (shift > 0) return Int(e.AMax) + " / 2^" + Int(shift);
  if (shift < 0) return Int(e.AMax) + " · 2^" + Int(-shift);
  return Int(e.AMax);
}

constexpr std::array<TNamed<TMathErrorKind>, 3> kErrorKindTexts = {{
    {TMathErrorKind::kOverflow, "floating-point overflow"},
    {TMathErrorKind::kZeroDivide, "floating-point division by zero"},
    {TMathErrorKind::kInvalidOp, "invalid floating-point operation"},
}};
// The second argument must be the enumerator with the highest value; the entries themselves may
// stand in another order. If an enumerator is added after it and neither table nor argument
// changes, the check still passes and NameIn returns "" for the new one.
static_assert(NamesEachOnce(kErrorKindTexts, TMathErrorKind::kZeroDivide));

// The JSON names of the refusing conditions, verdicts and no-pair reasons.
constexpr std::array<TNamed<TSearchFailure>, 8> kFailureNames = {{
    {TSearchFailure::kNone, "none"},
    {TSearchFailure::kPowerByLogarithms, "power_by_logarithms"},
    {TSearchFailure::kPowerBySquaring, "power_by_squaring"},
    {TSearchFailure::kZeroScale, "zero_scale"},
    {TSearchFailure::kZeroScaleZeroAMax, "zero_scale_zero_amax"},
    {TSearchFailure::kScaleOverflow, "scale_overflow"},
    {TSearchFailure::kPIdealOverflow, "pideal_overflow"},
    {TSearchFailure::kTruncation, "truncation"},
}};
static_assert(NamesEachOnce(kFailureNames, TSearchFailure::kTruncation));

constexpr std::array<TNamed<TCandidateVerdict>, 3> kVerdictNames = {{
    {TCandidateVerdict::kBelowRange, "below_128"},
    {TCandidateVerdict::kPair, "pair"},
    {TCandidateVerdict::kAboveRange, "above_255"},
}};
static_assert(NamesEachOnce(kVerdictNames, TCandidateVerdict::kAboveRange));

// The limits in the last two names follow from the PMul range 128..255: at i = 13, 2^16 · PIdeal
// reaches 128 when PIdeal is 1/512, and at i = 0, 8 · PIdeal reaches 256 when it is 32.
constexpr std::array<TNamed<TNoPairReason>, 5> kReasonNames = {{
    {TNoPairReason::kNone, "none"},
    {TNoPairReason::kAMaxZero, "amax_zero"},
    {TNoPairReason::kNegative, "negative"},
    {TNoPairReason::kBelowRange, "below_1_512"},
    {TNoPairReason::kAboveRange, "32_or_more"},
}};
static_assert(NamesEachOnce(kReasonNames, TNoPairReason::kAboveRange));

// "below 128", "the pair", "above 255".
std::string VerdictText(TCandidateVerdict verdict) {
  if (verdict == TCandidateVerdict::kPair) return "the pair";
  return verdict == TCandidateVerdict::kBelowRange ? "below " + Int(kPMulRange.Min)
                                                   : "above " + Int(kPMulRange.Max);
}

std::string ReasonText(const TSearchExplanation& e) {
  const std::string why = NoPairText(e.NoPairReason, e.PIdeal);
  switch (e.NoPairReason) {
    case TNoPairReason::kNone:
      return "";
    case TNoPairReason::kAMaxZero:
      return why + ", so PIdeal and every x are 0.";
    case TNoPairReason::kNegative:
      return why + ", so PIdeal " + Real(e.PIdeal) + " and every x are below 0.";
    case TNoPairReason::kBelowRange:
      // For a positive PIdeal x doubles with each i, so the largest i speaks for all candidates
      // here, and the smallest one does in the case below.
      return why + " (" + Real(kPairPIdealMin) + "): even x at i = " + Int(kPDivRange.Max) +
             " stays below " + Int(kPMulRange.Min) + ".";
    case TNoPairReason::kAboveRange:
      return why + ": already x at i = " + Int(kPDivRange.Min) + " is above " +
             Int(kPMulRange.Max) + ".";
  }
  return "";
}

// 12.34 becomes "12.3" and 0.0123 becomes "0.012"; zero is tested separately so that it prints as
// "0.0".
std::string PpmText(double ppm) {
  char digits[48];
  // One decimal is enough to read; a tiny non-zero error keeps two significant digits.
  const auto end =
      ppm == 0.0 || ppm >= 0.1
          ? std::to_chars(digits, digits + sizeof digits, ppm, std::chars_format::fixed, 1)
          : std::to_chars(digits, digits + sizeof digits, ppm, std::chars_format::general, 2);
  return std::string(digits, end.ptr);
}

void AppendCandidateTable(std::string& out, const TSearchExplanation& e) {
  struct Row {
    std::string unit, x, m, verdict;
  };
  // All cells are rendered before anything is written, because the header and the first row
  // already need the widths of the whole table.
  std::vector<Row> rows;
  bool allExact = true;
  for (const TSearchCandidate& c : e.Candidates) {
    const std::string x = ExactOrApproximate(c.X);
    allExact = allExact && x[0] != '~';
    rows.push_back({Int(std::int64_t{1} << (c.I + 3)), x, Int(c.M), VerdictText(c.Verdict)});
  }
  // Exact decimals line up at the point; otherwise all stand flush right.
  std::size_t intWidth = 1, fractionWidth = 0, mWidth = 1;
  for (const Row& row : rows) {
    // For whole numbers the point counts as lying behind the last digit. "7.25" and "14.5" give an
    // integer width of 2 and a fraction width of 3, point included. With an approximate x in the
    // table the fraction width stays 0.
    const std::size_t point = allExact ? std::min(row.x.find('.'), row.x.size()) : row.x.size();
    intWidth = std::max(intWidth, point);
    fractionWidth = std::max(fractionWidth, row.x.size() - point);
    mWidth = std::max(mWidth, row.m.size());
  }
  const auto pad = [](std::string& line, std::size_t width, std::string_view text, bool right) {
    // The min keeps the unsigned subtraction from wrapping when the text is wider than the column;
    // such text is written whole.
    if (right) line.append(width - std::min(width, text.size()), ' ');
    line += text;
    if (!right) line.append(width - std::min(width, text.size()), ' ');
  };
  const std::size_t xWidth = intWidth + fractionWidth;
  std::string header = "   i  2^(i+3)  ";
  pad(header, xWidth, "x", true);
  header += "  ";
  pad(header, mWidth, "m", true);
  out += header + '\n';
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const Row& row = rows[k];
    std::string line = "  ";
    pad(line, 2, Int(e.Candidates[k].I), true);
    line += "  ";
    pad(line, 7, row.unit, true);
    line += "  ";
    // Must split x in the same way as the measuring loop above, or the columns no longer line up.
    const std::size_t point = allExact ? std::min(row.x.find('.'), row.x.size()) : row.x.size();
    pad(line, intWidth, std::string_view(row.x).substr(0, point), true);
    pad(line, fractionWidth, std::string_view(row.x).substr(point), false);
    line += "  ";
    pad(line, mWidth, row.m, true);
    line += "  ";
    line += row.verdict;
    out += line + '\n';
  }
}

void AppendNearby(std::string& out, std::string_view name, TInputRange range,
                  const std::optional<TNearbyPair>& nearby) {
  // The range is used only for the "none" wording; a value that was found is printed without being
  // compared with it.
  if (nearby) {
    AppendWrapped(out,
                  "  " + std::string(name) + " " + Int(nearby->Value) + " (PMul " +
                      Int(nearby->Result.PMul) + ", PDiv " + Int(nearby->Result.PDiv) + ")",
                  4);
  } else {
    AppendWrapped(
        out, "  " + std::string(name) + ": none in " + Int(range.Min) + ".." + Int(range.Max), 4);
  }
}

void WriteJsonNearby(JsonWriter& json, std::string_view key,
                     const std::optional<TNearbyPair>& nearby) {
  json.Key(key);
  if (!nearby) {
    json.Null();
    return;
  }
  // The key appears twice, outside for the object and inside for the input's value:
  // "rampdiv":{"rampdiv":...,"pmul":...,"pdiv":...}.
  json.BeginObject().Key(key).Integer(nearby->Value);
  json.Key("pmul").Integer(nearby->Result.PMul).Key("pdiv").Integer(nearby->Result.PDiv);
  json.EndObject();
}

}  // namespace

// The text ends without a full stop: FormatExplanation adds one, and the JSON output takes the
// text as it is.
std::string DescribeFailure(const TSearchExplanation& e) {
  const std::string n = "n = " + Int(e.N);
  switch (e.Failure) {
    case TSearchFailure::kNone:
      return "";
    case TSearchFailure::kPowerByLogarithms:
      return n + ": 2^n, taken through logarithms from n = 2147483584 on, overflows";
    case TSearchFailure::kPowerBySquaring:
      // The power is taken of |n|, so a negative n fails by overflow too, and the sign only
      // selects the wording.
      return e.N > 0
                 ? n + ": 2^n overflows (from n = 16384 on)"
                 : n + ": 2^|n| overflows before its reciprocal is taken (from n = -16384 down)";
    case TSearchFailure::kZeroScale:
      return n + ": 2^n underflows to 0 (from n = -2147483584 down), and AMax / 0 divides by zero";
    case TSearchFailure::kZeroScaleZeroAMax:
      return n + ": 2^n underflows to 0 (from n = -2147483584 down), and with AMax 0 the " +
             "quotient 0 / 0 is invalid";
    case TSearchFailure::kScaleOverflow:
      return n + ": 2^n · 128 overflows";
    case TSearchFailure::kPIdealOverflow:
      return n + ": |PIdeal| = |AMax| / 2^(n+7) = |" + PIdealFraction(e) +
             "| reaches 2^1024 and overflows";
    case TSearchFailure::kTruncation:
      // The bounds differ because the largest factor is 2^16, at i = 13: 2^16 · 2^47 = 2^63 is
      // just too large for a signed 64-bit integer, while -2^63 still fits.
      return "PIdeal = " + PIdealFraction(e) + " = " + Real(e.PIdeal) + " is " +
             (e.PIdeal > 0 ? "2^47 or more" : "below -2^47") +
             ": at i = " + Int(e.FailingCandidate) +
             ", x = 2^(i+3) · PIdeal does not fit a 64-bit integer";
  }
  return "";
}

std::string FormatExplanation(const TSearchExplanation& e) {
  std::string out;
  const std::string outside = FieldRangeProblem({e.AMax, e.Pulsdiv, e.Rampdiv});
  if (!outside.empty()) {
    AppendWrapped(out,
                  "Outside the register fields: " + outside +
                      ". The chip cannot take these inputs; what follows is the search as the "
                      "window does it.",
                  0);
    out += '\n';
  }
  out +=
      "AMax " + Int(e.AMax) + ", Pulsdiv " + Int(e.Pulsdiv) + ", Rampdiv " + Int(e.Rampdiv) + "\n";
  out += "n = Rampdiv - Pulsdiv = " + Int(e.N) + "\n";
  if (e.Failure != TSearchFailure::kNone) {
    AppendWrapped(out, "Refused: " + DescribeFailure(e) + ".", 9);
    AppendWrapped(out,
                  "Error: " + std::string(NameIn(kErrorKindTexts, e.ErrorKind)) + ", \"" +
                      ErrorDisplayText(e.ErrorMessage) + "\"",
                  7);
    return out;
  }

  std::string pideal = "PIdeal = AMax / (128 · 2^n) = " + PIdealFraction(e);
  if (e.PIdealExact) {
    // With n = -7 the fraction is AMax alone, and the decimal is left out when it would repeat the
    // same text.
    if (Real(e.PIdeal) != PIdealFraction(e)) pideal += " = " + Real(e.PIdeal);
    // The exact form is added only where the shorter text loses digits: 2047 / 2^20 is
    // 0.00195217132568359375, which has 18 significant digits.
    const auto exact = ExactDecimal(e.PIdeal);
    if (exact && *exact != Real(e.PIdeal)) pideal += " (exactly " + *exact + ")";
  } else {
    pideal += ", rounded to the double " + Real(e.PIdeal);
  }
  AppendWrapped(out, pideal, 9);

  out += '\n';
  // At most one i can qualify because x doubles from one to the next. For PIdeal 1001 / 2^7 the
  // values are 62.5625, 125.125 and 250.25, so i = 2 gives PMul 250 and PBest 250 / 2^5 = 7.8125.
  AppendWrapped(out,
                "For i = " + Int(kPDivRange.Min) + ".." + Int(kPDivRange.Max) +
                    ": x = 2^(i+3) · PIdeal and m = x truncated toward zero. The i whose m " +
                    "lies in " + Int(kPMulRange.Min) + ".." + Int(kPMulRange.Max) +
                    " gives the pair PMul = m, PDiv = i (at most one can).",
                0);
  out += '\n';
  AppendCandidateTable(out, e);
  out += '\n';

  const TPMulPDivResult& r = e.Result;
  // The reason decides, not PMul: a search without a pair reports PMul 128, which lies within the
  // valid range.
  if (e.NoPairReason == TNoPairReason::kNone) {
    AppendWrapped(out,
                  "Pair: PMul " + Int(r.PMul) + ", PDiv " + Int(r.PDiv) +
                      ", PBest = PMul / 2^(PDiv+3) = " + Int(r.PMul) + " / 2^" + Int(r.PDiv + 3) +
                      " = " + Real(r.PBest),
                  6);
    // Zero when truncation dropped nothing: AMax 1000 with n = 0 gives x = 250 at i = 2.
    if (e.PBestError == 0.0) {
      AppendWrapped(out, "PBest equals PIdeal " + Real(e.PIdeal) + ": the pair is exact.", 0);
    } else {
      AppendWrapped(out,
                    "PBest " + Real(r.PBest) + " is " + ExactOrApproximate(e.PBestError) + ", " +
                        PpmText(e.PBestErrorPpm) + " ppm, below PIdeal " + Real(e.PIdeal) +
                        " (m is truncated, so PBest never exceeds PIdeal).",
                    0);
    }
    return out;
  }

  out += "No pair: the search gives PMul " + Int(r.PMul) + ", PDiv " + Int(r.PDiv) + ", PBest " +
         Real(r.PBest) + ".\n";
  AppendWrapped(out, "Why: " + ReasonText(e), 5);
  out += "Nearest inputs that give a pair, the others as given:\n";
  AppendNearby(out, "Rampdiv", kRampdivRange, e.NearestRampdiv);
  AppendNearby(out, "Pulsdiv", kPulsdivRange, e.NearestPulsdiv);
  // AMax is reported as a span of values, not as a single nearest one. Without a span,
  // AppendNearby is called with no value just for its "none in" line.
  if (e.AMaxWithPair) {
    out += "  AMax " + Int(e.AMaxWithPair->Min) + ".." + Int(e.AMaxWithPair->Max) + "\n";
  } else {
    AppendNearby(out, "AMax", kAMaxRange, std::nullopt);
  }
  return out;
}

std::string FormatExplanationJson(const TSearchExplanation& e) {
  std::string out;
  JsonWriter json(out);
  json.BeginObject().Members([&](std::string& text) {
    AppendJsonInputMembers(text, {e.AMax, e.Pulsdiv, e.Rampdiv});
  });
  json.Key("n").Integer(e.N);
  json.Key("outside_fields");
  const std::string outside = FieldRangeProblem({e.AMax, e.Pulsdiv, e.Rampdiv});
  // The key is written in either case, with null for inputs inside their fields, so a reader can
  // rely on finding it.
  outside.empty() ? json.Null() : json.String(outside);
  if (e.Failure != TSearchFailure::kNone) {
    json.Key("error").BeginObject();
    WriteJsonErrorMembers(json, e.ErrorKind, e.ErrorMessage);
    json.Key("condition").String(NameIn(kFailureNames, e.Failure));
    json.Key("explanation").String(DescribeFailure(e));
    // The first call closes "error", the second the whole object; a refused input has none of the
    // members that follow.
    json.EndObject().EndObject();
    out += '\n';
    return out;
  }

  json.Key("pideal_fraction").BeginObject();
  // Negated, so that PIdeal is amax · 2^exponent: n = 0 gives -7.
  json.Key("amax").Integer(e.AMax).Key("exponent").Integer(-(std::int64_t{e.N} + 7));
  json.Key("exact").Bool(e.PIdealExact).Key("text").String(PIdealFraction(e));
  json.EndObject();
  json.Key("candidates").BeginArray();
  for (const TSearchCandidate& c : e.Candidates) {
    json.BeginObject().Key("i").Integer(c.I).Key("x").Number(c.X).Key("m").Integer(c.M);
    json.Key("verdict").String(NameIn(kVerdictNames, c.Verdict)).EndObject();
  }
  json.EndArray();
  RealTextCache reals;
  json.Members([&](std::string& text) { AppendJsonResultMembers(text, e.Result, reals); });

  const bool pair = e.NoPairReason == TNoPairReason::kNone;
  // Of "pbest_error" and "no_pair" exactly one is null, depending on whether there is a pair.
  json.Key("pbest_error");
  if (pair) {
    json.BeginObject().Key("absolute").Number(e.PBestError);
    json.Key("ppm").Number(e.PBestErrorPpm).EndObject();
  } else {
    json.Null();
  }

  json.Key("no_pair");
  if (pair) {
    json.Null();
  } else {
    json.BeginObject().Key("reason").String(NameIn(kReasonNames, e.NoPairReason));
    json.Key("nearest").BeginObject();
    WriteJsonNearby(json, "rampdiv", e.NearestRampdiv);
    WriteJsonNearby(json, "pulsdiv", e.NearestPulsdiv);
    // Holds "min" and "max" where the two members before it hold one value with its pair.
    json.Key("amax");
    if (e.AMaxWithPair) {
      json.BeginObject().Key("min").Integer(e.AMaxWithPair->Min);
      json.Key("max").Integer(e.AMaxWithPair->Max).EndObject();
    } else {
      json.Null();
    }
    json.EndObject().EndObject();
  }
  json.EndObject();
  out += '\n';
  return out;
}

}  // namespace qx917::cli
