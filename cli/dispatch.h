// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Command-line dispatch: picks the mode from the arguments and runs it.
#pragma once

#include <span>
#include <string_view>

#include "cli/io.h"

namespace qx917::cli {

// `args` excludes the program name. Returns the exit status (see exit_status.h); every
// diagnostic is one line on `err`, starting "qx917: ".
int RunCli(std::span<const std::string_view> args, ByteSource& in, ByteSink& out, ByteSink& err);

// The --help text.
std::string_view UsageText() noexcept;

}  // namespace qx917::cli
