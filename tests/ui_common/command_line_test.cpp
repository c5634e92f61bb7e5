// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Which arguments make the window program print instead of opening its window.
#include "ui/common/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace qx917::ui {
namespace {

struct RequestCase {
  std::vector<std::string_view> arguments;
  TCommandLineRequest expected;
};

TEST(CommandLineRequest, HelpBeforeVersionBeforeWindow) {
  using enum TCommandLineRequest;
  const RequestCase cases[] = {
      {{}, kOpenWindow},
      {{"--version"}, kShowVersion},
      {{"--help"}, kShowHelp},
      {{"-h"}, kShowHelp},
      // Anywhere among the arguments, and help wins over the version.
      {{"file.txt", "--version"}, kShowVersion},
      {{"--version", "--help"}, kShowHelp},
      {{"-h", "--version"}, kShowHelp},
      // Everything else is ignored, as the window always ignored its arguments; no prefixes,
      // abbreviations or other spellings.
      {{"-platform", "offscreen"}, kOpenWindow},
      {{"-version"}, kOpenWindow},
      {{"--versions"}, kOpenWindow},
      {{"--Version"}, kOpenWindow},
      {{"--ver"}, kOpenWindow},
      {{"--help=all"}, kOpenWindow},
      {{"-H"}, kOpenWindow},
      {{""}, kOpenWindow},
  };
  for (const RequestCase& c : cases) {
    std::string shown;
    for (const std::string_view argument : c.arguments) shown += " '" + std::string(argument) + "'";
    EXPECT_EQ(CommandLineRequest(c.arguments), c.expected) << "arguments:" << shown;
  }
}

}  // namespace
}  // namespace qx917::ui
