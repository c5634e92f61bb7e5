// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/win32/bit_btn.h"

namespace qx917::win32 {

void TBitBtn::Create(const TControlPlace& place) {
  CreateControl(place, L"Button", BS_PUSHBUTTON | WS_TABSTOP, 0, place.Spec.Text);
}

}  // namespace qx917::win32
