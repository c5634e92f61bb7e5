// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "tests/ui_win32/window_state.h"

#include <cstddef>
#include <string>

#include "tests/ui_win32/foreign_window.h"
#include "ui/common/form_layout.h"

namespace qx917::inspect {
namespace {

// Takes a snapshot of a calculator window that belongs to another process and writes it down as
// text pairs. ReadState looks up the main window first and then hands one list by reference to
// AddComponents and AddMessageBox, so the pairs stand in the order of the calls. The message box
// is found before the focus is named, because a focused control of the box is described through
// it. Without a main window the reading ends early, after the pairs of a box that has no owner.
// ValueOf looks a key up in the finished list.
constexpr int kFirstControlId = 1000;

std::string Flag(bool on) { return on ? "1" : "0"; }

// Writes left, top, width and height, not the four edges: left 10, top 20, right 110 and bottom 45
// give "10,20,100,25".
std::string RectText(const RECT& rect) {
  return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," +
         std::to_string(rect.right - rect.left) + "," + std::to_string(rect.bottom - rect.top);
}

// The component name of a control ID of the main window, or a description of another window.
std::string NameOfFocus(HWND focus, HWND main, HWND box) {
  if (focus == nullptr) return "none";
  if (GetParent(focus) == main) {
    // AddComponents adds the same offset to spec.Id, so the table must stay in the order of the
    // enum values: ID 1003 is entry 3. GetDlgCtrlID returns 0 on failure, which gives -1000 and is
    // kept out by the range test. A child with an ID outside the table ends up as "other:" below.
    const int index = GetDlgCtrlID(focus) - kFirstControlId;
    if (index >= 0 && static_cast<std::size_t>(index) < ui::kFormMainComponentCount) {
      return std::string(ui::kFormMainComponents[static_cast<std::size_t>(index)].Name);
    }
  }
  if (focus == main) return "main";
  // GetParent gives null for a top-level window without an owner, which would equal a null `box`;
  // the first test rules that match out.
  if (box != nullptr && GetParent(focus) == box) return "box:" + WindowText(focus);
  return "other:" + ClassName(focus);
}

void AddComponents(State& state, HWND main) {
  for (const ui::ComponentSpec& spec : ui::kFormMainComponents) {
    const std::string key = "c." + std::string(spec.Name);
    const HWND control =
        GetDlgItem(main, kFirstControlId + static_cast<int>(static_cast<std::size_t>(spec.Id)));
    state.emplace_back(key + ".found", Flag(control != nullptr));
    if (control == nullptr) continue;
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_EXSTYLE));
    state.emplace_back(key + ".class", ClassName(control));
    state.emplace_back(key + ".text", WindowText(control));
    state.emplace_back(key + ".rect", RectText(RectIn(control, main)));
    state.emplace_back(key + ".screen", RectText(RectIn(control, nullptr)));
    // IsWindowVisible also looks at the parents, so a control of a hidden main window reads 0.
    // IsWindowEnabled looks at the control alone, so an enabled control still reads 1 while a
    // message box disables the main window.
    state.emplace_back(key + ".visible", Flag(IsWindowVisible(control) != FALSE));
    state.emplace_back(key + ".enabled", Flag(IsWindowEnabled(control) != FALSE));
    state.emplace_back(key + ".tabstop", Flag((style & WS_TABSTOP) != 0));
    state.emplace_back(key + ".sunken",
                       Flag((style & SS_SUNKEN) != 0 || (exStyle & WS_EX_STATICEDGE) != 0 ||
                            (exStyle & WS_EX_CLIENTEDGE) != 0));
    if (spec.Kind != ui::ComponentKind::SpinEdit) continue;
    // With both parameters 0, EM_GETSEL needs no buffer in the other process: it packs the start
    // into the low word and the end into the high word of its result. 0x00040001 becomes "1,4".
    const LRESULT selection = SendPlain(control, EM_GETSEL, 0, 0, -1);
    state.emplace_back(key + ".sel",
                       std::to_string(LOWORD(selection)) + "," + std::to_string(HIWORD(selection)));
    const HWND arrows = FindWindowExW(control, nullptr, L"TSpinButtons", nullptr);
    state.emplace_back(key + ".arrows.found", Flag(arrows != nullptr));
    if (arrows != nullptr) {
      state.emplace_back(key + ".arrows.rect", RectText(RectIn(arrows, control)));
      state.emplace_back(key + ".arrows.screen", RectText(RectIn(arrows, nullptr)));
      RECT client{};
      GetClientRect(control, &client);
      state.emplace_back(key + ".client", RectText(client));
    }
  }
}

void AddMessageBox(State& state, HWND box) {
  state.emplace_back("box.found", Flag(box != nullptr));
  if (box == nullptr) return;
  state.emplace_back("box.title", WindowText(box));
  state.emplace_back("box.visible", Flag(IsWindowVisible(box) != FALSE));
  std::string buttons;
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    const std::string kind = ClassName(child);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
    if (_stricmp(kind.c_str(), "Button") == 0) {
      if (!buttons.empty()) buttons += '|';
      buttons += WindowText(child);
    } else if (_stricmp(kind.c_str(), "Static") == 0 && (style & SS_TYPEMASK) == SS_ICON) {
      // The icon branch comes before the general Static one, so an icon control does not become a
      // "box.text" pair; a hidden one adds nothing.
      if (IsWindowVisible(child) == FALSE) continue;
      // Icon handles belong to the box's process; the driver compares the pixels on screen.
      state.emplace_back("box.icon.screen", RectText(RectIn(child, nullptr)));
    } else if (_stricmp(kind.c_str(), "Static") == 0) {
      const std::string text = WindowText(child);
      // Each static control with text adds its own "box.text" pair; ValueOf returns the first of
      // them.
      if (!text.empty()) state.emplace_back("box.text", text);
    }
  }
  state.emplace_back("box.buttons", buttons);
}

// A visible top-level window of class `className` in the process of `main`, null when none.
HWND ShownWindowOfProgram(const wchar_t* className, HWND main) {
  DWORD mainProcess = 0;
  GetWindowThreadProcessId(main, &mainProcess);
  // Passing the last window found as the second argument resumes the search behind it in Z order;
  // the null parent means top-level windows.
  for (HWND window = FindWindowExW(nullptr, nullptr, className, nullptr); window != nullptr;
       window = FindWindowExW(nullptr, window, className, nullptr)) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // Other programs have windows of the same system class, and a tool tip control can exist while
    // hidden, so both tests are needed.
    if (process == mainProcess && IsWindowVisible(window) != FALSE) return window;
  }
  return nullptr;
}

}  // namespace

HWND FindMainWindow() { return FindWindowW(L"TFormMain", nullptr); }

HWND FindMessageBox(HWND main) {
  for (HWND box = FindWindowExW(nullptr, nullptr, L"#32770", nullptr); box != nullptr;
       box = FindWindowExW(nullptr, box, L"#32770", nullptr)) {
    // #32770 is the class of dialogs in general, so the owner has to pick the right one. With a
    // null `main` the comparison picks a dialog that has no owner, which ReadState relies on when
    // there is no main window.
    if (GetWindow(box, GW_OWNER) == main) return box;
  }
  return nullptr;
}

State ReadState() {
  State state;
  const HWND main = FindMainWindow();
  state.emplace_back("main.found", Flag(main != nullptr));
  state.emplace_back("app.found", Flag(FindWindowW(L"TApplication", nullptr) != nullptr));
  if (main == nullptr) {
    // A box with no owner: the start-up failure box.
    AddMessageBox(state, FindMessageBox(nullptr));
    return state;
  }
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(main, GWL_STYLE));
  const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(main, GWL_EXSTYLE));
  RECT client{};
  GetClientRect(main, &client);
  POINT origin{0, 0};
  ClientToScreen(main, &origin);
  state.emplace_back("main.caption", WindowText(main));
  // GetClientRect sets left and top to 0, so right and bottom are the width and height.
  state.emplace_back("main.client",
                     std::to_string(client.right) + "x" + std::to_string(client.bottom));
  state.emplace_back("main.client.screen",
                     std::to_string(origin.x) + "," + std::to_string(origin.y));
  state.emplace_back("main.visible", Flag(IsWindowVisible(main) != FALSE));
  state.emplace_back("main.enabled", Flag(IsWindowEnabled(main) != FALSE));
  state.emplace_back("main.iconic", Flag(IsIconic(main) != FALSE));
  state.emplace_back("main.zoomed", Flag(IsZoomed(main) != FALSE));
  state.emplace_back("main.sysmenu", Flag((style & WS_SYSMENU) != 0));
  state.emplace_back("main.minimizebox", Flag((style & WS_MINIMIZEBOX) != 0));
  state.emplace_back("main.maximizebox", Flag((style & WS_MAXIMIZEBOX) != 0));
  state.emplace_back("main.thickframe", Flag((style & WS_THICKFRAME) != 0));
  state.emplace_back("main.dlgmodalframe", Flag((exStyle & WS_EX_DLGMODALFRAME) != 0));
  state.emplace_back("main.contexthelp", Flag((exStyle & WS_EX_CONTEXTHELP) != 0));
  state.emplace_back("main.foreground", Flag(GetForegroundWindow() == main));
  const HWND owner = GetWindow(main, GW_OWNER);
  state.emplace_back("owner.class", owner != nullptr ? ClassName(owner) : "");
  state.emplace_back("owner.caption", owner != nullptr ? WindowText(owner) : "");

  const HWND box = FindMessageBox(main);
  GUITHREADINFO thread{};
  // GetGUIThreadInfo fails unless cbSize holds the structure's size beforehand.
  thread.cbSize = sizeof(thread);
  // Focus and capture belong to a thread's input state, and GetFocus would report the caller's
  // own; hence the query by the main window's thread.
  const DWORD threadId = GetWindowThreadProcessId(main, nullptr);
  const bool known = GetGUIThreadInfo(threadId, &thread) != FALSE;
  // "unknown" means the query failed, "none" that the thread has no focused window. After a
  // failure capture and menumode read 0.
  state.emplace_back("focus", known ? NameOfFocus(thread.hwndFocus, main, box) : "unknown");
  state.emplace_back("capture", Flag(known && thread.hwndCapture != nullptr));
  state.emplace_back("menumode", Flag(known && (thread.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE |
                                                                GUI_SYSTEMMENUMODE)) != 0));
  AddComponents(state, main);
  AddMessageBox(state, box);
  // A tool tip shown for a window of the program (a cut result field's).
  const HWND toolTip = ShownWindowOfProgram(L"tooltips_class32", main);
  state.emplace_back("tooltip.visible", Flag(toolTip != nullptr));
  if (toolTip != nullptr) state.emplace_back("tooltip.screen", RectText(RectIn(toolTip, nullptr)));
  // A popup menu of the program that shows (a result field's copy menu).
  const HWND menu = ShownWindowOfProgram(L"#32768", main);
  state.emplace_back("menu.found", Flag(menu != nullptr));
  if (menu != nullptr) state.emplace_back("menu.screen", RectText(RectIn(menu, nullptr)));
  return state;
}

// An empty result can mean an absent key or a stored empty value, such as "owner.class" without an
// owner.
std::string ValueOf(const State& state, const std::string& key) {
  for (const auto& [name, value] : state) {
    if (name == key) return value;
  }
  return {};
}

}  // namespace qx917::inspect
