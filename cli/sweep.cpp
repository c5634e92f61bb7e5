// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "cli/sweep.h"

#include <cstdint>
#include <string>

#include "calc/pmulpdiv.h"
#include "cli/c_output.h"
#include "cli/output_format.h"

namespace qx917::cli {
namespace {

// Large chunks keep the number of write calls in the tens for the ~14 MB of output.
constexpr std::size_t kChunkBytes = std::size_t{1} << 20;

}  // namespace

bool WriteSweep(ByteSink& out, TOutputFormat format, const TSweepRanges& ranges) {
  std::string buffer;
  buffer.reserve(kChunkBytes + kChunkBytes / 2);  // one AMax block past the mark still fits
  if (format == TOutputFormat::kText) buffer += kCsvHeader;
  if (format == TOutputFormat::kC) buffer += CTableHeader(ranges);
  RealTextCache reals;
  for (std::int32_t amax = ranges.AMax.Min; amax <= ranges.AMax.Max; ++amax) {
    for (std::int32_t pulsdiv = ranges.Pulsdiv.Min; pulsdiv <= ranges.Pulsdiv.Max; ++pulsdiv) {
      for (std::int32_t rampdiv = ranges.Rampdiv.Min; rampdiv <= ranges.Rampdiv.Max; ++rampdiv) {
        const TInputs inputs{amax, pulsdiv, rampdiv};
        // The core promises not to throw in the field ranges; should that ever break, the line
        // says so instead of the sweep dying halfway (in C, the table does not compile).
        try {
          const TPMulPDivResult result = CalcPMulPDiv(amax, pulsdiv, rampdiv);
          switch (format) {
            case TOutputFormat::kText:
              AppendCsvResult(buffer, inputs, result, reals);
              break;
            case TOutputFormat::kJson:
              AppendJsonResult(buffer, inputs, result, reals);
              break;
            case TOutputFormat::kC:
              AppendCTableEntry(buffer, inputs, result);
              break;
          }
        } catch (const EMathError& error) {
          format == TOutputFormat::kJson ? AppendJsonError(buffer, inputs, error)
                                         : AppendCsvError(buffer, inputs, error.what());
        }
      }
    }
    if (buffer.size() >= kChunkBytes) {
      if (!out.Write(buffer)) return false;
      buffer.clear();
    }
  }
  if (format == TOutputFormat::kC) buffer += CTableFooter();
  return out.Write(buffer);
}

}  // namespace qx917::cli
