#include "ui/common/calc_command.h"

#include "calc/number_text.h"
#include "calc/pmulpdiv.h"

namespace qx917::ui {

TResultTexts CalcResultTexts(std::int32_t AMax, std::int32_t Pulsdiv, std::int32_t Rampdiv,
                             char32_t decimalSeparator) {
  const TPMulPDivResult result = CalcPMulPDiv(AMax, Pulsdiv, Rampdiv);
  return {IntegerToText(result.PMul), IntegerToText(result.PDiv),
          RealToText(result.PIdeal, decimalSeparator), RealToText(result.PBest, decimalSeparator)};
}

}  // namespace qx917::ui
