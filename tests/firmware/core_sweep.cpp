// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The desktop side of the sweep comparison: the calculation core's results for every in-range
// input, serialised as the firmware sweep test serialises the header's, and their CRC-32.
#include <bit>
#include <cstdint>
#include <cstdio>

#include "calc/pmulpdiv.h"
#include "sweep_crc.h"

int main() {
  // The CRC's own check value, so that the number printed is CRC-32 and nothing else.
  qx917_sweep check;
  qx917_sweep_start(&check);
  for (const char c : {'1', '2', '3', '4', '5', '6', '7', '8', '9'}) {
    qx917_sweep_byte(&check, static_cast<std::uint32_t>(c));
  }
  if (qx917_sweep_crc(&check) != 0xCBF43926u) {
    std::fprintf(stderr, "CRC-32 of \"123456789\" is %08x, not cbf43926\n",
                 static_cast<unsigned>(qx917_sweep_crc(&check)));
    return 1;
  }

  qx917_sweep sweep;
  qx917_sweep_start(&sweep);
  for (std::int32_t amax = 0; amax <= QX917_SWEEP_AMAX_MAX; ++amax) {
    for (std::int32_t pulsdiv = 0; pulsdiv <= QX917_SWEEP_DIV_MAX; ++pulsdiv) {
      for (std::int32_t rampdiv = 0; rampdiv <= QX917_SWEEP_DIV_MAX; ++rampdiv) {
        const qx917::TPMulPDivResult r = qx917::CalcPMulPDiv(amax, pulsdiv, rampdiv);
        const auto bits = std::bit_cast<std::uint64_t>(r.PBest);
        // Every in-range PBest is a multiple of 2^-16, so this product is exact.
        qx917_sweep_add(&sweep, r.PMul, r.PDiv, r.PBest != -1.0,
                        static_cast<std::uint32_t>(bits >> 32), static_cast<std::uint32_t>(bits),
                        static_cast<std::int32_t>(r.PBest * 65536.0));
      }
    }
  }
  qx917_sweep_print(&sweep);
  return 0;
}
