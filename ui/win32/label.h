// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// TLabel: a caption that is never cut and names the control created right after it.
#pragma once

#include <windows.h>

#include "ui/win32/control.h"

namespace qx917::win32 {

// A left-aligned STATIC at the layout's rectangle, as large as ui::ShownLabelSize makes it for
// its caption. Screen readers name the next control in creation order after it, so it is
// created right before the control it names.
class TLabel : public TControl {
 public:
  void Create(const TControlPlace& place) override;
  void Place(const TControlPlace& place) override;

 private:
  // Widens the label to its caption where the caption needs more than the place.
  void FitCaption(const TControlPlace& place);
};

}  // namespace qx917::win32
