// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
/* A sweep over every in-range input, serialised and summed up in a CRC-32. The device program
 * feeds it the results of qx917/pmulpdiv.h, the desktop reference those of the calculation core;
 * equal CRCs mean equal results. C99 and C++. */
#ifndef QX917_SWEEP_CRC_H
#define QX917_SWEEP_CRC_H

#include <inttypes.h>
#include <stdio.h>

#ifdef __cplusplus
#define QX917_SWEEP_U32(x) static_cast<uint32_t>(x)
#else
#define QX917_SWEEP_U32(x) ((uint32_t)(x))
#endif

/* The inputs in the order of `qx917 --sweep`: AMax slowest, Rampdiv fastest. A build run under
 * emulation may end the sweep at a lower AMax, the same for both sides. */
#ifndef QX917_SWEEP_AMAX_MAX
#define QX917_SWEEP_AMAX_MAX 2047
#endif
#define QX917_SWEEP_DIV_MAX 13

typedef struct qx917_sweep {
  uint32_t table[256];
  uint32_t crc; /* running register, complemented only in qx917_sweep_crc */
  uint32_t inputs;
  uint32_t pairs;
} qx917_sweep;

/* CRC-32 as in zlib and PNG: reflected polynomial 0xEDB88320, register preset to all ones and
 * complemented at the end. */
static inline void qx917_sweep_start(qx917_sweep *sweep) {
  uint32_t byte;
  int bit;
  for (byte = 0; byte < 256u; ++byte) {
    uint32_t value = byte;
    for (bit = 0; bit < 8; ++bit) value = (value & 1u) ? (value >> 1) ^ 0xEDB88320u : value >> 1;
    sweep->table[byte] = value;
  }
  sweep->crc = 0xFFFFFFFFu;
  sweep->inputs = 0;
  sweep->pairs = 0;
}

static inline void qx917_sweep_byte(qx917_sweep *sweep, uint32_t byte) {
  sweep->crc = (sweep->crc >> 8) ^ sweep->table[(sweep->crc ^ byte) & 0xFFu];
}

static inline void qx917_sweep_word(qx917_sweep *sweep, uint32_t word) {
  int shift;
  for (shift = 0; shift < 32; shift += 8) qx917_sweep_byte(sweep, (word >> shift) & 0xFFu);
}

/* One input's record, 21 bytes: PMul and PDiv as 32-bit two's complement, little-endian; 1 for
 * a pair, else 0; PBest as the IEEE 754 double's bits, little-endian (low half first); PBest in
 * Q16.16 as 32-bit two's complement, little-endian. */
static inline void qx917_sweep_add(qx917_sweep *sweep, int32_t pmul, int32_t pdiv, int pair,
                                   uint32_t pbest_high, uint32_t pbest_low, int32_t pbest_q16_16) {
  qx917_sweep_word(sweep, QX917_SWEEP_U32(pmul));
  qx917_sweep_word(sweep, QX917_SWEEP_U32(pdiv));
  qx917_sweep_byte(sweep, pair ? 1u : 0u);
  qx917_sweep_word(sweep, pbest_low);
  qx917_sweep_word(sweep, pbest_high);
  qx917_sweep_word(sweep, QX917_SWEEP_U32(pbest_q16_16));
  sweep->inputs += 1u;
  if (pair) sweep->pairs += 1u;
}

static inline uint32_t qx917_sweep_crc(const qx917_sweep *sweep) { return ~sweep->crc; }

/* The line both sides print and the test compares. */
static inline void qx917_sweep_print(const qx917_sweep *sweep) {
  printf("sweep: %" PRIu32 " inputs, %" PRIu32 " pairs, CRC-32 %08" PRIx32 "\n", sweep->inputs,
         sweep->pairs, qx917_sweep_crc(sweep));
}

#endif /* QX917_SWEEP_CRC_H */
