// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/win32/dpi.h"

#include <stdexcept>

#include "ui/win32/form_font.h"

namespace qx917::win32 {
namespace {

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
using AdjustWindowRectExForDpiFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
using SystemParametersInfoForDpiFunction = BOOL(WINAPI*)(UINT, UINT, void*, UINT, UINT);

constexpr int kEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI

// `name` from `module`, or nullptr where this Windows lacks it. Modules loaded here stay loaded.
template <typename Function>
Function Lookup(const wchar_t* module, const char* name) noexcept {
  // A module already in the process is used without taking a reference; otherwise LoadLibraryW
  // takes one that is not given back, so the pointers found in it stay valid.
  HMODULE handle = GetModuleHandleW(module);
  if (handle == nullptr) handle = LoadLibraryW(module);
  if (handle == nullptr) return nullptr;
  const FARPROC found = GetProcAddress(handle, name);
  // Through the function type without parameters, which stands for any function type.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

// Each pointer is looked up on its own, so one can be null while another is set. Callers test the
// very pointer they are about to call.
struct TDpiFunctions {
  GetDpiForWindowFunction GetDpiForWindow =
      Lookup<GetDpiForWindowFunction>(L"user32.dll", "GetDpiForWindow");
  GetDpiForMonitorFunction GetDpiForMonitor =
      Lookup<GetDpiForMonitorFunction>(L"shcore.dll", "GetDpiForMonitor");
  AdjustWindowRectExForDpiFunction AdjustWindowRectExForDpi =
      Lookup<AdjustWindowRectExForDpiFunction>(L"user32.dll", "AdjustWindowRectExForDpi");
  SystemParametersInfoForDpiFunction SystemParametersInfoForDpi =
      Lookup<SystemParametersInfoForDpiFunction>(L"user32.dll", "SystemParametersInfoForDpi");
};

// The lookups run once, at the first call; the language makes that initialization safe between
// threads, and later calls only read the table.
const TDpiFunctions& Functions() noexcept {
  static const TDpiFunctions functions;
  return functions;
}

}  // namespace

// Goes from the most exact source to the coarsest, falling through whenever one is absent or
// fails. A null window skips the first step and is answered for the primary monitor, which
// MONITOR_DEFAULTTOPRIMARY selects.
UINT WindowDpi(HWND window) {
  const TDpiFunctions& functions = Functions();
  if (functions.GetDpiForWindow != nullptr && window != nullptr) {
    const UINT dpi = functions.GetDpiForWindow(window);
    // Zero is how GetDpiForWindow reports an invalid window; the monitor is asked instead.
    if (dpi > 0) return dpi;
  }
  if (functions.GetDpiForMonitor != nullptr) {
    UINT x = 0;
    UINT y = 0;
    HMONITOR monitor = MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY);
    // The vertical value is returned, matching the LOGPIXELSY that ScreenDensity reads.
    if (SUCCEEDED(functions.GetDpiForMonitor(monitor, kEffectiveDpi, &x, &y)) && y > 0) return y;
  }
  return static_cast<UINT>(ScreenDensity());
}

SIZE WindowSizeForClient(SIZE client, DWORD style, DWORD exStyle, UINT dpi) {
  // The client area is put at the origin and the call pushes its edges outward, so left and top
  // usually turn negative and the size is the difference of the edges. With a frame of 3 pixels at
  // the sides and bottom and 26 at the top, a 300 x 200 client gives (-3, -26, 303, 203), hence
  // 306 x 229.
  RECT frame{0, 0, client.cx, client.cy};
  const TDpiFunctions& functions = Functions();
  const BOOL done = functions.AdjustWindowRectExForDpi != nullptr
                        ? functions.AdjustWindowRectExForDpi(&frame, style, FALSE, exStyle, dpi)
                        : AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  if (!done) throw std::runtime_error("the window's frame cannot be worked out");
  return {frame.right - frame.left, frame.bottom - frame.top};
}

TToolTipFont::TToolTipFont(UINT dpi) {
  NONCLIENTMETRICSW metrics{};
  // Windows reads cbSize to learn which layout of the structure the caller has, so it must be set
  // before either call.
  metrics.cbSize = sizeof metrics;
  const TDpiFunctions& functions = Functions();
  const BOOL read =
      functions.SystemParametersInfoForDpi != nullptr
          ? functions.SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics,
                                                 0, dpi)
          : SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  if (!read) throw std::runtime_error("the tool tips' font cannot be read");
  font_ = CreateFontIndirectW(&metrics.lfStatusFont);
  // A throw from the constructor means the destructor does not run; neither throw leaves a font
  // behind, since font_ is still null at both.
  if (font_ == nullptr) throw std::runtime_error("the tool tips' font cannot be created");
}

TToolTipFont::~TToolTipFont() { DeleteObject(font_); }

}  // namespace qx917::win32
