// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "calc/decimal_scaling.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace qx917 {
namespace {

// An unsigned integer of fixed capacity in 32-bit limbs, least significant first. 2^1024 (the
// largest double) and 2^53 * 5^400 (the smallest scaled up) both need under 1100 bits.
class WideUnsigned {
 public:
  explicit WideUnsigned(std::uint64_t value) noexcept {
    limbs_[0] = static_cast<std::uint32_t>(value);
    limbs_[1] = static_cast<std::uint32_t>(value >> 32);
    size_ = 2;
    Trim();
  }

  void MultiplyBy(std::uint32_t factor) noexcept {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < size_; ++i) {
      const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
      limbs_[i] = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs_[size_++] = static_cast<std::uint32_t>(carry);
  }

  // Rounds toward zero.
  void DivideBy(std::uint32_t divisor) noexcept {
    std::uint64_t remainder = 0;
    for (std::size_t i = size_; i-- > 0;) {
      const std::uint64_t current = (remainder << 32) | limbs_[i];
      limbs_[i] = static_cast<std::uint32_t>(current / divisor);
      remainder = current % divisor;
    }
    Trim();
  }

  void ShiftLeft(int bits) noexcept {
    const auto limbShift = static_cast<std::size_t>(bits / 32);
    const int bitShift = bits % 32;
    if (size_ == 0) return;
    // From the top down, so that every limb is read before it is overwritten.
    limbs_[size_ + limbShift] = 0;
    for (std::size_t i = size_; i-- > 0;) {
      const std::uint64_t wide = std::uint64_t{limbs_[i]} << bitShift;
      limbs_[i + limbShift + 1] |= static_cast<std::uint32_t>(wide >> 32);
      limbs_[i + limbShift] = static_cast<std::uint32_t>(wide);
    }
    for (std::size_t i = 0; i < limbShift; ++i) limbs_[i] = 0;
    size_ += limbShift + 1;
    Trim();
  }

  // Rounds toward zero.
  void ShiftRight(int bits) noexcept {
    const auto limbShift = static_cast<std::size_t>(bits / 32);
    const int bitShift = bits % 32;
    if (limbShift >= size_) {
      size_ = 0;
      return;
    }
    for (std::size_t i = limbShift; i < size_; ++i) {
      const std::uint64_t pair =
          (i + 1 < size_ ? std::uint64_t{limbs_[i + 1]} << 32 : 0) | limbs_[i];
      limbs_[i - limbShift] = static_cast<std::uint32_t>(pair >> bitShift);
    }
    size_ -= limbShift;
    Trim();
  }

  std::optional<std::uint64_t> ToUint64() const noexcept {
    if (size_ > 2) return std::nullopt;
    return (size_ > 1 ? std::uint64_t{limbs_[1]} << 32 : 0) | (size_ > 0 ? limbs_[0] : 0);
  }

 private:
  static constexpr std::size_t kLimbs = 40;

  void Trim() noexcept {
    while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
  }

  // Only limbs_[0, size_) hold the number; the rest is never read before it is written.
  std::array<std::uint32_t, kLimbs> limbs_;
  std::size_t size_ = 0;
};

// 5^13, the largest power of five in 32 bits.
constexpr int kFiveChunk = 13;
constexpr std::uint32_t kFiveToChunk = 1220703125;

// 5^k for k <= 27, the largest power of five in 64 bits.
constexpr std::array<std::uint64_t, 28> kPowersOfFive = [] {
  std::array<std::uint64_t, 28> powers{};
  powers[0] = 1;
  for (std::size_t k = 1; k < powers.size(); ++k) powers[k] = powers[k - 1] * 5;
  return powers;
}();

std::uint32_t PowerOfFive(int exponent) noexcept {
  return static_cast<std::uint32_t>(kPowersOfFive[static_cast<std::size_t>(exponent)]);
}

// significand * 5^power * 2^shift in 64 bits, or nullopt when significand * 5^power does not
// fit them: the common case, done without a wide number.
std::optional<std::optional<std::uint64_t>> TryNarrow(std::uint64_t significand, int power,
                                                      int shift) noexcept {
  if (power < 0 || power >= static_cast<int>(kPowersOfFive.size())) return std::nullopt;
  const std::uint64_t five = kPowersOfFive[static_cast<std::size_t>(power)];
  if (significand > std::numeric_limits<std::uint64_t>::max() / five) return std::nullopt;
  const std::uint64_t n = significand * five;
  if (shift < 0) return std::optional<std::uint64_t>(-shift >= 64 ? 0 : n >> -shift);
  if (shift >= 64 || n > (std::numeric_limits<std::uint64_t>::max() >> shift)) {
    return std::optional<std::uint64_t>();
  }
  return std::optional<std::uint64_t>(n << shift);
}

void MultiplyByPowerOfFive(WideUnsigned& n, int exponent) noexcept {
  for (; exponent >= kFiveChunk; exponent -= kFiveChunk) n.MultiplyBy(kFiveToChunk);
  n.MultiplyBy(PowerOfFive(exponent));
}

void DivideByPowerOfFive(WideUnsigned& n, int exponent) noexcept {
  for (; exponent >= kFiveChunk; exponent -= kFiveChunk) n.DivideBy(kFiveToChunk);
  n.DivideBy(PowerOfFive(exponent));
}

}  // namespace

std::optional<std::uint64_t> FloorTimesPowerOfTen(double value, int power) {
  if (!std::isfinite(value) || value < 0 || power < -kMaxDecimalScalingPower ||
      power > kMaxDecimalScalingPower) {
    throw std::invalid_argument("FloorTimesPowerOfTen: value or power out of range");
  }
  // value = significand * 2^exponent exactly.
  std::uint64_t bits = 0;  // std::memcpy, as not every library has std::bit_cast yet
  std::memcpy(&bits, &value, sizeof bits);
  const auto biased = static_cast<int>((bits >> 52) & 0x7FF);  // -0.0 has its sign bit set
  std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
  int exponent = -1074;
  if (biased != 0) {
    significand |= std::uint64_t{1} << 52;
    exponent = biased - 1075;
  }
  if (significand != 0) {
    // An odd significand keeps the common values within 64 bits (TryNarrow).
    const int zeros = std::countr_zero(significand);
    significand >>= zeros;
    exponent += zeros;
  }

  // value * 10^power = significand * 5^power * 2^(exponent + power); a negative power of five
  // divides last, after the shift, so that every intermediate is an integer. Flooring in steps
  // floors the whole: floor(floor(x / a) / b) == floor(x / (a * b)).
  const int shift = exponent + power;
  // Nothing divides then, so a non-zero value shifted that far stays above 2^64.
  if (power >= 0 && shift >= 64 && significand != 0) return std::nullopt;
  if (const auto narrow = TryNarrow(significand, power, shift)) return *narrow;
  WideUnsigned n(significand);
  if (power >= 0) MultiplyByPowerOfFive(n, power);
  if (shift >= 0) {
    n.ShiftLeft(shift);
  } else {
    n.ShiftRight(-shift);
  }
  if (power < 0) DivideByPowerOfFive(n, -power);
  return n.ToUint64();
}

}  // namespace qx917
