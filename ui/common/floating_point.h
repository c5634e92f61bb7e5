// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The floating-point environment every front end runs with (see calc/FLOATING_POINT.md).
#pragma once

namespace qx917::ui {

// Restores the platform's default environment: round to nearest, every exception masked, flags
// clear. Entry points call it at start-up, so that no inherited control word can make a library
// trap; the core needs nothing more, as it detects its errors itself.
void ResetFloatingPointEnvironment() noexcept;

}  // namespace qx917::ui
