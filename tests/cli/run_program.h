// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Runs a program to completion with given arguments and standard input, capturing its output.
#pragma once

#include <string>
#include <vector>

namespace qx917::test {

struct ProgramRun {
  bool exited = false;  // false when it died from a signal (a crash, for our purposes)
  int status = -1;      // the exit status when `exited`
  int signal = 0;       // the signal when it did not exit (Windows: the exception's NTSTATUS)
  std::string out;
  std::string err;
};

// Feeds `input` on standard input while draining standard output and error, so neither side
// can block the other. Arguments are passed as they are, with no shell in between.
ProgramRun RunProgram(const std::string& path, const std::vector<std::string>& args,
                      const std::string& input = "");

}  // namespace qx917::test
