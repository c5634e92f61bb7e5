// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/common/floating_point.h"

#include <cfenv>

namespace qx917::ui {

void ResetFloatingPointEnvironment() noexcept { std::fesetenv(FE_DFL_ENV); }

}  // namespace qx917::ui
