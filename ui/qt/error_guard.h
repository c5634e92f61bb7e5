// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Where an exception stops on Qt: an exception must not leave a slot that a signal connection
// calls, so every slot that may throw is connected through Guarded, which hands the exception
// to the application's one error report.
#pragma once

#include <utility>

namespace qx917::qt {

// Hands the exception being handled to TApplication::HandleException (the error box; the
// program carries on); a beep only when the application is no TApplication. Call only inside
// a catch block.
void HandleCurrentException() noexcept;

// `slot` (callable without arguments) wrapped for a connection: nothing it throws leaves the
// wrapper, it goes to HandleCurrentException.
// connect(BtnCalc, &TBitBtn::Click, this, Guarded([this] { BtnCalcClick(); }));
template <typename Slot>
auto Guarded(Slot slot) {
  return [slot = std::move(slot)]() noexcept {
    try {
      slot();
    } catch (...) {
      HandleCurrentException();
    }
  };
}

}  // namespace qx917::qt
