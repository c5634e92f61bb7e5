// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "extended_reference.h"

// The flags are read right after the operations that raise them; volatile keeps each
// operation where it stands.

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace qx917::test {

bool ExtendedReferenceAvailable() { return std::numeric_limits<long double>::digits == 64; }

namespace {

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
// The x87 status word and MXCSR read and cleared directly, the registers <cfenv> reads: MinGW's
// fetestexcept and feclearexcept cost microseconds each under Wine, most of a sweep's time there.
// The exception bits sit at the same places in both registers and in FE_*.
std::uint32_t StatusFlags() {
  std::uint16_t x87 = 0;
  std::uint32_t sse = 0;
  __asm__ volatile("fnstsw %0" : "=m"(x87)::"memory");
  __asm__ volatile("stmxcsr %0" : "=m"(sse)::"memory");
  return (x87 | sse) & FE_ALL_EXCEPT;
}

void ClearStatusFlags() {
  std::uint32_t sse = 0;
  __asm__ volatile("fnclex\n\tstmxcsr %0" : "=m"(sse)::"memory");
  sse &= ~static_cast<std::uint32_t>(FE_ALL_EXCEPT);
  __asm__ volatile("ldmxcsr %0" ::"m"(sse) : "memory");
}
#else
std::uint32_t StatusFlags() { return static_cast<std::uint32_t>(std::fetestexcept(FE_ALL_EXCEPT)); }

void ClearStatusFlags() { std::feclearexcept(FE_ALL_EXCEPT); }
#endif

bool Raised(int flag) { return (StatusFlags() & static_cast<std::uint32_t>(flag)) != 0; }

}  // namespace

ReferenceOutcome ExtendedReference(std::int32_t amax, std::int32_t pulsdiv, std::int32_t rampdiv) {
  ReferenceOutcome out;
  ClearStatusFlags();

  const auto n = static_cast<std::int32_t>(static_cast<std::uint32_t>(rampdiv) -
                                           static_cast<std::uint32_t>(pulsdiv));
  volatile float exponentAsFloat = static_cast<float>(n);
  const float f = exponentAsFloat;

  volatile long double power = 1.0L;
  if (static_cast<double>(std::fabs(f)) <= 2147483647.0) {
    auto bits = static_cast<std::uint64_t>(std::fabs(static_cast<double>(f)));
    volatile long double base = 2.0L;
    while (bits != 0) {
      if ((bits & 1u) != 0) power = power * base;
      bits >>= 1;
      if (bits != 0) base = base * base;
    }
    if (Raised(FE_OVERFLOW)) return {ReferenceError::Overflow, {}};
    if (f < 0) power = 1.0L / power;
  } else {
    volatile long double lnTwo = 0.693147180559945309417232121458176568L;
    power = std::exp(static_cast<long double>(f) * lnTwo);
    // MinGW-w64's expl returns infinity without raising the flag.
    if (Raised(FE_OVERFLOW) || std::isinf(power)) return {ReferenceError::Overflow, {}};
  }

  volatile long double scale = power * 128.0L;
  if (Raised(FE_OVERFLOW)) return {ReferenceError::Overflow, {}};

  volatile long double quotient = static_cast<long double>(amax) / scale;
  if (Raised(FE_DIVBYZERO)) return {ReferenceError::ZeroDivide, {}};
  if (Raised(FE_INVALID)) return {ReferenceError::InvalidOp, {}};
  volatile double pideal = static_cast<double>(quotient);
  if (Raised(FE_OVERFLOW)) return {ReferenceError::Overflow, {}};

  out.result = {128, 0, pideal, -1.0};
  for (int i = 0; i <= 13; ++i) {
    volatile long double x = std::ldexp(static_cast<long double>(pideal), i + 3);
    // The hardware conversion raises invalid out of the 64-bit range.
    if (x >= 0x1p63L || x < -0x1p63L) return {ReferenceError::InvalidOp, {}};
    const auto m = static_cast<std::int64_t>(x);
    if (m >= 128 && m <= 255) {
      volatile long double best = static_cast<long double>(m) / std::ldexp(1.0L, i + 3);
      out.result.PMul = static_cast<std::int32_t>(m);
      out.result.PDiv = i;
      out.result.PBest = static_cast<double>(best);
    }
  }
  return out;
}

}  // namespace qx917::test
