// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// What the window program does with its command line. The window itself takes no arguments;
// --help (or -h) and --version print their text and end the program instead of opening it, as
// any program does for them. Every other argument is ignored, as it always was.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace qx917::ui {

enum class TCommandLineRequest { kOpenWindow, kShowHelp, kShowVersion };

// The request of the arguments after the program's name: kShowHelp when one of them is --help
// or -h, else kShowVersion when one is --version, else kOpenWindow.
// CommandLineRequest({"--version"}) == kShowVersion; CommandLineRequest({"--version", "-h"}) ==
// kShowHelp; CommandLineRequest({"-version"}) == kOpenWindow.
TCommandLineRequest CommandLineRequest(std::span<const std::string_view> arguments) noexcept;

// The text the program prints for kShowHelp or kShowVersion (UTF-8, "\n" after every line);
// kOpenWindow has none (""). The version text is "qx917calc VERSION\nDESCRIPTION\n", like
// `qx917 --version`.
std::string CommandLineText(TCommandLineRequest request);

}  // namespace qx917::ui
