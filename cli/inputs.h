// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The three inputs of one computation, as read from the command line or a --batch line.
#pragma once

#include <cstdint>

namespace qx917::cli {

struct TInputs {
  std::int32_t AMax;
  std::int32_t Pulsdiv;
  std::int32_t Rampdiv;
};

}  // namespace qx917::cli
