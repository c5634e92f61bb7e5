#include "cli/output_format.h"

#include "calc/math_errors.h"

#include <charconv>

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

std::string FormatReport(const TPMulPDivResult& result) {
  std::string text;
  text += "PMul: ";
  text += IntegerToText(result.PMul);
  text += "\nPDiv: ";
  text += IntegerToText(result.PDiv);
  text += "\nPIdeal: ";
  text += RealToText(result.PIdeal, U'.');
  text += "\nPBest: ";
  text += RealToText(result.PBest, U'.');
  text += '\n';
  return text;
}

std::string FormatMathError(std::string_view message) {
  std::string text = ErrorDisplayText(message);
  text += '\n';
  return text;
}

}  // namespace qx917::cli
