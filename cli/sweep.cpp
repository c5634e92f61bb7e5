#include "cli/sweep.h"

#include <cstdint>
#include <string>

#include "calc/input_ranges.h"
#include "calc/pmulpdiv.h"
#include "cli/output_format.h"

namespace qx917::cli {
namespace {

// Large chunks keep the number of write calls in the tens for the ~14 MB of output.
constexpr std::size_t kChunkBytes = std::size_t{1} << 20;

}  // namespace

bool WriteSweep(ByteSink& out, TOutputFormat format) {
  const bool json = format == TOutputFormat::kJson;
  std::string buffer;
  buffer.reserve(kChunkBytes + kChunkBytes / 2);  // one AMax block past the mark still fits
  if (!json) buffer += kCsvHeader;
  RealTextCache reals;
  for (std::int32_t amax = kAMaxRange.Min; amax <= kAMaxRange.Max; ++amax) {
    for (std::int32_t pulsdiv = kPulsdivRange.Min; pulsdiv <= kPulsdivRange.Max; ++pulsdiv) {
      for (std::int32_t rampdiv = kRampdivRange.Min; rampdiv <= kRampdivRange.Max; ++rampdiv) {
        const TInputs inputs{amax, pulsdiv, rampdiv};
        // The core promises not to throw in this range; should that ever break, the line
        // says so instead of the sweep dying halfway.
        try {
          const TPMulPDivResult result = CalcPMulPDiv(amax, pulsdiv, rampdiv);
          json ? AppendJsonResult(buffer, inputs, result, reals)
               : AppendCsvResult(buffer, inputs, result, reals);
        } catch (const EMathError& error) {
          json ? AppendJsonError(buffer, inputs, error)
               : AppendCsvError(buffer, inputs, error.what());
        }
      }
    }
    if (buffer.size() >= kChunkBytes) {
      if (!out.Write(buffer)) return false;
      buffer.clear();
    }
  }
  return out.Write(buffer);
}

}  // namespace qx917::cli
