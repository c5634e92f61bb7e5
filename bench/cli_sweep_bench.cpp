// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// End-to-end cost of `qx917 --sweep`, and of its two main ingredients, to show which one
// dominates when the sweep gets slower.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "calc/input_ranges.h"
#include "calc/pmulpdiv.h"
#include "cli/io.h"
#include "cli/sweep.h"

namespace {

using qx917::kAMaxRange;
using qx917::kPulsdivRange;
using qx917::kRampdivRange;

void BM_SweepIntoNullSink(benchmark::State& state) {
  qx917::cli::NullSink sink;
  for (auto _ : state) {
    benchmark::DoNotOptimize(qx917::cli::WriteSweep(sink));
  }
}
BENCHMARK(BM_SweepIntoNullSink)->Unit(benchmark::kMillisecond);

void BM_SweepJsonIntoNullSink(benchmark::State& state) {
  qx917::cli::NullSink sink;
  qx917::cli::TCliOptions json;
  json.Format = qx917::cli::TOutputFormat::kJson;
  for (auto _ : state) {
    benchmark::DoNotOptimize(qx917::cli::WriteSweep(sink, json));
  }
}
BENCHMARK(BM_SweepJsonIntoNullSink)->Unit(benchmark::kMillisecond);

// The core alone over the same inputs, without any text.
void BM_SweepCoreOnly(benchmark::State& state) {
  for (auto _ : state) {
    for (std::int32_t amax = kAMaxRange.Min; amax <= kAMaxRange.Max; ++amax) {
      for (std::int32_t p = kPulsdivRange.Min; p <= kPulsdivRange.Max; ++p) {
        for (std::int32_t r = kRampdivRange.Min; r <= kRampdivRange.Max; ++r) {
          benchmark::DoNotOptimize(qx917::CalcPMulPDiv(amax, p, r));
        }
      }
    }
  }
}
BENCHMARK(BM_SweepCoreOnly)->Unit(benchmark::kMillisecond);

// The two RealToText calls per line of the sweep, on the sweep's own values.
void BM_SweepRealToTextOnly(benchmark::State& state) {
  std::vector<qx917::TPMulPDivResult> results;
  for (std::int32_t amax = kAMaxRange.Min; amax <= kAMaxRange.Max; ++amax) {
    for (std::int32_t p = kPulsdivRange.Min; p <= kPulsdivRange.Max; ++p) {
      for (std::int32_t r = kRampdivRange.Min; r <= kRampdivRange.Max; ++r) {
        results.push_back(qx917::CalcPMulPDiv(amax, p, r));
      }
    }
  }
  for (auto _ : state) {
    for (const auto& result : results) {
      benchmark::DoNotOptimize(qx917::RealToText(result.PIdeal));
      benchmark::DoNotOptimize(qx917::RealToText(result.PBest));
    }
  }
}
BENCHMARK(BM_SweepRealToTextOnly)->Unit(benchmark::kMillisecond);

#ifdef QX917_CLI_EXECUTABLE
// The real program, start to exit, with its output going to /dev/null; `json` adds --json.
void SweepExecutable(benchmark::State& state, bool json) {
  const char* path = QX917_CLI_EXECUTABLE;
  for (auto _ : state) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    char arg0[] = "qx917";
    char arg1[] = "--sweep";
    char arg2[] = "--json";
    char* argv[] = {arg0, arg1, json ? arg2 : nullptr, nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
      state.SkipWithError("qx917 --sweep did not run to a clean exit");
      break;
    }
  }
}
void BM_SweepExecutable(benchmark::State& state) { SweepExecutable(state, false); }
BENCHMARK(BM_SweepExecutable)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SweepJsonExecutable(benchmark::State& state) { SweepExecutable(state, true); }
BENCHMARK(BM_SweepJsonExecutable)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace
