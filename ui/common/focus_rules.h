// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// When a spin field selects its text and when it counts as left: the entry and leave rules
// every front end translates its own focus events into.
#pragma once

namespace qx917::ui {

// How the keyboard focus came into a field.
enum class EntryCause {
  Keyboard,           // Tab, Shift+Tab, an access key
  Programmatic,       // the start-up focus, a focus set by the program
  MousePressOnText,   // a mouse press on the field's own text
  ArrowButton,        // a press on one of the field's arrow buttons
  WindowReactivated,  // the window got the focus back (another application, a closed box)
};

// True when the whole text is to be selected: with AutoSelect on, on every entry except a
// mouse press on the text; a window getting the focus back is no entry.
constexpr bool SelectsAllOnEntry(EntryCause cause, bool autoSelect) noexcept {
  return autoSelect && cause != EntryCause::MousePressOnText &&
         cause != EntryCause::WindowReactivated;
}

// Where the focus went when a field lost it.
enum class FocusDestination {
  OtherControlOfWindow,  // Tab, a click on another control, the button's mouse press
  OtherWindow,           // another application, a modal box, a popup
};

// True when losing the focus leaves the field, so that its text is clamped: only a move to
// another control of the same window does.
constexpr bool LeavesField(FocusDestination destination) noexcept {
  return destination == FocusDestination::OtherControlOfWindow;
}

}  // namespace qx917::ui
