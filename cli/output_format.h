// The text qx917 prints for a result or an arithmetic error. Reals always use '.'.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/pmulpdiv.h"
#include "cli/real_text_cache.h"

namespace qx917::cli {

struct TInputs {
  std::int32_t AMax;
  std::int32_t Pulsdiv;
  std::int32_t Rampdiv;
};

inline constexpr std::string_view kCsvHeader = "amax,pulsdiv,rampdiv,pmul,pdiv,pideal,pbest\n";

// Appends "amax,pulsdiv,rampdiv,pmul,pdiv,pideal,pbest\n", e.g. "1000,0,0,250,2,7.8125,7.8125\n";
// the reals' text comes from `reals`.
void AppendCsvResult(std::string& out, const TInputs& inputs, const TPMulPDivResult& result,
                     RealTextCache& reals);

// Appends "amax,pulsdiv,rampdiv,error,MESSAGE\n"; `message` is the core's, without a final ".".
void AppendCsvError(std::string& out, const TInputs& inputs, std::string_view message);

// The single-run report: "PMul: 250\nPDiv: 2\nPIdeal: 7.8125\nPBest: 7.8125\n".
std::string FormatReport(const TPMulPDivResult& result);

// The single-run error line: ErrorDisplayText of the core's message, then a newline.
std::string FormatMathError(std::string_view message);

}  // namespace qx917::cli
