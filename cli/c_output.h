// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// C for firmware (C99, no warnings under -Wall -Wextra -Wpedantic): a header of #defines for
// one input or for named settings, or a table for a sweep. Every C name starts with a prefix
// (--c-prefix, by default QX917), so that headers for two axes can stand side by side, and
// none is a name of <qx917/pmulpdiv.h>.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/pmulpdiv.h"
#include "cli/inputs.h"
#include "cli/options.h"

namespace qx917::cli {

// One setting for the chip: a name (empty for the one input of `qx917 --c A P R`), the inputs,
// and the result when they lie in the register fields (outside them nothing is computed, as
// <qx917/pmulpdiv.h> answers QX917_OUT_OF_RANGE).
struct TCSetting {
  std::string Name;
  TInputs Inputs{};
  TPMulPDivResult Result{};
};

// A header for settings, each one a comment and, with P the prefix (with a name: the prefix,
// '_' and the name in capitals),
//   #define P_AMAX 1001
//   #define P_PULSDIV 0
//   #define P_RAMPDIV 0
//   #define P_PMUL 250
//   #define P_PDIV 2
//   #define P_PBEST_NUM 250       PBest = P_PBEST_NUM / 2^P_PBEST_LOG2_DEN
//   #define P_PBEST_LOG2_DEN 5
// or, for a setting outside the register fields or without a pair, `#error "..."` with the
// reason, so that a build using the header stops. The include guard is PREFIX_PMULPDIV_VALUES_H.
class CHeaderWriter {
 public:
  explicit CHeaderWriter(std::string_view prefix) : prefix_(prefix) {}
  void Add(const TCSetting& setting);
  // The whole header: the one unnamed setting, or all named ones in the order added.
  std::string Text() const;

 private:
  std::string prefix_;
  std::string body_;
  std::int64_t count_ = 0;
  std::string singleInputs_;  // the comment's inputs for the one unnamed setting
};

// The sweep's tables, each in three parts: the header (comment, guard, macros, the array's
// opening line), the entries in the sweep's order, the footer. Both define P_TABLE_NO_PAIR,
// P_TABLE_COUNT, the range limits P_TABLE_AMAX_MIN ... P_TABLE_RAMPDIV_MAX and
// P_PMULPDIV_INDEX(amax, pulsdiv, rampdiv), the entry's index (P the prefix; lower-case p for
// the C variables).
//
// Full: static const struct p_pmulpdiv_entry p_pmulpdiv_table[] of
// {amax, pulsdiv, rampdiv, pmul, pdiv} (6 bytes), pmul == P_TABLE_NO_PAIR (0) without a pair.
std::string CTableHeader(const TSweepRanges& ranges, std::string_view prefix);
void AppendCTableEntry(std::string& out, const TInputs& inputs, const TPMulPDivResult& result);
// Compact: static const uint16_t p_pmulpdiv_compact[] holding PMul << 8 | PDiv (2 bytes, read
// with P_COMPACT_PMUL(entry) and P_COMPACT_PDIV(entry)), P_TABLE_NO_PAIR (0) without a pair;
// `index` is the entry's place in the sweep, for the line breaks.
std::string CCompactTableHeader(const TSweepRanges& ranges, std::string_view prefix);
void AppendCCompactEntry(std::string& out, std::int64_t index, const TPMulPDivResult& result);
std::string_view CTableFooter() noexcept;
std::string_view CCompactTableFooter() noexcept;

}  // namespace qx917::cli
