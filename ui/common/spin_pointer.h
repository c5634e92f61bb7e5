// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The arrow buttons' pointer handling, free of any toolkit: what a press, a move, a release, a
// timer tick or a lost capture does, and how each arrow is to look. A front end forwards its
// pointer events here, carries out the effect it gets back and draws the looks it is told.
#pragma once

#include "ui/common/spin_repeat.h"

namespace qx917::ui {

// How one arrow is drawn.
enum class ArrowLook { Normal, Hot, Pressed, Disabled };

// What a front end does after an event, in this order: enter the field, capture or release the
// pointer, set the timer, step, redraw.
struct SpinPointerEffect {
  static constexpr int kTimerKeep = -1;  // leave the timer as it runs
  static constexpr int kTimerStop = 0;

  bool EnterField = false;      // an arrow was pressed: the focus moves into its field
  bool Capture = false;         // the pointer is held by the buttons until the release
  bool ReleaseCapture = false;  // the hold is over
  // kTimerKeep, kTimerStop, or the interval in ms to (re)start the repeat timer with.
  int Timer = kTimerKeep;
  SpinArrow Step = SpinArrow::None;  // one step of the field, up or down
  bool Redraw = false;               // a look changed
  friend constexpr bool operator==(const SpinPointerEffect&, const SpinPointerEffect&) = default;
};

// One pair of arrow buttons. Positions are relative to the buttons' area, which is `width` x
// `height` at the time of the event; the arrows are SpinArrowRect's halves of it. Steps follow
// SpinRepeat: on a release over the pressed arrow, and while it is held. An arrow is Hot while
// the pointer rests on it with no button held, Pressed while it is held with the pointer on it.
class SpinPointer {
 public:
  // The left button went down. A press off both arrows, or during a hold, does nothing.
  SpinPointerEffect Press(int x, int y, int width, int height) noexcept;
  // The pointer moved (held or not).
  SpinPointerEffect Move(int x, int y, int width, int height) noexcept;
  // The left button went up: steps once when over the pressed arrow.
  SpinPointerEffect Release(int x, int y, int width, int height) noexcept;
  // The pointer left the area with no button held.
  SpinPointerEffect Leave() noexcept;
  // The repeat timer ticked.
  SpinPointerEffect TimerFired() noexcept;
  // The hold was taken away (capture lost, the buttons hidden): it ends without a step.
  SpinPointerEffect Cancel() noexcept;

  // The arrow held, None when idle.
  SpinArrow Held() const noexcept { return repeat_.Held(); }
  // How `arrow` is to be drawn; every arrow is Disabled when the field is.
  ArrowLook LookOf(SpinArrow arrow, bool enabled) const noexcept;

 private:
  SpinRepeat repeat_;
  SpinArrow hot_ = SpinArrow::None;
};

}  // namespace qx917::ui
