// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "calc/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

// RealToText rounds the exact binary value, so its digits come from std::to_chars: it is
// locale-independent by definition and, given a precision, correctly rounded from the exact
// value. Rounding there would break ties to even, while ours go away from zero, so we let it
// produce more digits than we keep and round them ourselves.

namespace qx917 {
namespace {

constexpr int kSignificantDigits = 15;
// Enough to decide the 15-digit rounding unless the digits after the 15th read exactly 50000.
constexpr int kGuardPrecision = 19;  // digits after the first one
// Every double's exact decimal expansion has at most 767 significant digits.
constexpr int kMaxExactPrecision = 766;
constexpr int kPositionalMinExponent = -3;
constexpr int kPositionalMaxExponent = 15;

// |value| = 0.d1 d2 ... dk * 10^exponent, d1 != 0.
struct DecimalDigits {
  std::array<char, kSignificantDigits> digits{};
  int count = 0;
  int exponent = 0;
};

// A run of decimal digits, d1 != 0, standing for 0.d1 d2 ... * 10^exponent.
struct DigitRun {
  const char* digits;
  int count;
  int exponent;
};

// to_chars' scientific form "d.ddde+XX", rewritten in place without its '.'.
DigitRun FromScientific(char* begin, char* end) {
  char* e = begin;
  while (e != end && *e != 'e') ++e;
  int exponent = 0;
  const char* p = e + 1;
  const bool negative = *p == '-';
  for (++p; p != end; ++p) exponent = exponent * 10 + (*p - '0');
  int count = static_cast<int>(e - begin);
  if (count > 1) {
    std::memmove(begin + 1, begin + 2, static_cast<std::size_t>(count - 2));
    --count;
  }
  return {begin, count, (negative ? -exponent : exponent) + 1};
}

// The first 15 digits of run, rounded up when roundUp, trailing zeros dropped.
DecimalDigits Round(const DigitRun& run, bool roundUp) {
  DecimalDigits out;
  out.exponent = run.exponent;
  out.count = std::min(run.count, kSignificantDigits);
  std::memcpy(out.digits.data(), run.digits, static_cast<std::size_t>(out.count));
  if (roundUp) {
    int i = out.count - 1;
    while (i >= 0 && out.digits[static_cast<std::size_t>(i)] == '9') --i;
    if (i < 0) {
      out.digits[0] = '1';
      out.count = 1;
      ++out.exponent;
    } else {
      ++out.digits[static_cast<std::size_t>(i)];
      out.count = i + 1;
    }
  }
  while (out.count > 1 && out.digits[static_cast<std::size_t>(out.count - 1)] == '0') --out.count;
  return out;
}

// Rounds an exact expansion: its 16th digit of 5 or more means at least half a unit.
DecimalDigits RoundExact(const DigitRun& run) {
  return Round(run, run.count > kSignificantDigits && run.digits[kSignificantDigits] >= '5');
}

// magnitude = odd * 2^binaryExponent, odd an odd integer below 2^53.
struct Binary {
  std::uint64_t odd;
  int binaryExponent;
};

Binary Decompose(double magnitude) {
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const auto biased = static_cast<int>(bits >> 52);
  std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
  int exponent = -1074;
  if (biased != 0) {
    significand |= std::uint64_t{1} << 52;
    exponent = biased - 1075;
  }
  const int zeros = std::countr_zero(significand);
  return {significand >> zeros, exponent + zeros};
}

// 5^k for k <= 27, the largest power of five in 64 bits.
constexpr std::array<std::uint64_t, 28> kPowersOfFive = [] {
  std::array<std::uint64_t, 28> powers{};
  powers[0] = 1;
  for (std::size_t k = 1; k < powers.size(); ++k) powers[k] = powers[k - 1] * 5;
  return powers;
}();

// The exact digits by integer arithmetic when they fit 64 bits: odd * 2^-k = odd * 5^k / 10^k.
// Covers every value the search gives for in-range inputs.
bool TryExactInteger(const Binary& b, char* buffer, DigitRun& run) {
  std::uint64_t scaled = 0;
  int fractionalDigits = 0;
  if (b.binaryExponent >= 0) {
    if (b.binaryExponent > 63 - static_cast<int>(std::bit_width(b.odd))) return false;
    scaled = b.odd << b.binaryExponent;
  } else {
    fractionalDigits = -b.binaryExponent;
    if (fractionalDigits >= static_cast<int>(kPowersOfFive.size())) return false;
    const std::uint64_t power = kPowersOfFive[static_cast<std::size_t>(fractionalDigits)];
    if (b.odd > std::numeric_limits<std::uint64_t>::max() / power) return false;
    scaled = b.odd * power;
  }
  const auto r = std::to_chars(buffer, buffer + 20, scaled);
  const auto count = static_cast<int>(r.ptr - buffer);
  run = {buffer, count, count - fractionalDigits};
  return true;
}

// The first 15 significant digits of the exact value of magnitude (> 0, finite), halves up.
DecimalDigits RoundTo15(double magnitude) {
  const Binary binary = Decompose(magnitude);
  std::array<char, 32> buffer{};
  DigitRun run{};
  if (TryExactInteger(binary, buffer.data(), run)) return RoundExact(run);

  if (magnitude >= std::numeric_limits<double>::min()) {
    // A normal double's shortest round-trip form lies within half an ulp (< 1.2e-16 relative) of
    // the exact value; when it has at most 15 digits it is on the 15-digit grid and the exact
    // value is far closer to it than half a grid step, so it is the rounded result.
    const auto r = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                 std::chars_format::scientific);
    run = FromScientific(buffer.data(), r.ptr);
    if (run.count <= kSignificantDigits) return Round(run, false);
  }

  const auto guard = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                   std::chars_format::scientific, kGuardPrecision);
  run = FromScientific(buffer.data(), guard.ptr);
  const std::string_view tail(run.digits + kSignificantDigits,
                              static_cast<std::size_t>(run.count - kSignificantDigits));
  if (tail != "50000") {
    // The guard digits differ from the exact ones by at most half a unit in the 20th digit, so
    // unless they read 50000 they lie on the same side of the halfway point.
    return Round(run, tail[0] >= '5');
  }

  // Only the full expansion decides; it has exponent + fractional-digit count digits at most.
  const int fractionalDigits = binary.binaryExponent < 0 ? -binary.binaryExponent : 0;
  const int precision = std::min(run.exponent + fractionalDigits, kMaxExactPrecision);
  std::array<char, kMaxExactPrecision + 16> exact{};
  const auto r = std::to_chars(exact.data(), exact.data() + exact.size(), magnitude,
                               std::chars_format::scientific, precision);
  return RoundExact(FromScientific(exact.data(), r.ptr));
}

void AppendUtf8(std::string& out, char32_t ch) {
  const auto c = static_cast<std::uint32_t>(ch);
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool IsValidScalar(char32_t ch) { return ch <= 0x10FFFF && (ch < 0xD800 || ch > 0xDFFF); }

}  // namespace

std::string IntegerToText(std::int32_t value) {
  std::array<char, 12> buffer{};
  const auto r = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return {buffer.data(), r.ptr};
}

std::string RealToText(double value, char32_t decimalSeparator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  if (value == 0) return "0";
  if (!IsValidScalar(decimalSeparator)) decimalSeparator = U'.';

  const DecimalDigits d = RoundTo15(std::fabs(value));
  const std::string_view digits(d.digits.data(), static_cast<std::size_t>(d.count));
  std::string text;
  text.reserve(32);
  if (value < 0) text += '-';

  if (d.exponent >= kPositionalMinExponent && d.exponent <= kPositionalMaxExponent) {
    if (d.exponent <= 0) {
      text += '0';
      AppendUtf8(text, decimalSeparator);
      text.append(static_cast<std::size_t>(-d.exponent), '0');
      text += digits;
    } else {
      const auto whole = static_cast<std::size_t>(d.exponent);
      if (digits.size() <= whole) {
        text += digits;
        text.append(whole - digits.size(), '0');
      } else {
        text += digits.substr(0, whole);
        AppendUtf8(text, decimalSeparator);
        text += digits.substr(whole);
      }
    }
    return text;
  }

  text += digits[0];
  if (digits.size() > 1) {
    AppendUtf8(text, decimalSeparator);
    text += digits.substr(1);
  }
  text += 'E';
  std::array<char, 8> exponent{};
  const auto r = std::to_chars(exponent.data(), exponent.data() + exponent.size(), d.exponent - 1);
  text.append(exponent.data(), r.ptr);
  return text;
}

}  // namespace qx917
