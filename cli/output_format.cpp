// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "cli/output_format.h"

#include <algorithm>
#include <array>
#include <utility>

#include "calc/math_errors.h"
#include "calc/result_texts.h"
#include "cli/decimal.h"
#include "cli/diagnostics.h"
#include "cli/enum_names.h"
#include "cli/json_text.h"

namespace qx917::cli {
namespace {

constexpr std::array<TNamed<TMathErrorKind>, 3> kMathErrorKindNames = {{
    {TMathErrorKind::kOverflow, "overflow"},
    {TMathErrorKind::kZeroDivide, "division_by_zero"},
    {TMathErrorKind::kInvalidOp, "invalid_operation"},
}};
static_assert(NamesEachOnce(kMathErrorKindNames, TMathErrorKind::kZeroDivide));

}  // namespace

void AppendCsvResult(std::string& out, const TInputs& inputs, const TPMulPDivResult& result,
                     RealTextCache& reals) {
  // The integer columns go through one stack buffer: a dozen tiny appends per line cost more
  // than the numbers themselves in the sweep.
  char ints[5 * (kMaxDecimalBytes + 1)];
  char* p = ints;
  for (const std::int32_t value :
       {inputs.AMax, inputs.Pulsdiv, inputs.Rampdiv, result.PMul, result.PDiv}) {
    p = PutDecimal(p, value);
    *p++ = ',';
  }
  out.append(ints, p);
  out += reals.Text(result.PIdeal);
  out += ',';
  out += reals.Text(result.PBest);
  out += '\n';
}

void AppendCsvError(std::string& out, const TInputs& inputs, std::string_view message) {
  for (const std::int32_t value : {inputs.AMax, inputs.Pulsdiv, inputs.Rampdiv}) {
    AppendDecimal(out, value);
    out += ',';
  }
  out += "error,";
  out += message;
  out += '\n';
}

void AppendJsonInputMembers(std::string& out, const TInputs& inputs) {
  char text[32 + 3 * kMaxDecimalBytes];  // three keys of at most 12 characters, three integers
  char* p = text;
  for (const auto& [key, value] :
       {std::pair<std::string_view, std::int32_t>{"\"amax\":", inputs.AMax},
        {",\"pulsdiv\":", inputs.Pulsdiv},
        {",\"rampdiv\":", inputs.Rampdiv}}) {
    p = std::copy(key.begin(), key.end(), p);
    p = PutDecimal(p, value);
  }
  out.append(text, p);
}

void AppendJsonResultMembers(std::string& out, const TPMulPDivResult& result,
                             RealTextCache& reals) {
  // One append per line: the sweep writes 400,000 of these, and a dozen small appends each
  // would cost more than the numbers. 512 bytes hold the keys (about 110), two integers and
  // two texts of at most 11 bytes, two JSON numbers of at most 24 and two real texts of at
  // most 22.
  char text[512];
  char* p = text;
  const auto put = [&p](std::string_view piece) { p = std::copy(piece.begin(), piece.end(), p); };
  const auto putInt = [&p](std::int32_t value) { p = PutDecimal(p, value); };
  put(HasPair(result) ? "\"pair\":true,\"pmul\":" : "\"pair\":false,\"pmul\":");
  putInt(result.PMul);
  put(",\"pdiv\":");
  putInt(result.PDiv);
  put(",\"pideal\":");
  put(reals.JsonNumber(result.PIdeal));
  put(",\"pbest\":");
  put(reals.JsonNumber(result.PBest));
  put(",\"text\":{\"pmul\":\"");
  putInt(result.PMul);
  put("\",\"pdiv\":\"");
  putInt(result.PDiv);
  put("\",\"pideal\":\"");
  put(reals.Text(result.PIdeal));
  put("\",\"pbest\":\"");
  put(reals.Text(result.PBest));
  put("\"}");
  out.append(text, p);
}

void WriteJsonErrorMembers(JsonWriter& json, TMathErrorKind kind, std::string_view message) {
  json.Key("kind").String(MathErrorKindName(kind));
  json.Key("message").String(ErrorDisplayText(message));
}

void AppendJsonResult(std::string& out, const TInputs& inputs, const TPMulPDivResult& result,
                      RealTextCache& reals, std::string_view reason) {
  out += '{';
  AppendJsonInputMembers(out, inputs);
  out += ',';
  AppendJsonResultMembers(out, result, reals);
  if (!reason.empty()) {
    out += ",\"reason\":";
    AppendJsonString(out, reason);
  }
  out += "}\n";
}

void AppendJsonError(std::string& out, const TInputs& inputs, const EMathError& error,
                     std::string_view reason) {
  JsonWriter json(out);
  json.BeginObject().Members([&](std::string& text) { AppendJsonInputMembers(text, inputs); });
  json.Key("error").BeginObject();
  WriteJsonErrorMembers(json, error.Kind(), error.what());
  json.EndObject();
  if (!reason.empty()) json.Key("reason").String(reason);
  json.EndObject();
  out += '\n';
}

std::string_view MathErrorKindName(TMathErrorKind kind) noexcept {
  return NameIn(kMathErrorKindNames, kind);
}

std::string NoPairText(TNoPairReason reason, std::string_view pidealText) {
  // Worked out once: the sweep's JSON says one of these for 145,000 inputs.
  static const std::string kBelow =  // the smallest PIdeal with a pair is 1 / 2^k
      " is below 1/" + DecimalText(static_cast<std::int64_t>(1 / kPairPIdealMin));
  static const std::string kAbove = " is " + RealToText(kPairPIdealLimit, U'.') + " or more";
  switch (reason) {
    case TNoPairReason::kNone:
      return "";
    case TNoPairReason::kAMaxZero:
      return "AMax is 0";
    case TNoPairReason::kNegative:
      return "AMax is negative";
    case TNoPairReason::kBelowRange:
    case TNoPairReason::kAboveRange: {
      const std::string& limit = reason == TNoPairReason::kBelowRange ? kBelow : kAbove;
      std::string text;
      text.reserve(7 + pidealText.size() + limit.size());
      text += "PIdeal ";
      text += pidealText;
      text += limit;
      return text;
    }
  }
  return "";
}

std::string NoPairText(TNoPairReason reason, double pideal) {
  return NoPairText(reason, RealToText(pideal, U'.'));
}

std::string FormatReport(const TPMulPDivResult& result) {
  return ResultReport(ResultTexts(result, U'.'));
}

std::string FormatMathError(std::string_view message) {
  return DiagnosticLine(ErrorDisplayText(message));
}

}  // namespace qx917::cli
