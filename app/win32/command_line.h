// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The Windows program's command line: its arguments, and where the text of --help and
// --version goes. qx917calc.exe is a GUI program, which Windows starts without a console of its
// own (and cmd.exe does not wait for).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qx917::win32 {

// The arguments after the program's name, in UTF-8, split as the C run-time splits them
// (CommandLineToArgvW).
std::vector<std::string> CommandLineArguments();

// Shows `utf8` ("\n" line ends) where its user looks for it: in the file or pipe standard output
// was redirected to (UTF-8, as written); else in the console of the process that started the
// program (cmd.exe, PowerShell), as UTF-16 text; else, started from Explorer or a shortcut, in a
// message box titled like the program. Returns false when the text could not be shown.
bool ShowCommandLineText(std::string_view utf8);

}  // namespace qx917::win32
