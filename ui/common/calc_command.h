// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The body of the "&Calculate" command, free of any toolkit: three values in, four texts out.
#pragma once

#include <cstdint>

#include "calc/result_texts.h"
#include "ui/common/form_fields.h"

namespace qx917::ui {

// CalcPMulPDiv(AMax, Pulsdiv, Rampdiv), then ResultTexts with `decimalSeparator`. Throws the
// search's EMathError, before any text is made.
// CalcResultTexts(1000, 0, 0, U'.') == {"250", "2", "7.8125", "7.8125"}.
TResultTexts CalcResultTexts(std::int32_t AMax, std::int32_t Pulsdiv, std::int32_t Rampdiv,
                             char32_t decimalSeparator);

// BtnCalcClick on a window's fields: reads EditRampdiv, EditPulsdiv and EditAMax, in that
// order, calculates (CalcResultTexts) and sets StaticPMul, StaticPDiv, StaticQIdeal and
// StaticQBest, in that order. The search's EMathError leaves before any field has changed.
void CalcIntoForm(FormFields& form, char32_t decimalSeparator);

}  // namespace qx917::ui
