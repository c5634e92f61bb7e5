// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Exit statuses of qx917, shared by every mode so that scripts can tell the failures apart.
#pragma once

namespace qx917::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitMathError = 1;  // the core refused the inputs (one input, --explain)
// Bad arguments or a bad --batch line: the command or its input is wrong.
inline constexpr int kExitBadInput = 2;
inline constexpr int kExitIoError = 3;  // standard input or output failed
// --strict only: the input has no pair (in --batch: some line had none, all were in the fields).
inline constexpr int kExitNoPair = 4;
// An input outside its register field, where it cannot be used: with --strict, and always for
// C output (in --batch: some line was).
inline constexpr int kExitOutsideField = 5;

}  // namespace qx917::cli
