// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Turns the overflow, division-by-zero and invalid-operation traps on for a scope, so that a test
// proves code raises none of them: a raised one kills the process.
#pragma once

#include <cfenv>

#if defined(_WIN32)
#include <float.h>
#endif

namespace qx917::test {

class ScopedFloatingPointTraps {
 public:
  ScopedFloatingPointTraps() {
    std::fegetenv(&saved_);
    std::feclearexcept(FE_ALL_EXCEPT);
#if defined(_WIN32)
    unsigned int current = 0;
    _controlfp_s(&current, 0, 0);
    _controlfp_s(&current,
                 current & ~static_cast<unsigned int>(_EM_OVERFLOW | _EM_ZERODIVIDE | _EM_INVALID),
                 _MCW_EM);
#else
    feenableexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID);
#endif
  }
  ~ScopedFloatingPointTraps() { std::fesetenv(&saved_); }
  ScopedFloatingPointTraps(const ScopedFloatingPointTraps&) = delete;
  ScopedFloatingPointTraps& operator=(const ScopedFloatingPointTraps&) = delete;

  // True when the three traps are really on (the platform honoured the request).
  static bool Enabled() {
#if defined(_WIN32)
    unsigned int current = 0;
    _controlfp_s(&current, 0, 0);
    return (current & (_EM_OVERFLOW | _EM_ZERODIVIDE | _EM_INVALID)) == 0;
#else
    return (fegetexcept() & (FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID)) ==
           (FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID);
#endif
  }

 private:
  std::fenv_t saved_;
};

}  // namespace qx917::test
