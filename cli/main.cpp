// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// qx917: the command-line front end; everything but the wiring lives in qx917::cli_lib.
#include <unistd.h>

#include <string_view>
#include <vector>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "cli/console_sink.h"
#include "cli/dispatch.h"
#include "cli/io.h"

int main(int argc, char* argv[]) {
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
#ifdef _WIN32
  // The same bytes on every system: "\n" line ends (the batch reader takes CRLF input anyway)
  // and CSV files that compare equal.
  for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) _setmode(fd, _O_BINARY);
#endif
  qx917::cli::FdSource in(STDIN_FILENO);
  // A console is written in UTF-16, a pipe or file gets these bytes (see console_sink.h).
  const auto out = qx917::cli::OpenStandardSink(STDOUT_FILENO);
  const auto err = qx917::cli::OpenStandardSink(STDERR_FILENO);
  return qx917::cli::RunCli(args, in, *out, *err);
}
