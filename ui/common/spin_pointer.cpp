// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/common/spin_pointer.h"

#include "ui/common/component_geometry.h"

namespace qx917::ui {

// Turns pointer and timer events into effects for the front end, with the held arrow kept in
// repeat_ and the hovered one in hot_. Press starts a hold, Move and TimerFired act on it, and
// Release or Cancel ends it. hot_ stays None during a hold, so the two states never overlap.
SpinPointerEffect SpinPointer::Press(int x, int y, int width, int height) noexcept {
  if (repeat_.Held() != SpinArrow::None) return {};
  const SpinArrow arrow = ArrowAt(x, y, width, height);
  if (arrow == SpinArrow::None) return {};
  repeat_.Press(arrow);
  hot_ = SpinArrow::None;
  SpinPointerEffect effect;
  effect.EnterField = true;
  effect.Capture = true;
  effect.Timer = repeat_.TimerIntervalMs();
  effect.Redraw = true;
  return effect;
}

SpinPointerEffect SpinPointer::Move(int x, int y, int width, int height) noexcept {
  const SpinArrow under = ArrowAt(x, y, width, height);
  SpinPointerEffect effect;
  if (repeat_.Held() != SpinArrow::None) {
    const bool over = under == repeat_.Held();
    // Redraws only when the pointer crosses the held arrow's edge, since only then does LookOf
    // switch between Pressed and Normal.
    if (over != repeat_.PointerIsOver()) {
      repeat_.PointerOver(over);
      effect.Redraw = true;
    }
  } else if (under != hot_) {
    hot_ = under;
    effect.Redraw = true;
  }
  return effect;
}

SpinPointerEffect SpinPointer::Release(int x, int y, int width, int height) noexcept {
  if (repeat_.Held() == SpinArrow::None) return {};
  const SpinArrow under = ArrowAt(x, y, width, height);
  // Must come before repeat_.Release(), which reads this flag to decide on the step; the last Move
  // may have seen another position.
  repeat_.PointerOver(under == repeat_.Held());
  SpinPointerEffect effect;
  effect.Step = repeat_.Release();
  // The pointer rests where it was released.
  hot_ = under;
  effect.ReleaseCapture = true;
  effect.Timer = SpinPointerEffect::kTimerStop;
  effect.Redraw = true;
  return effect;
}

SpinPointerEffect SpinPointer::Leave() noexcept {
  SpinPointerEffect effect;
  if (repeat_.Held() == SpinArrow::None && hot_ != SpinArrow::None) {
    hot_ = SpinArrow::None;
    effect.Redraw = true;
  }
  return effect;
}

SpinPointerEffect SpinPointer::TimerFired() noexcept {
  SpinPointerEffect effect;
  if (repeat_.Held() == SpinArrow::None) {
    effect.Timer = SpinPointerEffect::kTimerStop;
    return effect;
  }
  // The first tick shortens the interval from 400 to 100 ms, so Timer becomes 100; later ticks
  // find 100 both times and leave kTimerKeep.
  const int before = repeat_.TimerIntervalMs();
  effect.Step = repeat_.TimerFired();
  const int after = repeat_.TimerIntervalMs();
  if (after != before) effect.Timer = after;
  return effect;
}

SpinPointerEffect SpinPointer::Cancel() noexcept {
  SpinPointerEffect effect;
  const bool looked = hot_ != SpinArrow::None || repeat_.Held() != SpinArrow::None;
  hot_ = SpinArrow::None;
  if (repeat_.Held() != SpinArrow::None) {
    repeat_.PointerOver(false);
    // Called only to end the hold: the result is dropped, so effect.Step stays None.
    repeat_.Release();
    effect.ReleaseCapture = true;
    effect.Timer = SpinPointerEffect::kTimerStop;
  }
  effect.Redraw = looked;
  return effect;
}

ArrowLook SpinPointer::LookOf(SpinArrow arrow, bool enabled) const noexcept {
  if (!enabled) return ArrowLook::Disabled;
  if (arrow == SpinArrow::None) return ArrowLook::Normal;
  // During a hold the other arrow stays Normal, even with the pointer on it.
  if (repeat_.Held() != SpinArrow::None) {
    return repeat_.Held() == arrow && repeat_.PointerIsOver() ? ArrowLook::Pressed
                                                              : ArrowLook::Normal;
  }
  return hot_ == arrow ? ArrowLook::Hot : ArrowLook::Normal;
}

}  // namespace qx917::ui
