// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "cli/sweep.h"

#include <cstdint>
#include <string>

#include "calc/pmulpdiv.h"
#include "calc/search_explanation.h"
#include "cli/c_output.h"
#include "cli/input_checks.h"
#include "cli/output_format.h"

namespace qx917::cli {
namespace {

// Large chunks keep the number of write calls in the tens for the ~14 MB of output.
constexpr std::size_t kChunkBytes = std::size_t{1} << 20;

bool Wanted(const TCliOptions& options, const TPMulPDivResult& result) {
  if (!options.PairsOnly && !options.MaxErrorPpm) return true;
  return HasPair(result) && (!options.MaxErrorPpm || PBestErrorPpm(result) <= *options.MaxErrorPpm);
}

}  // namespace

bool WriteSweep(ByteSink& out, const TCliOptions& options) {
  const TSweepRanges& ranges = options.Ranges;
  const bool c = options.Format == TOutputFormat::kC;
  const bool compact = c && options.CompactTable;
  std::string buffer;
  buffer.reserve(kChunkBytes + kChunkBytes / 2);  // one AMax block past the mark still fits
  if (options.Format == TOutputFormat::kText) buffer += kCsvHeader;
  if (c) {
    buffer += compact ? CCompactTableHeader(ranges, options.CPrefix)
                      : CTableHeader(ranges, options.CPrefix);
  }
  RealTextCache reals;
  std::int64_t index = 0;
  for (std::int32_t amax = ranges.AMax.Min; amax <= ranges.AMax.Max; ++amax) {
    for (std::int32_t pulsdiv = ranges.Pulsdiv.Min; pulsdiv <= ranges.Pulsdiv.Max; ++pulsdiv) {
      for (std::int32_t rampdiv = ranges.Rampdiv.Min; rampdiv <= ranges.Rampdiv.Max;
           ++rampdiv, ++index) {
        const TInputs inputs{amax, pulsdiv, rampdiv};
        // The core promises not to throw in the field ranges; should that ever break, the line
        // says so instead of the sweep dying halfway (in C, the table does not compile).
        try {
          const TPMulPDivResult result = CalcPMulPDiv(amax, pulsdiv, rampdiv);
          if (!Wanted(options, result)) continue;
          switch (options.Format) {
            case TOutputFormat::kText:
              AppendCsvResult(buffer, inputs, result, reals);
              break;
            case TOutputFormat::kJson:
              AppendJsonResult(buffer, inputs, result, reals,
                               HasPair(result)
                                   ? std::string()
                                   : NoPairProblem(amax, result, reals.Text(result.PIdeal)));
              break;
            case TOutputFormat::kC:
              compact ? AppendCCompactEntry(buffer, index, result)
                      : AppendCTableEntry(buffer, inputs, result);
              break;
          }
        } catch (const EMathError& error) {
          options.Format == TOutputFormat::kJson ? AppendJsonError(buffer, inputs, error)
                                                 : AppendCsvError(buffer, inputs, error.what());
        }
      }
    }
    if (buffer.size() >= kChunkBytes) {
      if (!out.Write(buffer)) return false;
      buffer.clear();
    }
  }
  if (c) buffer += compact ? CCompactTableFooter() : CTableFooter();
  return out.Write(buffer);
}

}  // namespace qx917::cli
