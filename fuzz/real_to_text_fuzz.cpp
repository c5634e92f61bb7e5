// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Any 64-bit pattern: the text reads back, in the C locale, to a value whose 15-digit rounding
// (halves away from zero) is that text, and its digits match printf's exact expansion.
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "calc/number_text.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

// The 15 significant digits of |value| rounded half up from glibc's exact expansion, with the
// decimal exponent E of 0.ddd * 10^E; trailing zeros dropped.
std::string ExactRounded(double value, int& exponent) {
  static char buffer[1100];
  std::snprintf(buffer, sizeof buffer, "%.800e", std::fabs(value));
  std::string digits;
  const char* p = buffer;
  for (; *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') digits += *p;
  }
  exponent = std::atoi(p + 1) + 1;
  const bool up = digits[15] >= '5';
  digits.resize(15);
  if (up) {
    std::size_t i = 15;
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits.assign(1, '1');  // not = "1": GCC 12 warns falsely (-Wrestrict) at -O3
      ++exponent;
    } else {
      ++digits[i - 1];
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return digits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 8) return 0;
  std::uint64_t bits = 0;
  std::memcpy(&bits, data, sizeof bits);
  const double value = std::bit_cast<double>(bits);
  const std::string text = qx917::RealToText(value);

  if (std::isnan(value)) return Require(text == "NAN"), 0;
  if (std::isinf(value)) return Require(text == (value > 0 ? "INF" : "-INF")), 0;
  if (value == 0) return Require(text == "0"), 0;

  std::setlocale(LC_NUMERIC, "C");
  char* end = nullptr;
  const double back = std::strtod(text.c_str(), &end);
  Require(end == text.c_str() + text.size());
  Require(std::signbit(back) == std::signbit(value));
  // The text has at most 15 digits, so the double nearest to it formats to the same text.
  if (back != 0 && std::isfinite(back)) Require(qx917::RealToText(back) == text);

  int exponent = 0;
  const std::string digits = ExactRounded(value, exponent);
  // Strip sign, separator and exponent to compare digit strings.
  std::string shown;
  for (const char c : text) {
    if (c == 'E') break;
    if (c >= '0' && c <= '9') shown += c;
  }
  while (shown.size() > 1 && shown.front() == '0') shown.erase(0, 1);
  while (shown.size() > 1 && shown.back() == '0') shown.pop_back();
  Require(shown == digits);
  return 0;
}
