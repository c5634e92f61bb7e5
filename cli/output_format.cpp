// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "cli/output_format.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "calc/math_errors.h"
#include "calc/result_texts.h"
#include "cli/json_text.h"

namespace qx917::cli {
namespace {

// to_chars gives the same digits as IntegerToText without building a std::string per column,
// which matters in the 400,000-line sweep.
void AppendInt(std::string& out, std::int32_t value) {
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

void AppendInputs(std::string& out, const TInputs& inputs) {
  AppendInt(out, inputs.AMax);
  out += ',';
  AppendInt(out, inputs.Pulsdiv);
  out += ',';
  AppendInt(out, inputs.Rampdiv);
  out += ',';
}

}  // namespace

void AppendCsvResult(std::string& out, const TInputs& inputs, const TPMulPDivResult& result,
                     RealTextCache& reals) {
  // The integer columns go through one stack buffer: a dozen tiny appends per line cost more
  // than the numbers themselves in the sweep.
  char ints[5 * 12];
  char* p = ints;
  for (const std::int32_t value :
       {inputs.AMax, inputs.Pulsdiv, inputs.Rampdiv, result.PMul, result.PDiv}) {
    p = std::to_chars(p, ints + sizeof ints, value).ptr;
    *p++ = ',';
  }
  out.append(ints, p);
  out += reals.Text(result.PIdeal);
  out += ',';
  out += reals.Text(result.PBest);
  out += '\n';
}

void AppendCsvError(std::string& out, const TInputs& inputs, std::string_view message) {
  AppendInputs(out, inputs);
  out += "error,";
  out += message;
  out += '\n';
}

void AppendJsonInputMembers(std::string& out, const TInputs& inputs) {
  char text[64];  // three keys and three integers of at most 11 characters
  char* p = text;
  for (const auto& [key, value] :
       {std::pair<std::string_view, std::int32_t>{"\"amax\":", inputs.AMax},
        {",\"pulsdiv\":", inputs.Pulsdiv},
        {",\"rampdiv\":", inputs.Rampdiv}}) {
    p = std::copy(key.begin(), key.end(), p);
    p = std::to_chars(p, text + sizeof text, value).ptr;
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
  const auto putInt = [&p, &text](std::int32_t value) {
    p = std::to_chars(p, text + sizeof text, value).ptr;
  };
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

void AppendJsonErrorMembers(std::string& out, TMathErrorKind kind, std::string_view message) {
  AppendJsonKey(out, "kind");
  AppendJsonString(out, MathErrorKindName(kind));
  out += ',';
  AppendJsonKey(out, "message");
  AppendJsonString(out, ErrorDisplayText(message));
}

void AppendJsonResult(std::string& out, const TInputs& inputs, const TPMulPDivResult& result,
                      RealTextCache& reals) {
  out += '{';
  AppendJsonInputMembers(out, inputs);
  out += ',';
  AppendJsonResultMembers(out, result, reals);
  out += "}\n";
}

void AppendJsonError(std::string& out, const TInputs& inputs, const EMathError& error) {
  out += '{';
  AppendJsonInputMembers(out, inputs);
  out += ",\"error\":{";
  AppendJsonErrorMembers(out, error.Kind(), error.what());
  out += "}}\n";
}

std::string_view MathErrorKindName(TMathErrorKind kind) noexcept {
  switch (kind) {
    case TMathErrorKind::kOverflow:
      return "overflow";
    case TMathErrorKind::kZeroDivide:
      return "division_by_zero";
    case TMathErrorKind::kInvalidOp:
      return "invalid_operation";
  }
  return "error";
}

std::string NoPairText(TNoPairReason reason, double pideal) {
  switch (reason) {
    case TNoPairReason::kNone:
      return "";
    case TNoPairReason::kAMaxZero:
      return "AMax is 0";
    case TNoPairReason::kNegative:
      return "AMax is negative";
    case TNoPairReason::kBelowRange:
      // The smallest PIdeal with a pair is 1 / 2^k.
      return "PIdeal " + RealToText(pideal, U'.') + " is below 1/" +
             IntegerToText(static_cast<std::int32_t>(1 / kPairPIdealMin));
    case TNoPairReason::kAboveRange:
      return "PIdeal " + RealToText(pideal, U'.') + " is " + RealToText(kPairPIdealLimit, U'.') +
             " or more";
  }
  return "";
}

std::string FormatReport(const TPMulPDivResult& result) {
  return ResultReport(ResultTexts(result, U'.'));
}

std::string FormatMathError(std::string_view message) {
  std::string text = "qx917: " + ErrorDisplayText(message);
  text += '\n';
  return text;
}

}  // namespace qx917::cli
