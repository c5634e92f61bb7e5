// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// A literal, slow model of the search on the x87 extended format, with the arithmetic errors
// read from the floating-point status flags: an independent oracle for the exact checks.
#pragma once

#include <cstdint>
#include <optional>

#include "calc/pmulpdiv.h"

namespace qx917::test {

enum class ReferenceError { None, Overflow, ZeroDivide, InvalidOp };

struct ReferenceOutcome {
  ReferenceError error = ReferenceError::None;
  TPMulPDivResult result{};
};

// True when long double is the 80-bit format the model needs.
bool ExtendedReferenceAvailable();

ReferenceOutcome ExtendedReference(std::int32_t amax, std::int32_t pulsdiv, std::int32_t rampdiv);

}  // namespace qx917::test
