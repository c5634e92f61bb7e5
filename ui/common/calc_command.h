// The body of the "&Calculate" command, free of any toolkit: three values in, four texts out.
#pragma once

#include <cstdint>
#include <string>

namespace qx917::ui {

// The four result texts in the order the command writes them (UTF-8).
struct TResultTexts {
  std::string PMul;
  std::string PDiv;
  std::string PIdeal;
  std::string PBest;
};

// CalcPMulPDiv(AMax, Pulsdiv, Rampdiv), then IntegerToText of PMul and PDiv and RealToText of
// PIdeal and PBest with `decimalSeparator`. Throws the search's EMathError, before any text is
// made. CalcResultTexts(1000, 0, 0, U'.') == {"250", "2", "7.8125", "7.8125"}.
TResultTexts CalcResultTexts(std::int32_t AMax, std::int32_t Pulsdiv, std::int32_t Rampdiv,
                             char32_t decimalSeparator);

}  // namespace qx917::ui
