// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "cli/c_output.h"

#include <cstdint>

#include <qx917/build_info.h>

#include "calc/number_text.h"
#include "calc/search_explanation.h"
#include "cli/decimal.h"
#include "cli/output_format.h"

namespace qx917::cli {
namespace {

std::string Int(std::int64_t value) { return DecimalText(value); }

std::string Real(double value) { return RealToText(value, U'.'); }

std::string Inputs(const TInputs& inputs) {
  return "AMax " + Int(inputs.AMax) + ", Pulsdiv " + Int(inputs.Pulsdiv) + ", Rampdiv " +
         Int(inputs.Rampdiv);
}

std::int64_t Count(TInputRange range) { return std::int64_t{range.Max} - range.Min + 1; }

}  // namespace

std::string FormatCHeader(const TInputs& inputs, const TPMulPDivResult& result) {
  std::string out = "/* PMul/PDiv of the QX917, written by qx917 ";
  out += build_info::kVersion;
  out += ".\n * " + Inputs(inputs) + "\n * PIdeal = " + Real(result.PIdeal);
  const TNoPairReason reason = NoPairReasonOf(inputs.AMax, result);
  if (reason != TNoPairReason::kNone) {
    // Defines of 128 and 0 would look like a pair; a build that uses this header must stop.
    out += "\n * No pair: " + NoPairText(reason, result.PIdeal) + ". */\n";
    out += "#error \"qx917: no PMul/PDiv pair for " + Inputs(inputs) + ": " +
           NoPairText(reason, result.PIdeal) + "\"\n";
    return out;
  }
  out += "\n * PBest = PMul / 2^(PDiv + 3) = " + Int(result.PMul) + " / 2^" + Int(result.PDiv + 3) +
         " = " + Real(result.PBest) + " */\n";
  out += "#ifndef QX917_PMULPDIV_VALUES_H\n#define QX917_PMULPDIV_VALUES_H\n\n";
  out += "#define QX917_PMUL " + Int(result.PMul) + "\n";
  out += "#define QX917_PDIV " + Int(result.PDiv) + "\n";
  out += "\n#endif\n";
  return out;
}

std::string CTableHeader(const TSweepRanges& ranges) {
  const std::int64_t pulsdivs = Count(ranges.Pulsdiv);
  const std::int64_t rampdivs = Count(ranges.Rampdiv);
  const std::int64_t entries = Count(ranges.AMax) * pulsdivs * rampdivs;
  const auto range = [](TInputRange r) { return Int(r.Min) + ".." + Int(r.Max); };
  std::string out = "/* PMul/PDiv of the QX917, written by qx917 ";
  out += build_info::kVersion;
  out += ": AMax " + range(ranges.AMax) + ",\n * Pulsdiv " + range(ranges.Pulsdiv) + ", Rampdiv " +
         range(ranges.Rampdiv) + ", " + Int(entries) +
         " entries, AMax slowest and Rampdiv fastest.\n"
         " * The entry for (amax, pulsdiv, rampdiv) is\n"
         " * qx917_pmulpdiv_table[QX917_PMULPDIV_INDEX(amax, pulsdiv, rampdiv)].\n"
         " * A pair stands for PMul / 2^(PDiv + 3). An input without a pair has\n"
         " * pmul == QX917_TABLE_NO_PAIR (0) and pdiv 0: no PMul is 0, so check pmul\n"
         " * first. The names differ from those of <qx917/pmulpdiv.h>, so a firmware\n"
         " * may include both. */\n"
         "#ifndef QX917_PMULPDIV_TABLE_H\n"
         "#define QX917_PMULPDIV_TABLE_H\n"
         "\n"
         "#include <stdint.h>\n"
         "\n"
         "#define QX917_TABLE_NO_PAIR 0\n";
  const struct {
    const char* name;
    TInputRange range;
  } limits[] = {{"AMAX", ranges.AMax}, {"PULSDIV", ranges.Pulsdiv}, {"RAMPDIV", ranges.Rampdiv}};
  for (const auto& limit : limits) {
    out += "#define QX917_TABLE_" + std::string(limit.name) + "_MIN " + Int(limit.range.Min) + "\n";
    out += "#define QX917_TABLE_" + std::string(limit.name) + "_MAX " + Int(limit.range.Max) + "\n";
  }
  out +=
      "#define QX917_PMULPDIV_INDEX(amax, pulsdiv, rampdiv) \\\n"
      "  ((((amax) - QX917_TABLE_AMAX_MIN) * " +
      Int(pulsdivs) + " + ((pulsdiv) - QX917_TABLE_PULSDIV_MIN)) * " + Int(rampdivs) +
      " + \\\n   ((rampdiv) - QX917_TABLE_RAMPDIV_MIN))\n"
      "\n"
      "struct qx917_pmulpdiv_entry {\n"
      "  uint16_t amax;\n"
      "  uint8_t pulsdiv;\n"
      "  uint8_t rampdiv;\n"
      "  uint8_t pmul; /* 128..255, or QX917_TABLE_NO_PAIR */\n"
      "  uint8_t pdiv; /* 0..13 */\n"
      "};\n"
      "\n"
      "static const struct qx917_pmulpdiv_entry qx917_pmulpdiv_table[" +
      Int(entries) + "] = {\n";
  return out;
}

void AppendCTableEntry(std::string& out, const TInputs& inputs, const TPMulPDivResult& result) {
  const bool pair = HasPair(result);
  char text[16 + 5 * (kMaxDecimalBytes + 2)];
  char* p = text;
  const auto put = [&p](std::string_view piece) {
    for (const char c : piece) *p++ = c;
  };
  put("  {");
  for (const std::int32_t value : {inputs.AMax, inputs.Pulsdiv, inputs.Rampdiv,
                                   pair ? result.PMul : 0, pair ? result.PDiv : 0}) {
    if (p[-1] != '{') put(", ");
    p = PutDecimal(p, value);
  }
  put("},\n");
  out.append(text, p);
}

std::string_view CTableFooter() noexcept { return "};\n\n#endif\n"; }

}  // namespace qx917::cli
