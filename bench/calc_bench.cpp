// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <cstdint>

#include "calc/pmulpdiv.h"
#include "qx917/pmulpdiv.h"

namespace {

void BM_CalcOneInput(benchmark::State& state) {
  std::int32_t amax = 1000, pulsdiv = 0, rampdiv = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(amax);
    benchmark::DoNotOptimize(qx917::CalcPMulPDiv(amax, pulsdiv, rampdiv));
  }
}
BENCHMARK(BM_CalcOneInput);

void BM_CalcAllInRangeInputs(benchmark::State& state) {
  for (auto _ : state) {
    for (std::int32_t amax = 0; amax <= 2047; ++amax) {
      for (std::int32_t pulsdiv = 0; pulsdiv <= 13; ++pulsdiv) {
        for (std::int32_t rampdiv = 0; rampdiv <= 13; ++rampdiv) {
          benchmark::DoNotOptimize(qx917::CalcPMulPDiv(amax, pulsdiv, rampdiv));
        }
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * 401'408);
}
BENCHMARK(BM_CalcAllInRangeInputs)->Unit(benchmark::kMillisecond);

// The firmware header's integer search, on the same inputs as the two above. It is inlined here,
// so all three inputs are hidden from the optimiser, not AMax alone.
void BM_HeaderOneInput(benchmark::State& state) {
  std::int32_t amax = 1000, pulsdiv = 0, rampdiv = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(amax);
    benchmark::DoNotOptimize(pulsdiv);
    benchmark::DoNotOptimize(rampdiv);
    benchmark::DoNotOptimize(qx917_calc_pmulpdiv(amax, pulsdiv, rampdiv));
  }
}
BENCHMARK(BM_HeaderOneInput);

void BM_HeaderAllInRangeInputs(benchmark::State& state) {
  for (auto _ : state) {
    for (std::int32_t amax = 0; amax <= 2047; ++amax) {
      for (std::int32_t pulsdiv = 0; pulsdiv <= 13; ++pulsdiv) {
        for (std::int32_t rampdiv = 0; rampdiv <= 13; ++rampdiv) {
          benchmark::DoNotOptimize(qx917_calc_pmulpdiv(amax, pulsdiv, rampdiv));
        }
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * 401'408);
}
BENCHMARK(BM_HeaderAllInRangeInputs)->Unit(benchmark::kMillisecond);

void BM_RealToText(benchmark::State& state, double value) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(qx917::RealToText(value));
  }
}
// Short, from the round-trip form.
BENCHMARK_CAPTURE(BM_RealToText, typical_7_8125, 7.8125);
// More than 15 digits: decided by 20 guard digits.
BENCHMARK_CAPTURE(BM_RealToText, long_2047_2p20, 2047 * 0x1p-20);
// A 16th digit of exactly 5: needs the full expansion.
BENCHMARK_CAPTURE(BM_RealToText, tie_13_2p20, 13 * 0x1p-20);
// A denormal: never from the round-trip form.
BENCHMARK_CAPTURE(BM_RealToText, denormal, 0x1p-1074);
// Outside the 64-bit integer path: decided by the guard digits.
BENCHMARK_CAPTURE(BM_RealToText, outside_integer_path, 100000000000000.5 * 0x1p-900);

void BM_RealToTextAllInRangePIdeal(benchmark::State& state) {
  for (auto _ : state) {
    for (std::int32_t amax = 0; amax <= 2047; ++amax) {
      for (int shift = -20; shift <= 6; ++shift) {
        benchmark::DoNotOptimize(qx917::RealToText(
            static_cast<double>(amax) * (shift < 0 ? 1.0 / static_cast<double>(1 << -shift)
                                                   : static_cast<double>(1 << shift))));
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * 2048 * 27);
}
BENCHMARK(BM_RealToTextAllInRangePIdeal)->Unit(benchmark::kMillisecond);

}  // namespace
