// Exit statuses of qx917, shared by every mode so that scripts can tell the failures apart.
#pragma once

namespace qx917::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitMathError = 1;  // the core refused the inputs (single mode only)
inline constexpr int kExitBadInput = 2;   // bad arguments or a bad --batch line
inline constexpr int kExitIoError = 3;    // standard input or output failed

}  // namespace qx917::cli
