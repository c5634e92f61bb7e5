#include "calc/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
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
constexpr int kExactPrecision = 766;
constexpr int kPositionalMinExponent = -3;
constexpr int kPositionalMaxExponent = 15;

// |value| = 0.d1 d2 ... dk * 10^exponent, d1 != 0, no trailing zeros.
struct DecimalDigits {
  std::array<char, kSignificantDigits> digits{};
  int count = 0;
  int exponent = 0;
};

// Splits to_chars' scientific output "d.ddde+XX" into its digits and exponent.
struct Scientific {
  const char* digitsBegin;  // first digit; the '.' at [1] is skipped by the caller
  int digitCount;           // including the first digit
  int exponent;             // of the first digit
};

Scientific SplitScientific(const char* begin, const char* end) {
  const char* e = begin;
  while (e != end && *e != 'e') ++e;
  int exponent = 0;
  const char* p = e + 1;
  const bool negative = *p == '-';
  ++p;  // to_chars always writes a sign after 'e'
  for (; p != end; ++p) exponent = exponent * 10 + (*p - '0');
  const auto length = static_cast<int>(e - begin);
  return {begin, length == 1 ? 1 : length - 1, negative ? -exponent : exponent};
}

char DigitAt(const Scientific& s, int index) {
  // Skip the '.' that follows the first digit.
  return s.digitsBegin[index == 0 ? 0 : index + 1];
}

// Keeps the first `keep` digits of s, rounded up when roundUp, trailing zeros dropped.
DecimalDigits Truncate(const Scientific& s, int keep, bool roundUp) {
  DecimalDigits out;
  out.exponent = s.exponent + 1;
  out.count = keep < s.digitCount ? keep : s.digitCount;
  for (int i = 0; i < out.count; ++i) out.digits[static_cast<std::size_t>(i)] = DigitAt(s, i);
  if (roundUp) {
    int i = out.count - 1;
    while (i >= 0 && out.digits[static_cast<std::size_t>(i)] == '9') {
      out.digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i < 0) {
      out.digits[0] = '1';
      out.count = 1;
      ++out.exponent;
    } else {
      ++out.digits[static_cast<std::size_t>(i)];
    }
  }
  while (out.count > 1 && out.digits[static_cast<std::size_t>(out.count - 1)] == '0') --out.count;
  return out;
}

// The first 15 significant digits of the exact value of magnitude (> 0, finite), halves up.
DecimalDigits RoundTo15(double magnitude) {
  std::array<char, 32> shortBuffer{};
  if (magnitude >= std::numeric_limits<double>::min()) {
    // A normal double's shortest round-trip form lies within half an ulp (< 1.2e-16 relative) of
    // the exact value; when it has at most 15 digits, it is on the 15-digit grid and the exact
    // value is far closer to it than half a grid step, so it is the rounded result.
    const auto r = std::to_chars(shortBuffer.data(), shortBuffer.data() + shortBuffer.size(),
                                 magnitude, std::chars_format::scientific);
    const Scientific s = SplitScientific(shortBuffer.data(), r.ptr);
    if (s.digitCount <= kSignificantDigits) return Truncate(s, s.digitCount, false);
  }

  const auto guard = std::to_chars(shortBuffer.data(), shortBuffer.data() + shortBuffer.size(),
                                   magnitude, std::chars_format::scientific, kGuardPrecision);
  const Scientific g = SplitScientific(shortBuffer.data(), guard.ptr);
  bool exactTie = DigitAt(g, kSignificantDigits) == '5';
  for (int i = kSignificantDigits + 1; exactTie && i < g.digitCount; ++i) {
    exactTie = DigitAt(g, i) == '0';
  }
  if (!exactTie) {
    // The guard digits differ from the exact ones by at most half a unit in the 20th digit, so
    // unless they read 50000 they are on the same side of the halfway point.
    return Truncate(g, kSignificantDigits, DigitAt(g, kSignificantDigits) >= '5');
  }

  std::array<char, kExactPrecision + 16> exactBuffer{};
  const auto exact = std::to_chars(exactBuffer.data(), exactBuffer.data() + exactBuffer.size(),
                                   magnitude, std::chars_format::scientific, kExactPrecision);
  const Scientific x = SplitScientific(exactBuffer.data(), exact.ptr);
  return Truncate(x, kSignificantDigits, DigitAt(x, kSignificantDigits) >= '5');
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

bool IsValidScalar(char32_t ch) {
  return ch <= 0x10FFFF && (ch < 0xD800 || ch > 0xDFFF);
}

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

char32_t DecimalSeparatorFor(std::u32string_view localeItem) noexcept {
  if (localeItem.size() != 1 || !IsValidScalar(localeItem[0])) return U'.';
  return localeItem[0];
}

}  // namespace qx917
