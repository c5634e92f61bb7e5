// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "cli/c_output.h"

#include <qx917/build_info.h>

#include "calc/number_text.h"
#include "calc/search_explanation.h"
#include "cli/c_name.h"
#include "cli/decimal.h"
#include "cli/input_checks.h"
#include "cli/output_format.h"

namespace qx917::cli {
namespace {

// Builds C source text for firmware in two ways. CHeaderWriter collects a block for each setting,
// holding a comment with either #defines or an #error, and Text wraps the blocks in an include
// guard. For a sweep, the caller joins a table header, the appended entries and the footer of the
// same table kind. The header fixes the array size and the index macro from the ranges, so the
// entries must follow in exactly that number and order, with AMax slowest and Rampdiv fastest.
std::string Int(std::int64_t value) { return DecimalText(value); }

std::string Real(double value) { return RealToText(value, U'.'); }

std::string Inputs(const TInputs& inputs) {
  return "AMax " + Int(inputs.AMax) + ", Pulsdiv " + Int(inputs.Pulsdiv) + ", Rampdiv " +
         Int(inputs.Rampdiv);
}

// Both ends belong to the range, so 0..3 counts 4. Widening before the subtraction keeps a range
// across all 32-bit values from overflowing.
std::int64_t Count(TInputRange range) { return std::int64_t{range.Max} - range.Min + 1; }

std::string Written() { return std::string("written by qx917 ") + build_info::kVersion; }

// Nothing is put between `macro` and `what`, so `what` brings its own '_': "QX917_X" and "_AMAX"
// with 1001 give "#define QX917_X_AMAX 1001".
void Define(std::string& out, std::string_view macro, std::string_view what, std::int64_t value) {
  out += "#define ";
  out += macro;
  out += what;
  out += ' ';
  AppendDecimal(out, value);
  out += '\n';
}

// The comment, macros and limits shared by both tables, up to the array's opening line.
std::string TableHeader(const TSweepRanges& ranges, std::string_view prefix,
                        std::string_view guardName, std::string_view howToRead) {
  const std::string p = UpperCName(prefix);
  const std::int64_t pulsdivs = Count(ranges.Pulsdiv);
  const std::int64_t rampdivs = Count(ranges.Rampdiv);
  // For AMax 1000..1001, Pulsdiv 0..1 and Rampdiv 0..3 this is 2 * 2 * 4 = 16.
  const std::int64_t entries = Count(ranges.AMax) * pulsdivs * rampdivs;
  const auto range = [](TInputRange r) { return Int(r.Min) + ".." + Int(r.Max); };
  std::string out = "/* PMul/PDiv of the QX917, " + Written() + ": AMax " + range(ranges.AMax) +
                    ",\n * Pulsdiv " + range(ranges.Pulsdiv) + ", Rampdiv " +
                    range(ranges.Rampdiv) + ", " + Int(entries) +
                    " entries, AMax slowest and Rampdiv fastest.\n";
  // This lands inside the comment opened above, so each of its lines must start with " * " and end
  // with a newline; the next append closes the comment.
  out += howToRead;
  out +=
      " * The names differ from those of <qx917/pmulpdiv.h>, so a firmware may include both. */\n";
  // `guardName` gives the full and the compact table different guards under one prefix, while the
  // P_TABLE_ macros below have the same names in both.
  const std::string guard = p + "_" + std::string(guardName) + "_H";
  out += "#ifndef " + guard + "\n#define " + guard + "\n\n#include <stdint.h>\n\n";
  const std::string table = p + "_TABLE";
  Define(out, table, "_NO_PAIR", 0);
  Define(out, table, "_COUNT", entries);
  const struct {
    const char* name;
    TInputRange range;
  } limits[] = {{"_AMAX", ranges.AMax}, {"_PULSDIV", ranges.Pulsdiv}, {"_RAMPDIV", ranges.Rampdiv}};
  for (const auto& limit : limits) {
    Define(out, table, std::string(limit.name) + "_MIN", limit.range.Min);
    Define(out, table, std::string(limit.name) + "_MAX", limit.range.Max);
  }
  // The minima are written as macros but the two counts as plain numbers. With AMax 1000..1001,
  // Pulsdiv 0..1 and Rampdiv 0..3, the input (1001, 1, 2) has index ((1 * 2) + 1) * 4 + 2 = 14,
  // and the last input (1001, 1, 3) has 15.
  out += "#define " + p + "_PMULPDIV_INDEX(amax, pulsdiv, rampdiv) \\\n  ((((amax) - " + table +
         "_AMAX_MIN) * " + Int(pulsdivs) + " + ((pulsdiv) - " + table + "_PULSDIV_MIN)) * " +
         Int(rampdivs) + " + \\\n   ((rampdiv) - " + table + "_RAMPDIV_MIN))\n\n";
  return out;
}

}  // namespace

// Result is read only when the inputs lie in the register fields, so the caller may leave it at
// its default otherwise, as BatchRun::Setting does. The name goes into comments and macros
// unchanged but for case, so it must already be a C name, and duplicates are not looked for here.
void CHeaderWriter::Add(const TCSetting& setting) {
  ++count_;
  const std::string inputs = Inputs(setting.Inputs);
  const std::string who = setting.Name.empty() ? inputs : setting.Name + " (" + inputs + ")";
  // A non-empty singleInputs_ is how Text recognises the unnamed form. It then describes the whole
  // header by these inputs, so an unnamed setting has to be the only one added.
  if (setting.Name.empty()) singleInputs_ = inputs;
  // The comment opened here is closed separately on each of the three ways out of this method.
  body_ += "\n/* ";
  if (!setting.Name.empty()) body_ += setting.Name + ": " + inputs + "\n * ";

  const std::string outside = FieldRangeProblem(setting.Inputs);
  if (!outside.empty()) {
    // Nothing was computed: the chip cannot take these values, whatever the search gives.
    body_ += "Outside the register fields: " + outside + ". */\n";
    body_ += "#error \"qx917: no PMul/PDiv for " + who + ": " + outside + "\"\n";
    return;
  }
  const TPMulPDivResult& r = setting.Result;
  body_ += "PIdeal = " + Real(r.PIdeal);
  // An empty text means that there is a pair, so the lines after the check may use PMul and PDiv.
  const std::string noPair = NoPairText(NoPairReasonOf(setting.Inputs.AMax, r), r.PIdeal);
  if (!noPair.empty()) {
    // Defines of 128 and 0 would look like a pair; a build that uses this header must stop.
    body_ += "\n * No pair: " + noPair + ". */\n";
    body_ += "#error \"qx917: no PMul/PDiv pair for " + who + ": " + noPair + "\"\n";
    return;
  }
  // With PMul 250 and PDiv 2 this reads 250 / 2^5, which is 7.8125.
  body_ += "\n * PBest = PMul / 2^(PDiv + 3) = " + Int(r.PMul) + " / 2^" + Int(r.PDiv + 3) + " = " +
           Real(r.PBest) + " */\n";
  // With prefix QX917, the setting "x_axis" gets QX917_X_AXIS_PMUL, and an unnamed one gets
  // QX917_PMUL.
  std::string macro = UpperCName(prefix_);
  if (!setting.Name.empty()) {
    macro += '_';
    macro += UpperCName(setting.Name);
  }
  Define(body_, macro, "_AMAX", setting.Inputs.AMax);
  Define(body_, macro, "_PULSDIV", setting.Inputs.Pulsdiv);
  Define(body_, macro, "_RAMPDIV", setting.Inputs.Rampdiv);
  Define(body_, macro, "_PMUL", r.PMul);
  Define(body_, macro, "_PDIV", r.PDiv);
  // Two integers give PBest exactly, without a floating-point constant in the header.
  Define(body_, macro, "_PBEST_NUM", r.PMul);
  Define(body_, macro, "_PBEST_LOG2_DEN", r.PDiv + 3);
}

// Call this after the last Add, since the count and the blocks are taken as they stand. It changes
// nothing, and with no setting added it still gives a guarded header, for "0 settings".
std::string CHeaderWriter::Text() const {
  const std::string p = UpperCName(prefix_);
  const bool single = !singleInputs_.empty();
  std::string out = "/* PMul/PDiv of the QX917 for ";
  out += single ? singleInputs_ : Int(count_) + (count_ == 1 ? " setting" : " settings");
  out += ",\n * " + Written() + ".\n";
  // "<NAME>" is a placeholder that appears only in the comment text, never in a macro.
  const std::string m = single ? p : p + "_<NAME>";
  if (!single) out += " * For each setting, <NAME> is its name in capitals.\n";
  out += " * " + m + "_AMAX, " + m + "_PULSDIV, " + m + "_RAMPDIV: the inputs;\n";
  out += " * " + m + "_PMUL, " + m + "_PDIV: the pair for the chip;\n";
  out += " * PBest = PMul / 2^(PDiv + 3) = " + m + "_PBEST_NUM / 2^" + m + "_PBEST_LOG2_DEN. */\n";
  const std::string guard = p + "_PMULPDIV_VALUES_H";
  out += "#ifndef " + guard + "\n#define " + guard + "\n";
  out += body_;
  out += "\n#endif\n";
  return out;
}

// The text ends inside the open array. The entry's types limit the ranges it can serve: AMax must
// fit in 16 unsigned bits, Pulsdiv and Rampdiv in 8 each.
std::string CTableHeader(const TSweepRanges& ranges, std::string_view prefix) {
  const std::string p = UpperCName(prefix);
  const std::string lower = LowerCName(prefix);
  std::string out = TableHeader(
      ranges, prefix, "PMULPDIV_TABLE",
      " * The entry for (amax, pulsdiv, rampdiv) is\n * " + lower + "_pmulpdiv_table[" + p +
          "_PMULPDIV_INDEX(amax, pulsdiv, rampdiv)].\n"
          " * A pair stands for PMul / 2^(PDiv + 3). An input without a pair has\n * pmul == " +
          p + "_TABLE_NO_PAIR (0) and pdiv 0: no PMul is 0, so check pmul first.\n");
  out += "struct " + lower +
         "_pmulpdiv_entry {\n"
         "  uint16_t amax;\n"
         "  uint8_t pulsdiv;\n"
         "  uint8_t rampdiv;\n"
         "  uint8_t pmul; /* 128..255, or " +
         p +
         "_TABLE_NO_PAIR */\n"
         "  uint8_t pdiv; /* 0..13 */\n"
         "};\n\n"
         "static const struct " +
         lower + "_pmulpdiv_entry " + lower + "_pmulpdiv_table[" + p + "_TABLE_COUNT] = {\n";
  return out;
}

void AppendCTableEntry(std::string& out, const TInputs& inputs, const TPMulPDivResult& result) {
  // Without a pair, both columns are written as 0 whatever the result holds, to match
  // P_TABLE_NO_PAIR.
  const bool pair = HasPair(result);
  // Room for five numbers, each with a ", ", while the 16 covers the six characters of the opening
  // and closing pieces. The writes below are not bounds-checked, so longer pieces need a larger
  // buffer.
  char text[16 + 5 * (kMaxDecimalBytes + 2)];
  char* p = text;
  const auto put = [&p](std::string_view piece) {
    for (const char c : piece) *p++ = c;
  };
  put("  {");
  for (const std::int32_t value : {inputs.AMax, inputs.Pulsdiv, inputs.Rampdiv,
                                   pair ? result.PMul : 0, pair ? result.PDiv : 0}) {
    // A '{' just before `p` marks the first value, which takes no comma. The opening piece must
    // therefore be put first. A finished row is "  {1001, 0, 0, 250, 2},".
    if (p[-1] != '{') put(", ");
    p = PutDecimal(p, value);
  }
  put("},\n");
  out.append(text, p);
}

std::string CCompactTableHeader(const TSweepRanges& ranges, std::string_view prefix) {
  const std::string p = UpperCName(prefix);
  const std::string lower = LowerCName(prefix);
  std::string out = TableHeader(
      ranges, prefix, "PMULPDIV_COMPACT",
      " * The entry for (amax, pulsdiv, rampdiv) is\n * " + lower + "_pmulpdiv_compact[" + p +
          "_PMULPDIV_INDEX(amax, pulsdiv, rampdiv)],\n * PMul in its high byte (" + p +
          "_COMPACT_PMUL) and PDiv in its low byte (" + p +
          "_COMPACT_PDIV),\n * standing for PMul / 2^(PDiv + 3). An input without a pair has "
          "the entry\n * " +
          p + "_TABLE_NO_PAIR (0); any other entry has a PMul of at least 128.\n");
  out += "#define " + p + "_COMPACT_PMUL(entry) ((uint8_t)((entry) >> 8))\n";
  out += "#define " + p + "_COMPACT_PDIV(entry) ((uint8_t)((entry) & 0xFFu))\n\n";
  // No newline follows the brace, because the entry with index 0 begins with one.
  out += "static const uint16_t " + lower + "_pmulpdiv_compact[" + p + "_TABLE_COUNT] = {";
  return out;
}

// `index` must start at 0 and rise by one for each entry, or the rows break in the wrong places.
// It has no effect on the value written.
void AppendCCompactEntry(std::string& out, std::int64_t index, const TPMulPDivResult& result) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  // Eight entries a line: 2 + 8 * 8 columns.
  char text[12];
  char* p = text;
  if (index % 8 == 0) {
    *p++ = '\n';
    *p++ = ' ';
  }
  // PMul 250 and PDiv 2 pack to 0xFA02. A real pair has a PMul of at least 128, so its entry is
  // 0x8000 or more and cannot be mistaken for the 0 of a missing pair.
  const unsigned value = HasPair(result) ? (static_cast<unsigned>(result.PMul) << 8) |
                                               static_cast<unsigned>(result.PDiv)
                                         : 0u;
  // Four hex digits, highest first, make each entry eight characters, such as " 0xFA02,". With the
  // two characters of a row start, at most 10 of the 12 bytes are used.
  for (const char c : {' ', '0', 'x', kHex[(value >> 12) & 15u], kHex[(value >> 8) & 15u],
                       kHex[(value >> 4) & 15u], kHex[value & 15u], ','}) {
    *p++ = c;
  }
  out.append(text, p);
}

// Closes the array and the guard that TableHeader opened. Full entries end with a newline but
// compact ones do not, so only the compact footer starts with one.
std::string_view CTableFooter() noexcept { return "};\n\n#endif\n"; }
std::string_view CCompactTableFooter() noexcept { return "\n};\n\n#endif\n"; }

}  // namespace qx917::cli
