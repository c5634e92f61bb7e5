// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// When a held arrow button of a spin field steps. Free of any toolkit, so that another
// front end can drive it from its own timer and pointer events.
#pragma once

namespace qx917::ui {

enum class SpinArrow { None, Up, Down };

// One press of an arrow button, from press to release. Nothing steps on the press; the
// timer's first tick (kThresholdMs after the press) and every later one (kRepeatMs apart)
// step while the pointer is over the pressed arrow, and the release steps once more when
// it happens over it. Ticks while the pointer is off the arrow step nothing.
class SpinRepeat {
 public:
  static constexpr int kThresholdMs = 400;
  static constexpr int kRepeatMs = 100;

  // Starts holding `arrow` with the pointer over it; the timer is to run TimerIntervalMs().
  void Press(SpinArrow arrow) noexcept;

  // Tells whether the pointer is over the held arrow now.
  void PointerOver(bool over) noexcept;

  // A timer tick: the arrow to step now, or None. Afterwards TimerIntervalMs() is kRepeatMs.
  SpinArrow TimerFired() noexcept;

  // The release: the arrow to step, or None when released off it. Ends the hold.
  SpinArrow Release() noexcept;

  // The arrow held, None when idle.
  SpinArrow Held() const noexcept { return held_; }
  bool PointerIsOver() const noexcept { return held_ != SpinArrow::None && over_; }

  // How long the timer is to run until its next tick; 0 when idle (the timer is to stop).
  int TimerIntervalMs() const noexcept;

 private:
  SpinArrow held_ = SpinArrow::None;
  bool over_ = false;
  bool repeating_ = false;
};

}  // namespace qx917::ui
