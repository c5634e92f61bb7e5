// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// What a user of the calculator's window could see, read from outside its process: the main
// window, its fifteen components, the focus and an error box, as ordered key=value pairs.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

namespace qx917::inspect {

using State = std::vector<std::pair<std::string, std::string>>;

// The calculator's main window (class "TFormMain"), null when there is none.
HWND FindMainWindow();

// A message box (#32770) owned by `main`, null when there is none.
HWND FindMessageBox(HWND main);

// The whole state; "main.found=0" alone when there is no main window.
State ReadState();

// The value of `key` in `state`, empty when absent.
std::string ValueOf(const State& state, const std::string& key);

}  // namespace qx917::inspect
