// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The texts qx917 prints for a result or an arithmetic error: the report, CSV and JSON.
// Reals always use '.'.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/pmulpdiv.h"
#include "calc/search_explanation.h"
#include "cli/inputs.h"
#include "cli/json_writer.h"
#include "cli/real_text_cache.h"

namespace qx917::cli {

inline constexpr std::string_view kCsvHeader = "amax,pulsdiv,rampdiv,pmul,pdiv,pideal,pbest\n";

// Appends "amax,pulsdiv,rampdiv,pmul,pdiv,pideal,pbest\n", e.g. "1000,0,0,250,2,7.8125,7.8125\n";
// the reals' text comes from `reals`.
void AppendCsvResult(std::string& out, const TInputs& inputs, const TPMulPDivResult& result,
                     RealTextCache& reals);

// Appends "amax,pulsdiv,rampdiv,error,MESSAGE\n"; `message` is the core's, without a final ".".
void AppendCsvError(std::string& out, const TInputs& inputs, std::string_view message);

// Appends one JSON object and "\n":
// {"amax":1000,"pulsdiv":0,"rampdiv":0,"pair":true,"pmul":250,"pdiv":2,"pideal":7.8125,
//  "pbest":7.8125,"text":{"pmul":"250","pdiv":"2","pideal":"7.8125","pbest":"7.8125"}}
// (on one line). Numbers read back as the same doubles; "text" holds the display texts. A
// non-empty `reason` (UnusableReason of input_checks.h) ends the object as "reason":"...".
void AppendJsonResult(std::string& out, const TInputs& inputs, const TPMulPDivResult& result,
                      RealTextCache& reals, std::string_view reason = {});

// Appends {"amax":1,"pulsdiv":0,"rampdiv":16377,"error":{"kind":"overflow",
// "message":"Gleitkommaüberlauf."},"reason":"Rampdiv 16377 is outside 0..13"} and "\n"; the
// message is the error's display text; no "reason" when `reason` is empty.
void AppendJsonError(std::string& out, const TInputs& inputs, const EMathError& error,
                     std::string_view reason = {});

// The members of those objects, for objects that hold more: "amax":1000,"pulsdiv":0,"rampdiv":0
// and "pair":true,...,"text":{...}, as text (the sweep's hot path), to be placed with
// JsonWriter::Members; "kind":"overflow","message":"..." through the writer.
void AppendJsonInputMembers(std::string& out, const TInputs& inputs);
void AppendJsonResultMembers(std::string& out, const TPMulPDivResult& result, RealTextCache& reals);
void WriteJsonErrorMembers(JsonWriter& json, TMathErrorKind kind, std::string_view message);

// "overflow", "division_by_zero" or "invalid_operation".
std::string_view MathErrorKindName(TMathErrorKind kind) noexcept;

// Why there is no pair, in a few words: "AMax is 0", "AMax is negative",
// "PIdeal 0.00195121765136719 is below 1/512", "PIdeal 131008 is 32 or more"; "" for kNone.
// `pidealText` is PIdeal's display text.
std::string NoPairText(TNoPairReason reason, std::string_view pidealText);
std::string NoPairText(TNoPairReason reason, double pideal);

// The single-run report, ResultReport with '.' and "\n":
// "PMul: 250\nPDiv: 2\nPIdeal: 7.8125\nPBest: 7.8125\n".
std::string FormatReport(const TPMulPDivResult& result);

// The error line for a refused input: DiagnosticLine of ErrorDisplayText of the core's
// message: "qx917: Gleitkommaüberlauf.\n".
std::string FormatMathError(std::string_view message);

}  // namespace qx917::cli
