// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Our components' accessibility interfaces, as Qt's accessibility bridges look them up.
#pragma once

namespace qx917::qt {

// Registers the factory for TSpinEdit, TStaticText and TFormMain once per process; every
// constructor of these fields calls it, so any window that holds one is covered.
void InstallAccessibleFactory();

}  // namespace qx917::qt
