// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/common/calc_command.h"

#include "calc/pmulpdiv.h"

namespace qx917::ui {

// Runs the calculation and formats its result; CalcIntoForm wraps that for a form by reading the
// three inputs first and writing the four texts afterwards.
TResultTexts CalcResultTexts(std::int32_t AMax, std::int32_t Pulsdiv, std::int32_t Rampdiv,
                             char32_t decimalSeparator) {
  return ResultTexts(CalcPMulPDiv(AMax, Pulsdiv, Rampdiv), decimalSeparator);
}

void CalcIntoForm(FormFields& form, char32_t decimalSeparator) {
  using enum FormMainComponent;
  const std::int32_t Rampdiv = form.Value(EditRampdiv);
  const std::int32_t Pulsdiv = form.Value(EditPulsdiv);
  const std::int32_t AMax = form.Value(EditAMax);
  // All four texts exist before the first SetText, so an exception here leaves the previous
  // results in the form.
  const TResultTexts texts = CalcResultTexts(AMax, Pulsdiv, Rampdiv, decimalSeparator);
  form.SetText(StaticPMul, texts.PMul);
  form.SetText(StaticPDiv, texts.PDiv);
  form.SetText(StaticQIdeal, texts.PIdeal);
  form.SetText(StaticQBest, texts.PBest);
}

}  // namespace qx917::ui
