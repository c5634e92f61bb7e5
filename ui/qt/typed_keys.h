// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Which characters a key press types into an edit field, the way Windows
// delivers them: only printable text and the control characters of Backspace, Enter,
// Escape and Ctrl+letter count; navigation keys, Delete and Alt combinations type nothing.
#pragma once

#include <string>

class QKeyEvent;

namespace qx917::qt {

// The characters that `event` types, in order; empty when it types none.
// Enter gives U"\r", Ctrl+V gives U"\x16", Delete and the arrow keys give U"".
std::u32string TypedCharacters(const QKeyEvent& event);

}  // namespace qx917::qt
