// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The system's default beep, behind a seam so that tests can hear it.
#pragma once

#include <functional>

namespace qx917::qt {

using Beep = std::function<void()>;

// QApplication::beep().
Beep SystemBeep();

}  // namespace qx917::qt
