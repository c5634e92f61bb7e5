// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// TBitBtn: the command button (without a picture).
#pragma once

#include <windows.h>

#include "ui/win32/control.h"

namespace qx917::win32 {

// A standard push button, a tab stop, neither default nor cancel button. It takes the focus on
// the mouse press and tells its parent of a click by WM_COMMAND BN_CLICKED; its keys are
// ui::ClassifyButtonKey's, which the window applies (TFormMain::PreTranslateMessage).
class TBitBtn : public TControl {
 public:
  void Create(const TControlPlace& place) override;
};

}  // namespace qx917::win32
