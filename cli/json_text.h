// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The pieces of JSON that qx917 writes: numbers that read back exactly, and strings
// (json_writer.h places them; the sweep's hot path appends them itself).
#pragma once

#include <string>
#include <string_view>

namespace qx917::cli {

// The shortest decimal that reads back as the same double (std::to_chars), e.g. "7.8125",
// "9.5367431640625e-07", "-1"; "-0.0" for negative zero, so that the sign survives a reader
// that takes "-0" for the integer 0. NaN and infinities, which JSON cannot hold, give "null".
void AppendJsonNumber(std::string& out, double value);

// `text` (UTF-8) in double quotes, with '"', '\' and control characters escaped.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace qx917::cli
