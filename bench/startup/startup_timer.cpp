// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Start-up time of a window program: from CreateProcess to its first visible top-level window
// of a given class, over several runs; the program is closed (WM_CLOSE) after each run.
// Usage: startup_timer <program.exe> <window class> [runs]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// Measures each run by starting the program, polling the top-level windows until one matches, and
// taking the time on the performance counter. Search carries the process id and class name into
// the enumeration callback and the matching window back out. A run that reaches 60 seconds is
// terminated and adds no time, so the printed count can be lower than the number of runs asked
// for.
struct Search {
  DWORD processId;
  const wchar_t* className;
  HWND found;
};

// Returning FALSE stops EnumWindows, so the first match is kept. The process id rules out a window
// of the same class from another instance.
BOOL CALLBACK FindShown(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  wchar_t className[256] = {};
  GetClassNameW(window, className, 256);
  if (processId == search->processId && IsWindowVisible(window) &&
      std::wcscmp(className, search->className) == 0) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to, LARGE_INTEGER frequency) {
  return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    std::fputs("usage: startup_timer <program.exe> <window class> [runs]\n", stderr);
    return 2;
  }
  // Text that is not a number reads as 0 and is raised to one run.
  const int runs = argc > 3 ? std::max(1, _wtoi(argv[3])) : 10;
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    // CreateProcessW may write to its command line, so it gets a modifiable string, built anew for
    // each run; the quotes keep a path with spaces together.
    std::wstring commandLine = L"\"" + std::wstring(argv[1]) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(argv[1], commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
      std::fprintf(stderr, "cannot start %ls (error %lu)\n", argv[1], GetLastError());
      return 1;
    }
    Search search{process.dwProcessId, argv[2], nullptr};
    LARGE_INTEGER now = start;
    while (search.found == nullptr && Seconds(start, now, frequency) < 60.0) {
      EnumWindows(&FindShown, reinterpret_cast<LPARAM>(&search));
      // Sleeps only after a miss, so a match is timed at once.
      if (search.found == nullptr) Sleep(1);
      QueryPerformanceCounter(&now);
    }
    if (search.found == nullptr) {
      std::fprintf(stderr, "run %d: no visible %ls window within 60 s\n", run + 1, argv[2]);
      TerminateProcess(process.hProcess, 1);
    } else {
      times.push_back(Seconds(start, now, frequency) * 1000.0);
      // Posted, not sent, so the timer does not block in the other program's window procedure; the
      // wait below gives it up to 10 seconds to exit.
      PostMessageW(search.found, WM_CLOSE, 0, 0);
    }
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  if (times.empty()) return 1;
  std::sort(times.begin(), times.end());
  // For an even count the median is the upper middle value: with 10 times it is times[5], the
  // sixth smallest.
  std::printf("%ls: %zu runs, window shown after min %.1f ms, median %.1f ms, max %.1f ms\n",
              argv[1], times.size(), times.front(), times[times.size() / 2], times.back());
  return 0;
}
