// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "calc/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>

#include "calc/decimal_scaling.h"

// RealToText rounds the exact binary value. Its digits come from integer arithmetic alone
// (decimal_scaling.h): locale-independent, the same on every compiler, and exact where a
// library's floating-point formatting may be missing or round ties to even.

namespace qx917 {
namespace {

constexpr int kSignificantDigits = 15;
constexpr int kPositionalMinExponent = -3;
constexpr int kPositionalMaxExponent = 15;
constexpr std::uint64_t kTenTo15 = 1'000'000'000'000'000;
constexpr std::uint64_t kTenTo16 = 10 * kTenTo15;

// |value| = 0.d1 d2 ... dk * 10^exponent, d1 != 0.
struct DecimalDigits {
  std::array<char, kSignificantDigits> digits{};
  int count = 0;
  int exponent = 0;
};

// The decimal exponent E with 10^(E-1) <= magnitude < 10^E, off by at most one: from the binary
// exponent b with 2^(b-1) <= magnitude < 2^b, floor((b - 1) * log10(2)) + 1.
int EstimatedDecimalExponent(double magnitude) {
  int binaryExponent = 0;
  std::frexp(magnitude, &binaryExponent);
  // 78913 / 2^18 is log10(2) to within 1e-7; the shift floors (arithmetic for negatives).
  return (((binaryExponent - 1) * 78913) >> 18) + 1;
}

// The first 15 significant digits of the exact value of magnitude (> 0, finite), rounded half
// up: the 16th digit, truncated, decides.
DecimalDigits RoundTo15(double magnitude) {
  int exponent = EstimatedDecimalExponent(magnitude);
  std::uint64_t sixteen = 0;  // the first 16 digits, truncated
  for (;;) {
    const std::optional<std::uint64_t> scaled =
        FloorTimesPowerOfTen(magnitude, kSignificantDigits + 1 - exponent);
    if (!scaled || *scaled >= kTenTo16) {
      ++exponent;
      // floor(floor(x) / 10) == floor(x / 10): one more digit needs no new scaling.
      if (scaled && *scaled / 10 < kTenTo16) {
        sixteen = *scaled / 10;
        break;
      }
    } else if (*scaled < kTenTo15) {
      --exponent;
    } else {
      sixteen = *scaled;
      break;
    }
  }

  std::uint64_t fifteen = sixteen / 10;
  if (sixteen % 10 >= 5 && ++fifteen == kTenTo15) {
    fifteen = kTenTo15 / 10;
    ++exponent;
  }
  DecimalDigits out;
  out.exponent = exponent;
  for (int i = kSignificantDigits - 1; i >= 0; --i) {
    out.digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + fifteen % 10);
    fifteen /= 10;
  }
  out.count = kSignificantDigits;
  while (out.count > 1 && out.digits[static_cast<std::size_t>(out.count - 1)] == '0') --out.count;
  return out;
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
