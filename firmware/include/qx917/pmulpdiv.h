/* SPDX-FileCopyrightText: 2026 QX917 Tools
 * SPDX-License-Identifier: MIT-0 */
/* qx917/pmulpdiv.h - the PMul/PDiv search of the QX917 chip, for firmware.
 *
 * One header for C99 or later, or C++11 or later; nothing from the C library but <stdint.h>.
 * Integer arithmetic only: no float or double, no division or modulo, no operation whose
 * result depends on the width of `int` (it runs where `int` has 16 bits, as on 8-bit AVR). The
 * functions are `static inline`, keep no state, allocate nothing and may run in an interrupt
 * handler.
 *
 * WHAT IT COMPUTES
 *
 *   From the chip's AMax (0..2047), Pulsdiv (0..13) and Rampdiv (0..13) the ideal ratio is
 *
 *       PIdeal = AMax / (128 * 2^(Rampdiv - Pulsdiv))
 *
 *   and the register pair PMul (128..255), PDiv (0..13) stands for it as
 *
 *       PBest = PMul / 2^(PDiv + 3),
 *
 *   the largest such value that does not exceed PIdeal (the pair truncates). A pair exists
 *   exactly when 1/512 <= PIdeal < 32.
 *
 * CONTRACT
 *
 *   qx917_pmulpdiv qx917_calc_pmulpdiv(int32_t amax, int32_t pulsdiv, int32_t rampdiv);
 *
 *   For every input in the ranges above it gives the same PMul, PDiv and pair / no pair as
 *   the qx917calc desktop program and `qx917` command-line tool, and their PBest as the exact
 *   fraction pbest_num / 2^pbest_log2_den:
 *
 *     status              pmul      pdiv   pbest_num  pbest_log2_den
 *     QX917_PAIR          128..255  0..13  pmul       pdiv + 3
 *     QX917_NO_PAIR       128       0      -1         0     (AMax 0, PIdeal < 1/512 or >= 32;
 *                                                             the desktop's "PBest -1")
 *     QX917_OUT_OF_RANGE  128       0      -1         0     (see below)
 *
 *   Any input outside its range gives QX917_OUT_OF_RANGE. These are the widths of the chip's
 *   register fields, so firmware never writes such values; the desktop program accepts any
 *   32-bit values and answers them with floating-point rules (and errors) that say nothing
 *   about a register, so they are refused here rather than imitated.
 *
 *   The status is one byte (qx917_status is uint8_t) with every compiler, so the struct's
 *   layout does not depend on how a compiler sizes an enum.
 *
 *   int32_t qx917_pbest_q16_16(qx917_pmulpdiv result);
 *
 *   PBest in Q16.16 fixed point (PBest * 65536), exactly: pbest_num << (16 - pbest_log2_den).
 *   No bit is lost, since every PBest is a multiple of 2^-16 (pbest_log2_den <= 16) and below
 *   32. A pair gives 4096..2088960 (PBest 250 / 2^5 = 7.8125 gives 512000), no pair and an
 *   input out of range give -65536 (PBest -1).
 *
 *   Cost: a range check and at most 7 shift steps.
 *
 * MACROS
 *
 *   QX917_PMULPDIV_VERSION_MAJOR, _MINOR, _PATCH   the qx917calc release this header belongs to
 *   QX917_PMULPDIV_VERSION_STRING                  the same as "MAJOR.MINOR.PATCH"
 *   QX917_PMULPDIV_AMAX_MIN, _MAX (0, 2047), QX917_PMULPDIV_PULSDIV_MIN, _MAX (0, 13),
 *   QX917_PMULPDIV_RAMPDIV_MIN, _MAX (0, 13)       the input ranges (the register fields)
 *   QX917_PMULPDIV_PMUL_MIN, _MAX (128, 255),
 *   QX917_PMULPDIV_PDIV_MIN, _MAX (0, 13)          the ranges of a pair
 *
 * EXAMPLE
 *
 *   #include <qx917/pmulpdiv.h>
 *
 *   qx917_pmulpdiv r = qx917_calc_pmulpdiv(1001, 0, 0);
 *   if (r.status == QX917_PAIR) {
 *     write_pmul_register(r.pmul);   // 250
 *     write_pdiv_register(r.pdiv);   // 2: PBest = 250 / 2^5 = 7.8125 <= PIdeal = 7.8203125
 *   }
 *
 *   A caller that wants PBest as a double forms ldexp(r.pbest_num, -r.pbest_log2_den).
 *
 * MISRA C:2012
 *
 *   `cppcheck --addon=misra` reports no violation for this header in a program that uses it,
 *   for 8-bit AVR and for 32- and 64-bit platforms. Shifts are on unsigned values and every
 *   function has a single exit. The one finding to expect is advisory rule 2.5 (unused macro)
 *   for each macro above that a program leaves unused: they are offered, not required.
 *
 * USING IT
 *
 *   Copy this file, or install qx917calc and in CMake write
 *       find_package(qx917 REQUIRED)
 *       target_link_libraries(my_firmware PRIVATE qx917::pmulpdiv)
 */
#ifndef QX917_PMULPDIV_H
#define QX917_PMULPDIV_H

#include <stdint.h>

#define QX917_PMULPDIV_VERSION_MAJOR 1
#define QX917_PMULPDIV_VERSION_MINOR 0
#define QX917_PMULPDIV_VERSION_PATCH 0
#define QX917_PMULPDIV_VERSION_STRING "1.0.0"

#define QX917_PMULPDIV_AMAX_MIN 0
#define QX917_PMULPDIV_AMAX_MAX 2047
#define QX917_PMULPDIV_PULSDIV_MIN 0
#define QX917_PMULPDIV_PULSDIV_MAX 13
#define QX917_PMULPDIV_RAMPDIV_MIN 0
#define QX917_PMULPDIV_RAMPDIV_MAX 13
#define QX917_PMULPDIV_PMUL_MIN 128
#define QX917_PMULPDIV_PMUL_MAX 255
#define QX917_PMULPDIV_PDIV_MIN 0
#define QX917_PMULPDIV_PDIV_MAX 13

typedef uint8_t qx917_status;
#define QX917_PAIR 0u         /* a pair was found */
#define QX917_NO_PAIR 1u      /* the inputs are in range, but no pair stands for PIdeal */
#define QX917_OUT_OF_RANGE 2u /* AMax, Pulsdiv or Rampdiv lies outside its register field */

typedef struct qx917_pmulpdiv {
  qx917_status status;    /* QX917_PAIR, QX917_NO_PAIR or QX917_OUT_OF_RANGE */
  int32_t pmul;           /* 128..255 with a pair, else 128 */
  int32_t pdiv;           /* 0..13 with a pair, else 0 */
  int32_t pbest_num;      /* PBest = pbest_num / 2^pbest_log2_den, exactly: */
  int32_t pbest_log2_den; /* pmul / 2^(pdiv + 3) with a pair, else -1 / 2^0 */
} qx917_pmulpdiv;

/* The two conversions between the signed fields and the unsigned values that are shifted; only
 * ever given values in 0..2088960, which both types hold. */
static inline uint32_t qx917_pmulpdiv_unsigned(int32_t value) {
#ifdef __cplusplus
  return static_cast<uint32_t>(value);
#else
  return (uint32_t)value;
#endif
}

static inline int32_t qx917_pmulpdiv_signed(uint32_t value) {
#ifdef __cplusplus
  return static_cast<int32_t>(value);
#else
  return (int32_t)value;
#endif
}

static inline qx917_pmulpdiv qx917_calc_pmulpdiv(int32_t amax, int32_t pulsdiv, int32_t rampdiv) {
  qx917_pmulpdiv result;
  uint32_t pmul;
  int32_t pdiv;

  result.status = QX917_NO_PAIR;
  result.pmul = 128;
  result.pdiv = 0;
  result.pbest_num = -1;
  result.pbest_log2_den = 0;
  if ((amax < QX917_PMULPDIV_AMAX_MIN) || (amax > QX917_PMULPDIV_AMAX_MAX) ||
      (pulsdiv < QX917_PMULPDIV_PULSDIV_MIN) || (pulsdiv > QX917_PMULPDIV_PULSDIV_MAX) ||
      (rampdiv < QX917_PMULPDIV_RAMPDIV_MIN) || (rampdiv > QX917_PMULPDIV_RAMPDIV_MAX)) {
    result.status = QX917_OUT_OF_RANGE;
  } else if (amax != 0) {
    /* PIdeal = AMax * 2^(Pulsdiv - Rampdiv - 7). An AMax already in 128..255 is PMul itself,
     * at PDiv = Rampdiv - Pulsdiv + 4; each halving or doubling that brings AMax there moves
     * PDiv by one the other way, so PMul is the top eight bits of AMax (truncated, as the pair
     * must be). */
    pmul = qx917_pmulpdiv_unsigned(amax);
    pdiv = (rampdiv - pulsdiv) + 4;
    while (pmul > 255u) {
      pmul >>= 1u;
      --pdiv;
    }
    while (pmul < 128u) {
      pmul <<= 1u;
      ++pdiv;
    }
    if ((pdiv >= QX917_PMULPDIV_PDIV_MIN) && (pdiv <= QX917_PMULPDIV_PDIV_MAX)) {
      result.status = QX917_PAIR;
      result.pmul = qx917_pmulpdiv_signed(pmul);
      result.pdiv = pdiv;
      result.pbest_num = result.pmul;
      result.pbest_log2_den = pdiv + 3;
    }
  } else {
    /* AMax 0: PIdeal 0, no pair. */
  }
  return result;
}

static inline int32_t qx917_pbest_q16_16(qx917_pmulpdiv result) {
  int32_t q16_16 = -65536;
  if (result.status == QX917_PAIR) {
    q16_16 = qx917_pmulpdiv_signed(qx917_pmulpdiv_unsigned(result.pbest_num)
                                   << qx917_pmulpdiv_unsigned(16 - result.pbest_log2_den));
  }
  return q16_16;
}

#endif /* QX917_PMULPDIV_H */
