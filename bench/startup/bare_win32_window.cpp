// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The baseline for start-up measurements on Windows: a plain Win32 window with the same fifteen
// standard controls at the same places, and nothing of ours (no behaviour, no layout scaling).
#include <windows.h>

namespace {

// Opens one window of fixed size, fills it from a table of child controls and handles messages
// until it is destroyed. The frame is created hidden, each table row becomes a child with the
// shared font, and only then is the window shown, so it first appears complete. Destroying it
// posts the quit message that ends the loop.
struct Placed {
  const wchar_t* className;
  const wchar_t* text;
  DWORD style;
  DWORD exStyle;
  int x, y, width, height;
};

constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_TABSTOP;
constexpr DWORD kResult = SS_LEFTNOWORDWRAP | SS_NOPREFIX;

// Row order is creation order, so it also sets the control ids and the Tab order: the three edits,
// then the button.
constexpr Placed kControls[] = {
    {L"Static", L"AMax:", SS_LEFT, 0, 8, 20, 30, 13},
    {L"Edit", L"0", kEdit, WS_EX_CLIENTEDGE, 56, 16, 65, 22},
    {L"Static", L"Pulsdiv:", SS_LEFT, 0, 8, 52, 37, 13},
    {L"Edit", L"0", kEdit, WS_EX_CLIENTEDGE, 56, 48, 65, 22},
    {L"Static", L"Rampdiv:", SS_LEFT, 0, 8, 84, 45, 13},
    {L"Edit", L"0", kEdit, WS_EX_CLIENTEDGE, 56, 80, 65, 22},
    {L"Static", L"PMul:", SS_LEFT, 0, 312, 66, 27, 13},
    {L"Static", L"0", kResult, WS_EX_STATICEDGE, 344, 64, 58, 17},
    {L"Static", L"PDiv:", SS_LEFT, 0, 312, 98, 26, 13},
    {L"Static", L"0", kResult, WS_EX_STATICEDGE, 344, 96, 58, 17},
    {L"Static", L"PIdeal:", SS_LEFT, 0, 144, 18, 33, 13},
    {L"Static", L"0", kResult, WS_EX_STATICEDGE, 184, 16, 105, 17},
    {L"Static", L"PBest:", SS_LEFT, 0, 144, 72, 31, 13},
    {L"Static", L"0", kResult, WS_EX_STATICEDGE, 184, 72, 105, 17},
    {L"Button", L"&Calculate", BS_PUSHBUTTON | WS_TABSTOP, 0, 56, 120, 113, 33},
};

// WM_CLOSE needs no case: DefWindowProcW answers it by destroying the window, which brings
// WM_DESTROY here.
LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // A system colour stands in for a brush as its index plus one, which keeps index 0 apart from a
  // null brush.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
  windowClass.lpszClassName = L"BareWin32Window";
  RegisterClassExW(&windowClass);

  constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
  // This is the client area. The call moves the edges outward for border and caption, so left and
  // top turn negative and the differences give the outer size.
  RECT frame{0, 0, 407, 163};
  AdjustWindowRectEx(&frame, style, FALSE, WS_EX_DLGMODALFRAME);
  HWND window = CreateWindowExW(WS_EX_DLGMODALFRAME, L"BareWin32Window", L"Bare Win32 window",
                                style, CW_USEDEFAULT, 0, frame.right - frame.left,
                                frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
  // A negative height asks for a character height of 11 pixels, not a cell height.
  HFONT font = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
  // The fifteen rows get ids 1000 to 1014; for a child window the menu parameter carries the id.
  int id = 1000;
  for (const Placed& c : kControls) {
    HWND control = CreateWindowExW(
        c.exStyle, c.className, c.text, WS_CHILD | WS_VISIBLE | c.style, c.x, c.y, c.width,
        c.height, window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id++)), instance, nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  ShowWindow(window, showCommand);

  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    // Handles Tab and the button's Alt+C; a message used up here must not be dispatched again.
    if (IsDialogMessageW(window, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  // Controls do not own a font set by WM_SETFONT, so it is kept until the loop is over.
  DeleteObject(font);
  return 0;
}
