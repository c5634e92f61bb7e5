// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "calc/result_texts.h"

namespace qx917 {

// A result without a pair gets no special text: its marker values come out as "128", "0" and "-1"
// beside PIdeal.
TResultTexts ResultTexts(const TPMulPDivResult& result, char32_t decimalSeparator) {
  // Filled by position: all four members are strings, so a swapped order would still compile.
  return {IntegerToText(result.PMul), IntegerToText(result.PDiv),
          RealToText(result.PIdeal, decimalSeparator), RealToText(result.PBest, decimalSeparator)};
}

std::string ResultReport(const TResultTexts& texts, std::string_view lineBreak) {
  std::string report;
  // An empty text still yields its label and line break.
  const auto line = [&](std::string_view label, const std::string& text) {
    report += label;
    report += ": ";
    report += text;
    report += lineBreak;
  };
  line("PMul", texts.PMul);
  line("PDiv", texts.PDiv);
  line("PIdeal", texts.PIdeal);
  line("PBest", texts.PBest);
  return report;
}

}  // namespace qx917
