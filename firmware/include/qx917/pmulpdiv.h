/* SPDX-FileCopyrightText: 2026 QX917 Tools
 * SPDX-License-Identifier: MIT-0 */
/* qx917/pmulpdiv.h - the PMul/PDiv search of the QX917 chip, for firmware.
 *
 * One C99 header, usable from C++ too. Integer arithmetic only: no float or double, no
 * division or modulo, nothing from the C library but <stdint.h>; the one function is
 * `static inline`, keeps no state, allocates nothing and may run in an interrupt handler.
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
 *   Cost: a range check and at most 7 shift steps.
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
 * USING IT
 *
 *   Copy this file, or install qx917calc and in CMake write
 *       find_package(qx917 REQUIRED)
 *       target_link_libraries(my_firmware PRIVATE qx917::pmulpdiv)
 */
#ifndef QX917_PMULPDIV_H
#define QX917_PMULPDIV_H

#include <stdint.h>

typedef enum qx917_status {
  QX917_PAIR = 0,        /* a pair was found */
  QX917_NO_PAIR = 1,     /* the inputs are in range, but no pair stands for PIdeal */
  QX917_OUT_OF_RANGE = 2 /* AMax, Pulsdiv or Rampdiv lies outside its register field */
} qx917_status;

typedef struct qx917_pmulpdiv {
  qx917_status status;
  int32_t pmul;           /* 128..255 with a pair, else 128 */
  int32_t pdiv;           /* 0..13 with a pair, else 0 */
  int32_t pbest_num;      /* PBest = pbest_num / 2^pbest_log2_den, exactly: */
  int32_t pbest_log2_den; /* pmul / 2^(pdiv + 3) with a pair, else -1 / 2^0 */
} qx917_pmulpdiv;

static inline qx917_pmulpdiv qx917_calc_pmulpdiv(int32_t amax, int32_t pulsdiv, int32_t rampdiv) {
  qx917_pmulpdiv result;
  int32_t pmul;
  int32_t pdiv;

  result.status = QX917_NO_PAIR;
  result.pmul = 128;
  result.pdiv = 0;
  result.pbest_num = -1;
  result.pbest_log2_den = 0;
  if (amax < 0 || amax > 2047 || pulsdiv < 0 || pulsdiv > 13 || rampdiv < 0 || rampdiv > 13) {
    result.status = QX917_OUT_OF_RANGE;
    return result;
  }
  if (amax == 0) return result;
  /* PIdeal = AMax * 2^(Pulsdiv - Rampdiv - 7). An AMax already in 128..255 is PMul itself, at
   * PDiv = Rampdiv - Pulsdiv + 4; each halving or doubling that brings AMax there moves PDiv by
   * one the other way, so PMul is the top eight bits of AMax (truncated, as the pair must). */
  pmul = amax;
  pdiv = rampdiv - pulsdiv + 4;
  while (pmul > 255) {
    pmul >>= 1;
    --pdiv;
  }
  while (pmul < 128) {
    pmul <<= 1;
    ++pdiv;
  }
  if (pdiv < 0 || pdiv > 13) return result;
  result.status = QX917_PAIR;
  result.pmul = pmul;
  result.pdiv = pdiv;
  result.pbest_num = pmul;
  result.pbest_log2_den = pdiv + 3;
  return result;
}

#endif /* QX917_PMULPDIV_H */
