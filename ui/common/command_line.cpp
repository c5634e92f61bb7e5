// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/common/command_line.h"

#include <algorithm>

#include <qx917/build_info.h>

namespace qx917::ui {
namespace {

// Turns the program's arguments into one request and that request into the text to print.
// CommandLineRequest classifies through AnyOf, and CommandLineText then selects the help text, the
// version text or an empty string.
constexpr std::string_view kHelp =
    "Usage: qx917calc [--help | -h | --version]\n"
    "\n"
    "Opens the QX917 PMul/PDiv calculator: AMax, Pulsdiv and Rampdiv go into three\n"
    "fields, Calculate (Alt+C) shows PMul, PDiv, PIdeal and PBest. The window takes\n"
    "no arguments; any other argument is ignored.\n"
    "\n"
    "  --help, -h  shows this text.\n"
    "  --version   shows the version.\n"
    "\n"
    "For scripts and firmware builds there is the command-line tool qx917\n"
    "(qx917 --help).\n";

// An argument must equal an option exactly, case included; with no arguments the result is false.
bool AnyOf(std::span<const std::string_view> arguments,
           std::initializer_list<std::string_view> options) noexcept {
  // Iterator algorithms: the web build's libc++ has no std::ranges algorithms yet.
  return std::any_of(arguments.begin(), arguments.end(), [&](std::string_view argument) {
    return std::find(options.begin(), options.end(), argument) != options.end();
  });
}

}  // namespace

TCommandLineRequest CommandLineRequest(std::span<const std::string_view> arguments) noexcept {
  // Help is looked for in all the arguments before version is, so it wins whatever their order.
  if (AnyOf(arguments, {"--help", "-h"})) return TCommandLineRequest::kShowHelp;
  if (AnyOf(arguments, {"--version"})) return TCommandLineRequest::kShowVersion;
  return TCommandLineRequest::kOpenWindow;
}

std::string CommandLineText(TCommandLineRequest request) {
  switch (request) {
    case TCommandLineRequest::kShowHelp:
      return std::string(kHelp);
    case TCommandLineRequest::kShowVersion:
      // Starting from a std::string makes each + a string concatenation.
      return std::string("qx917calc ") + build_info::kVersion + "\n" + build_info::kDescription +
             "\n";
    case TCommandLineRequest::kOpenWindow:
      break;
  }
  // Also covers a value outside the enumerators, so every path returns a string.
  return {};
}

}  // namespace qx917::ui
