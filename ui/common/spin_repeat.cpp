// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/common/spin_repeat.h"

namespace qx917::ui {

// Keeps one hold as three fields: the arrow, whether the pointer is on it, and whether a tick has
// come, which selects the interval.
void SpinRepeat::Press(SpinArrow arrow) noexcept {
  held_ = arrow;
  over_ = arrow != SpinArrow::None;
  repeating_ = false;
}

void SpinRepeat::PointerOver(bool over) noexcept { over_ = over; }

SpinArrow SpinRepeat::TimerFired() noexcept {
  if (held_ == SpinArrow::None) return SpinArrow::None;
  // Set even with the pointer off the arrow, so the interval shortens regardless.
  repeating_ = true;
  return over_ ? held_ : SpinArrow::None;
}

SpinArrow SpinRepeat::Release() noexcept {
  // Read before the resets below clear both fields.
  const SpinArrow stepped = over_ ? held_ : SpinArrow::None;
  held_ = SpinArrow::None;
  over_ = false;
  repeating_ = false;
  return stepped;
}

int SpinRepeat::TimerIntervalMs() const noexcept {
  if (held_ == SpinArrow::None) return 0;
  return repeating_ ? kRepeatMs : kThresholdMs;
}

}  // namespace qx917::ui
