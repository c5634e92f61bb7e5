// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The four results as the texts people read: one per field, and as the labelled lines that the
// command-line tool prints and the window copies.
#pragma once

#include <string>
#include <string_view>

#include "calc/pmulpdiv.h"

namespace qx917 {

// The four result texts (UTF-8), in the order the window's command writes them.
struct TResultTexts {
  std::string PMul;
  std::string PDiv;
  std::string PIdeal;
  std::string PBest;

  friend bool operator==(const TResultTexts&, const TResultTexts&) = default;
};

// IntegerToText of PMul and PDiv, RealToText of PIdeal and PBest with `decimalSeparator`.
// ResultTexts({250, 2, 7.8125, 7.8125}, U',') == {"250", "2", "7,8125", "7,8125"}.
TResultTexts ResultTexts(const TPMulPDivResult& result, char32_t decimalSeparator);

// The four texts as labelled lines, each ended by `lineBreak`, the texts taken as they are:
// ResultReport({"250", "2", "7.8125", "7.8125"}) ==
// "PMul: 250\nPDiv: 2\nPIdeal: 7.8125\nPBest: 7.8125\n".
std::string ResultReport(const TResultTexts& texts, std::string_view lineBreak = "\n");

}  // namespace qx917
