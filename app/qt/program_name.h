// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The file name the program was started under, for its title.
#pragma once

#include <string>

namespace qx917::app {

// argv[0] without its directory, decoded from the local 8-bit encoding; "qx917calc" when
// argv[0] is missing or empty.
std::u16string ExecutableFileName(const char* argv0);

}  // namespace qx917::app
