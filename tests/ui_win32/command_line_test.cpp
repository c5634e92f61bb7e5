// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// qx917calc.exe --version and --help where Windows users run them: redirected into a file or a
// pipe, typed on a console (the program is a GUI program: it attaches to its parent's console),
// and started with neither (a shortcut, Explorer: a message box). Under Wine the console and the
// box need an X display (xvfb-run).
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <qx917/build_info.h>

#include "windows_process.h"

namespace {

using qx917::test::Fail;
using qx917::test::Handle;
using qx917::test::StartProcess;
using qx917::test::Wide;

std::string VersionText() {
  return std::string("qx917calc ") + qx917::build_info::kVersion + "\n" +
         qx917::build_info::kDescription + "\n";
}

SECURITY_ATTRIBUTES Inheritable() { return {sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE}; }

struct BoxSearch {
  DWORD processId;
  HWND box;
};

BOOL CALLBACK FindBox(HWND window, LPARAM search) {
  auto* s = reinterpret_cast<BoxSearch*>(search);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  wchar_t className[16] = {};
  GetClassNameW(window, className, 16);
  if (owner == s->processId && std::wstring_view(className) == L"#32770" &&
      IsWindowVisible(window)) {
    s->box = window;
    return FALSE;
  }
  return TRUE;
}

std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The program's message box, or null when none came up while the program ran or within
// `milliseconds`.
HWND WaitForBox(const Handle& process, DWORD processId, DWORD milliseconds) {
  BoxSearch search{processId, nullptr};
  for (DWORD waited = 0; waited < milliseconds && search.box == nullptr; waited += 50) {
    if (WaitForSingleObject(process.Get(), 50) == WAIT_OBJECT_0) break;
    EnumWindows(FindBox, reinterpret_cast<LPARAM>(&search));
  }
  return search.box;
}

// The exit status; a program still running after 20 s is ended and the test fails, saying
// whether it waits in a message box.
DWORD WaitForExit(const Handle& process) {
  if (WaitForSingleObject(process.Get(), 20000) != WAIT_OBJECT_0) {
    BoxSearch search{GetProcessId(process.Get()), nullptr};
    EnumWindows(FindBox, reinterpret_cast<LPARAM>(&search));
    TerminateProcess(process.Get(), 255);
    ADD_FAILURE() << "the program did not end within 20 s"
                  << (search.box != nullptr ? "; it shows a message box" : "");
    return 255;
  }
  DWORD status = 0;
  if (!GetExitCodeProcess(process.Get(), &status)) Fail("GetExitCodeProcess");
  return status;
}

// Starts qx917calc.exe with `arguments` and no standard handles at all, as Explorer or a console
// starts a GUI program; `flags` are CreateProcessW's.
Handle StartWithoutHandles(const std::wstring& arguments, DWORD flags, DWORD* processId) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  PROCESS_INFORMATION process{};
  std::wstring commandLine = L"qx917calc.exe " + arguments;
  if (!CreateProcessW(Wide(QX917CALC_EXECUTABLE).c_str(), commandLine.data(), nullptr, nullptr,
                      FALSE, flags, nullptr, nullptr, &startup, &process)) {
    Fail("CreateProcessW");
  }
  CloseHandle(process.hThread);
  *processId = process.dwProcessId;
  return Handle(process.hProcess);
}

// Everything read from a pipe that the program wrote into and ended.
std::string RunIntoPipe(const std::wstring& arguments, DWORD* status) {
  SECURITY_ATTRIBUTES inherit = Inheritable();
  HANDLE read = nullptr;
  HANDLE write = nullptr;
  if (!CreatePipe(&read, &write, &inherit, 65536)) Fail("CreatePipe");
  const Handle reader(read);
  const Handle writer(write);
  if (!SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0)) Fail("SetHandleInformation");
  const Handle process = StartProcess(Wide(QX917CALC_EXECUTABLE), L"qx917calc.exe " + arguments,
                                      nullptr, writer.Get(), writer.Get());
  *status = WaitForExit(process);
  // What is in the pipe, not up to its end: a Wine helper the program started (the X desktop)
  // may hold an inherited copy of the write end for good.
  std::string bytes;
  char buffer[4096];
  DWORD available = 0;
  while (PeekNamedPipe(read, nullptr, 0, nullptr, &available, nullptr) && available > 0) {
    DWORD got = 0;
    if (!ReadFile(read, buffer, std::min<DWORD>(available, sizeof buffer), &got, nullptr)) {
      Fail("ReadFile");
    }
    bytes.append(buffer, got);
  }
  return bytes;
}

// qx917calc.exe --version > file: the same UTF-8 bytes as on Linux.
TEST(CommandLine, VersionRedirectedIntoAFile) {
  wchar_t dir[MAX_PATH + 1];
  wchar_t name[MAX_PATH + 1];
  if (GetTempPathW(MAX_PATH + 1, dir) == 0 || GetTempFileNameW(dir, L"qx9", 0, name) == 0) {
    Fail("GetTempFileNameW");
  }
  DWORD status = 0;
  {
    SECURITY_ATTRIBUTES inherit = Inheritable();
    const Handle file(CreateFileW(name, GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_TEMPORARY, nullptr));
    if (file.Get() == INVALID_HANDLE_VALUE) Fail("CreateFileW");
    status = WaitForExit(StartProcess(Wide(QX917CALC_EXECUTABLE), L"qx917calc.exe --version",
                                      nullptr, file.Get(), file.Get()));
  }
  std::string bytes;
  {
    // Shared for writing: a Wine helper the program started (the X desktop) may still hold the
    // inherited copy of the write handle.
    const Handle file(CreateFileW(name, GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, 0, nullptr));
    if (file.Get() == INVALID_HANDLE_VALUE) Fail("CreateFileW");
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(file.Get(), buffer, sizeof buffer, &got, nullptr) && got > 0) {
      bytes.append(buffer, got);
    }
  }
  DeleteFileW(name);
  EXPECT_EQ(status, 0u);
  EXPECT_EQ(bytes, VersionText());
}

// qx917calc.exe --help | more, and -h the same.
TEST(CommandLine, HelpIntoAPipe) {
  DWORD status = 1;
  const std::string help = RunIntoPipe(L"--help", &status);
  EXPECT_EQ(status, 0u);
  EXPECT_EQ(help.rfind("Usage: qx917calc [--help | -h | --version]\n", 0), 0u) << help;
  EXPECT_NE(help.find("qx917 --help"), std::string::npos) << help;
  EXPECT_EQ(RunIntoPipe(L"-h", &status), help);
  EXPECT_EQ(status, 0u);
}

// The text on a new console after qx917calc.exe `arguments` ran on it, started with `flags`.
std::wstring ConsoleTextAfter(const std::wstring& arguments, DWORD flags, DWORD* status) {
  FreeConsole();
  if (!AllocConsole()) Fail("AllocConsole");
  const Handle console(CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                                   nullptr));
  DWORD mode = 0;
  // Under Wine a new console needs an X display.
  if (!GetConsoleMode(console.Get(), &mode)) Fail("GetConsoleMode of the new console");

  DWORD processId = 0;
  *status = WaitForExit(StartWithoutHandles(arguments, flags, &processId));

  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(console.Get(), &info)) Fail("GetConsoleScreenBufferInfo");
  std::wstring screen;
  std::vector<wchar_t> row(static_cast<std::size_t>(info.dwSize.X));
  for (SHORT y = 0; y < info.dwCursorPosition.Y; ++y) {
    DWORD read = 0;
    if (!ReadConsoleOutputCharacterW(console.Get(), row.data(), static_cast<DWORD>(row.size()),
                                     COORD{0, y}, &read)) {
      Fail("ReadConsoleOutputCharacterW");
    }
    std::wstring line(row.data(), read);
    line.erase(line.find_last_not_of(L' ') + 1);
    screen += line + L'\n';
  }
  FreeConsole();
  return screen;
}

// Typed on a console: the text shows on it, in the console's own characters. Windows starts a
// window program without a console (it attaches to its parent's); Wine hands it the parent's.
TEST(CommandLine, VersionOnTheConsoleItWasTypedOn) {
  for (const DWORD flags : {DWORD{DETACHED_PROCESS}, DWORD{0}}) {
    SCOPED_TRACE(flags == 0 ? "console handed down" : "no console of its own");
    DWORD status = 1;
    EXPECT_EQ(ConsoleTextAfter(L"--version", flags, &status), Wide(VersionText()));
    EXPECT_EQ(status, 0u);
  }
}

// Started from a shortcut or Explorer there is no console and no redirection: a message box
// titled like the program shows the text, and OK ends it.
TEST(CommandLine, VersionInAMessageBoxWithoutAConsole) {
  FreeConsole();
  DWORD processId = 0;
  const Handle process = StartWithoutHandles(L"--version", DETACHED_PROCESS, &processId);
  const HWND box = WaitForBox(process, processId, 20000);
  if (box == nullptr) TerminateProcess(process.Get(), 255);
  ASSERT_NE(box, nullptr) << "no message box of the program came up";
  // Titled as its window is, after the file name.
  EXPECT_EQ(WindowText(box), L"qx917calc");
  std::wstring text = WindowText(GetDlgItem(box, 0xFFFF));
  for (std::size_t cr = text.find(L'\r'); cr != std::wstring::npos; cr = text.find(L'\r')) {
    text.erase(cr, 1);
  }
  // A box ends its last line itself.
  std::wstring expected = Wide(VersionText());
  expected.pop_back();
  EXPECT_EQ(text, expected);
  const HWND ok = GetDlgItem(box, IDOK);
  ASSERT_NE(ok, nullptr) << "the box has no OK button";
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(ok));
  EXPECT_EQ(WaitForExit(process), 0u);
}

}  // namespace
