// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// One line of --batch input, as people write it.
#pragma once

#include <string>
#include <string_view>

#include "cli/inputs.h"

namespace qx917::cli {

enum class TBatchLineKind { kSkip, kHeader, kInputs, kBad };

struct TBatchLine {
  TBatchLineKind Kind = TBatchLineKind::kSkip;
  std::string Name;     // kInputs of a named line
  TInputs Inputs{};     // kInputs
  std::string Problem;  // kBad, e.g. "expected three integers, found 'abc'"
};

// Reads `line` (without its line end): three integers (int_parse.h), or with `named` a C name
// (c_name.h) and three integers, separated by spaces, tabs or a comma with optional spaces or
// tabs around it, so "1000 0 0", "1000,0,0" and "1000, 0,\t0" read alike. From '#' on the
// line is a comment. An empty or blank line is kSkip; a line starting with "amax" (with
// `named`: "name"), in any case, after blanks, is kHeader while `headerAllowed`. Anything else
// is kBad with what was found: a word ("expected three integers, found 'abc'"), an empty field
// between commas, a number outside the 32-bit range ("field 3 is outside the signed 32-bit
// range: '3000000000'"), a bad name, or a count ("expected three integers, found 2 numbers").
TBatchLine ReadBatchLine(std::string_view line, bool headerAllowed, bool named = false);

}  // namespace qx917::cli
