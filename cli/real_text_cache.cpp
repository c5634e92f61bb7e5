// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "cli/real_text_cache.h"

#include <bit>

#include "calc/number_text.h"
#include "cli/json_text.h"

namespace qx917::cli {
namespace {

// 4096 slots hold one AMax block's few dozen PIdeal values and all PBest values of the sweep
// with few evictions, and stay in the L2 cache.
constexpr unsigned kSlotBits = 12;

}  // namespace

RealTextCache::RealTextCache() : slots_(std::size_t{1} << kSlotBits) {}

RealTextCache::Slot& RealTextCache::SlotFor(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  // Fibonacci hashing spreads the low-entropy bit patterns of "small integer times 2^k".
  const auto index = static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15u) >> (64 - kSlotBits));
  Slot& slot = slots_[index];
  if (slot.bits != bits) {
    slot.bits = bits;
    slot.hasText = false;
    slot.hasJson = false;
  }
  return slot;
}

std::string_view RealTextCache::Text(double value) {
  Slot& slot = SlotFor(value);
  if (!slot.hasText) {
    slot.text = RealToText(value, U'.');
    slot.hasText = true;
  }
  return slot.text;
}

std::string_view RealTextCache::JsonNumber(double value) {
  Slot& slot = SlotFor(value);
  if (!slot.hasJson) {
    slot.json.clear();
    AppendJsonNumber(slot.json, value);
    slot.hasJson = true;
  }
  return slot.json;
}

}  // namespace qx917::cli
