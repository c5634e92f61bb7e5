/* SPDX-FileCopyrightText: 2026 QX917 Tools
 * SPDX-License-Identifier: MIT */
/* Runs qx917/pmulpdiv.h over every in-range input and prints the CRC-32 of the results, which
 * must equal the one the desktop's calculation core gives; then checks that inputs just outside
 * the register fields are refused. Exit status 0 when every check held.
 * Built for an emulated Cortex-M3 (with startup.c and lm3s6965.ld), for a simulated ATmega
 * (with avr_console.c) and for the desktop, as C and as C++. */
#include <stdint.h>
#include <stdio.h>

#include "qx917/pmulpdiv.h"
#include "sweep_crc.h"

/* num / 2^log2_den as the two halves of an IEEE 754 double, by integer arithmetic alone.
 * Needs 0 < |num| < 2^21, so that the significand fits the high half. */
static void DoubleHalves(int32_t num, int32_t log2_den, uint32_t *high, uint32_t *low) {
  const uint32_t sign = num < 0 ? 0x80000000u : 0u;
  const uint32_t magnitude = QX917_SWEEP_U32(num < 0 ? -num : num);
  int32_t top = 0; /* position of the highest set bit */
  while ((magnitude >> top) > 1u) ++top;
  *high = sign | QX917_SWEEP_U32(1023 + top - log2_den) << 20 |
          (magnitude - (QX917_SWEEP_U32(1) << top)) << (20 - top);
  *low = 0u;
}

/* Each field just outside its range, at both ends and at the 32-bit extremes, beside fields
 * that are in range. */
static const int32_t kOutOfRange[][3] = {
    {-1, 0, 0},
    {2048, 0, 0},
    {INT32_MIN, 0, 0},
    {INT32_MAX, 0, 0},
    {0, -1, 0},
    {0, 14, 0},
    {0, INT32_MIN, 0},
    {0, INT32_MAX, 0},
    {0, 0, -1},
    {0, 0, 14},
    {0, 0, INT32_MIN},
    {0, 0, INT32_MAX},
    {1000, 0, 14},
    {1000, 14, 0},
    {2048, 13, 13},
    {-1, 13, 13},
    {INT32_MIN, INT32_MIN, INT32_MIN},
    {INT32_MAX, INT32_MAX, INT32_MAX},
    {1000, INT32_MAX, INT32_MIN},
    {1000, INT32_MIN, INT32_MAX},
};

int main(void) {
  qx917_sweep sweep;
  int32_t amax, pulsdiv, rampdiv;
  unsigned refused = 0, failures = 0, k;

  qx917_sweep_start(&sweep);
  for (amax = 0; amax <= QX917_SWEEP_AMAX_MAX; ++amax) {
    for (pulsdiv = 0; pulsdiv <= QX917_SWEEP_DIV_MAX; ++pulsdiv) {
      for (rampdiv = 0; rampdiv <= QX917_SWEEP_DIV_MAX; ++rampdiv) {
        const qx917_pmulpdiv r = qx917_calc_pmulpdiv(amax, pulsdiv, rampdiv);
        uint32_t high, low;
        DoubleHalves(r.pbest_num, r.pbest_log2_den, &high, &low);
        qx917_sweep_add(&sweep, r.pmul, r.pdiv, r.status == QX917_PAIR, high, low,
                        qx917_pbest_q16_16(r));
        if (r.status == QX917_OUT_OF_RANGE) {
          printf("%" PRId32 " %" PRId32 " %" PRId32 ": refused, but in range\n", amax, pulsdiv,
                 rampdiv);
          ++failures;
        }
      }
    }
  }
  qx917_sweep_print(&sweep);

  for (k = 0; k < sizeof kOutOfRange / sizeof kOutOfRange[0]; ++k) {
    const int32_t *in = kOutOfRange[k];
    const qx917_pmulpdiv r = qx917_calc_pmulpdiv(in[0], in[1], in[2]);
    if (r.status == QX917_OUT_OF_RANGE && r.pmul == 128 && r.pdiv == 0 && r.pbest_num == -1 &&
        r.pbest_log2_den == 0) {
      ++refused;
    } else {
      printf("%" PRId32 " %" PRId32 " %" PRId32 ": status %d, PMul %" PRId32 ", PDiv %" PRId32
             ", not refused\n",
             in[0], in[1], in[2], r.status, r.pmul, r.pdiv);
      ++failures;
    }
  }
  printf("out of range: %u of %u refused\n", refused, k);
  /* For a simulator that cannot pass on the exit status. */
  if (failures == 0) {
    printf("checks: passed\n");
  } else {
    printf("checks: %u failed\n", failures);
  }
  return failures == 0 ? 0 : 1;
}
