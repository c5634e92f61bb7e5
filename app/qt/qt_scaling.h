// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Qt's own device-pixel scaling, which the window does without: it scales its stored layout
// itself from the screen's density.
#pragma once

namespace qx917::app {

// The factor a QT_SCALE_FACTOR of `value` asks for, to be counted into the screen's density
// once Qt's scaling is off: the number when it is finite and positive (read with '.', whatever
// the locale), else 1, as Qt itself ignores any other value. `value` may be nullptr (unset).
double QtScaleFactorSetting(const char* value);

}  // namespace qx917::app
