// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Any three 32-bit inputs: either a result with the search's properties or one of the three
// arithmetic errors, and always the same outcome as the x87 model.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "calc/pmulpdiv.h"
#include "extended_reference.h"

namespace {

using qx917::test::ReferenceError;

void Require(bool condition) {
  if (!condition) std::abort();
}

void CheckProperties(const qx917::TPMulPDivResult& r) {
  const bool found = r.PBest != -1.0;
  if (!found) {
    Require(r.PMul == 128 && r.PDiv == 0);
    return;
  }
  Require(r.PMul >= 128 && r.PMul <= 255);
  Require(r.PDiv >= 0 && r.PDiv <= 13);
  const double unit = std::ldexp(1.0, -(r.PDiv + 3));
  Require(r.PBest == r.PMul * unit);
  Require(r.PBest <= r.PIdeal && r.PIdeal - r.PBest < unit);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 12) return 0;
  std::int32_t in[3];
  std::memcpy(in, data, sizeof in);

  ReferenceError error = ReferenceError::None;
  qx917::TPMulPDivResult result{};
  try {
    result = qx917::CalcPMulPDiv(in[0], in[1], in[2]);
    CheckProperties(result);
  } catch (const qx917::EOverflow&) {
    error = ReferenceError::Overflow;
  } catch (const qx917::EZeroDivide&) {
    error = ReferenceError::ZeroDivide;
  } catch (const qx917::EInvalidOp&) {
    error = ReferenceError::InvalidOp;
  }

  if (qx917::test::ExtendedReferenceAvailable()) {
    const auto expected = qx917::test::ExtendedReference(in[0], in[1], in[2]);
    Require(error == expected.error);
    if (error == ReferenceError::None) Require(result == expected.result);
  }
  return 0;
}
