// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/common/calc_command.h"

#include "calc/pmulpdiv.h"

namespace qx917::ui {

TResultTexts CalcResultTexts(std::int32_t AMax, std::int32_t Pulsdiv, std::int32_t Rampdiv,
                             char32_t decimalSeparator) {
  return ResultTexts(CalcPMulPDiv(AMax, Pulsdiv, Rampdiv), decimalSeparator);
}

}  // namespace qx917::ui
