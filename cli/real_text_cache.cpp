#include "cli/real_text_cache.h"

#include <bit>

#include "calc/number_text.h"

namespace qx917::cli {
namespace {

// 4096 slots hold one AMax block's few dozen PIdeal values and all PBest values of the sweep
// with few evictions, and stay in the L2 cache.
constexpr unsigned kSlotBits = 12;

}  // namespace

RealTextCache::RealTextCache() : slots_(std::size_t{1} << kSlotBits) {}

std::string_view RealTextCache::Text(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  // Fibonacci hashing spreads the low-entropy bit patterns of "small integer times 2^k".
  const auto index = static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15u) >> (64 - kSlotBits));
  Slot& slot = slots_[index];
  if (!slot.filled || slot.bits != bits) {
    slot.text = RealToText(value, U'.');
    slot.bits = bits;
    slot.filled = true;
  }
  return slot.text;
}

}  // namespace qx917::cli
