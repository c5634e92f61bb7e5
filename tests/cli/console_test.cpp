// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// qx917.exe on a real Windows console: the test makes a console of its own (AllocConsole), runs
// the program attached to it and reads the screen back character by character. Under Wine the
// console needs an X display (xvfb-run).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "cli/console_sink.h"
#include "cli/dispatch.h"
#include "windows_process.h"

namespace {

using qx917::test::Fail;
using qx917::test::Handle;
using qx917::test::StartProcess;
using qx917::test::Wide;

// The text as the screen shows it: lines without their end, none after the last.
std::wstring ScreenText(std::string_view utf8) {
  std::wstring text = Wide(utf8);
  while (!text.empty() && text.back() == L'\n') text.pop_back();
  return text;
}

SECURITY_ATTRIBUTES Inheritable() { return {sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE}; }

// A console of this process's own, on code page 850 (a German Windows console's default), where
// UTF-8 bytes show as other characters; wide enough that no line of ours wraps.
class ConsoleTest : public ::testing::Test {
 protected:
  static constexpr SHORT kWidth = 160;

  void SetUp() override {
    FreeConsole();
    ASSERT_TRUE(AllocConsole()) << "AllocConsole failed, error " << GetLastError();
    SECURITY_ATTRIBUTES inherit = Inheritable();
    output_ = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                          FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
    input_ = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
    DWORD mode = 0;
    ASSERT_TRUE(GetConsoleMode(output_, &mode))
        << "the new console does not work (under Wine it needs an X display)";
    ASSERT_TRUE(SetConsoleOutputCP(850));
    ASSERT_TRUE(SetConsoleScreenBufferSize(output_, COORD{kWidth, 200}));
  }

  void TearDown() override {
    if (output_ != INVALID_HANDLE_VALUE) CloseHandle(output_);
    if (input_ != INVALID_HANDLE_VALUE) CloseHandle(input_);
    FreeConsole();
  }

  // Blanks the whole buffer and puts the cursor home.
  void ClearScreen() const {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleScreenBufferInfo(output_, &info)) Fail("GetConsoleScreenBufferInfo");
    DWORD written = 0;
    const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    if (!FillConsoleOutputCharacterW(output_, L' ', cells, COORD{0, 0}, &written)) {
      Fail("FillConsoleOutputCharacterW");
    }
    if (!SetConsoleCursorPosition(output_, COORD{0, 0})) Fail("SetConsoleCursorPosition");
  }

  // Everything written so far: each row without trailing blanks, up to the cursor's row.
  std::wstring Screen() const {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleScreenBufferInfo(output_, &info)) Fail("GetConsoleScreenBufferInfo");
    const SHORT lastRow = info.dwCursorPosition.X > 0
                              ? info.dwCursorPosition.Y
                              : static_cast<SHORT>(info.dwCursorPosition.Y - 1);
    std::wstring screen;
    std::vector<wchar_t> row(static_cast<std::size_t>(info.dwSize.X));
    for (SHORT y = 0; y <= lastRow; ++y) {
      DWORD read = 0;
      if (!ReadConsoleOutputCharacterW(output_, row.data(), static_cast<DWORD>(row.size()),
                                       COORD{0, y}, &read)) {
        Fail("ReadConsoleOutputCharacterW");
      }
      std::wstring line(row.data(), read);
      line.erase(line.find_last_not_of(L' ') + 1);
      if (y > 0) screen += L'\n';
      screen += line;
    }
    return screen;
  }

  // Runs qx917.exe with its standard streams on the given handles (inheritable) and returns its
  // exit status.
  DWORD Run(const std::wstring& args, HANDLE out, HANDLE err) const {
    const Handle process =
        StartProcess(Wide(QX917_EXECUTABLE), L"qx917.exe " + args, input_, out, err);
    if (WaitForSingleObject(process.Get(), 60000) != WAIT_OBJECT_0) Fail("WaitForSingleObject");
    DWORD status = 0;
    if (!GetExitCodeProcess(process.Get(), &status)) Fail("GetExitCodeProcess");
    return status;
  }

  DWORD RunOnConsole(const std::wstring& args) const { return Run(args, output_, output_); }

  HANDLE output_ = INVALID_HANDLE_VALUE;
  HANDLE input_ = INVALID_HANDLE_VALUE;
};

// A file the program writes instead of the console; read back as bytes.
class CaptureFile {
 public:
  CaptureFile() {
    wchar_t dir[MAX_PATH + 1];
    wchar_t name[MAX_PATH + 1];
    if (GetTempPathW(MAX_PATH + 1, dir) == 0 || GetTempFileNameW(dir, L"qx9", 0, name) == 0) {
      Fail("GetTempFileNameW");
    }
    path_ = name;
    SECURITY_ATTRIBUTES inherit = Inheritable();
    handle_ = CreateFileW(name, GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                          FILE_ATTRIBUTE_TEMPORARY, nullptr);
    if (handle_ == INVALID_HANDLE_VALUE) Fail("CreateFileW");
  }
  CaptureFile(const CaptureFile&) = delete;
  CaptureFile& operator=(const CaptureFile&) = delete;
  ~CaptureFile() {
    CloseHandle(handle_);
    DeleteFileW(path_.c_str());
  }
  HANDLE Get() const { return handle_; }
  std::string Bytes() const {
    const Handle file(CreateFileW(path_.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, 0, nullptr));
    if (file.Get() == INVALID_HANDLE_VALUE) Fail("CreateFileW");
    std::string bytes;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(file.Get(), buffer, sizeof buffer, &got, nullptr) && got > 0) {
      bytes.append(buffer, got);
    }
    return bytes;
  }

 private:
  std::wstring path_;
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};

// The program's output is small enough for the pipe's buffer, so it is read after the exit.
class CapturePipe {
 public:
  CapturePipe() {
    SECURITY_ATTRIBUTES inherit = Inheritable();
    HANDLE read = nullptr;
    HANDLE write = nullptr;
    if (!CreatePipe(&read, &write, &inherit, 65536)) Fail("CreatePipe");
    read_ = read;
    write_ = write;
    if (!SetHandleInformation(read_, HANDLE_FLAG_INHERIT, 0)) Fail("SetHandleInformation");
  }
  CapturePipe(const CapturePipe&) = delete;
  CapturePipe& operator=(const CapturePipe&) = delete;
  ~CapturePipe() {
    CloseHandle(read_);
    if (write_ != nullptr) CloseHandle(write_);
  }
  HANDLE Get() const { return write_; }
  std::string Bytes() {
    CloseHandle(write_);
    write_ = nullptr;
    std::string bytes;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(read_, buffer, sizeof buffer, &got, nullptr) && got > 0) {
      bytes.append(buffer, got);
    }
    return bytes;
  }

 private:
  HANDLE read_ = nullptr;
  HANDLE write_ = nullptr;
};

// What makes the other cases mean something: on this console, UTF-8 bytes do not show as the
// characters they encode.
TEST_F(ConsoleTest, Utf8BytesShowAsOtherCharacters) {
  const std::string_view bytes = "\xC3\xBC\n";  // "ü"
  DWORD written = 0;
  ASSERT_TRUE(
      WriteFile(output_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
  const std::wstring screen = Screen();
  EXPECT_FALSE(screen.empty());
  EXPECT_NE(screen, L"\u00FC");
}

// Only inputs outside the register fields are refused, so the warning that says so comes first.
std::string Warning(std::string_view rampdiv) {
  return "qx917: warning: outside the register fields: Rampdiv " + std::string(rampdiv) +
         " is outside 0..13; computed all the same, but the chip cannot take these inputs\n";
}

struct ErrorCase {
  const wchar_t* args;
  std::string_view rampdiv;
  std::string_view message;
};

TEST_F(ConsoleTest, ErrorTextsShowAsWritten) {
  const ErrorCase cases[] = {
      {L"1 0 16377", "16377", "qx917: Gleitkommaüberlauf.\n"},
      {L"0 0 -2147483648", "-2147483648", "qx917: Ungültige Gleitkommaoperation.\n"},
      {L"1 0 -2147483648", "-2147483648", "qx917: Gleitkommadivision durch Null.\n"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(testing::Message() << L"qx917.exe " << c.args);
    ClearScreen();
    EXPECT_EQ(RunOnConsole(c.args), 1u);
    EXPECT_EQ(Screen(), ScreenText(Warning(c.rampdiv) + std::string(c.message)));
  }
}

TEST_F(ConsoleTest, ReportAndHelpShowAsWritten) {
  EXPECT_EQ(RunOnConsole(L"1000 0 0"), 0u);
  EXPECT_EQ(Screen(), ScreenText("PMul: 250\nPDiv: 2\nPIdeal: 7.8125\nPBest: 7.8125\n"));

  ClearScreen();
  EXPECT_EQ(RunOnConsole(L"--help"), 0u);
  EXPECT_EQ(Screen(), ScreenText(qx917::cli::UsageText()));

  // Without arguments one line on standard error points to the usage.
  ClearScreen();
  EXPECT_EQ(RunOnConsole(L""), 2u);
  EXPECT_EQ(Screen(),
            ScreenText("qx917: expected AMAX PULSDIV RAMPDIV or an option (see qx917 --help)\n"));
}

// Redirected, a stream keeps the UTF-8 bytes and "\n" line ends while the other one still goes
// to the console.
TEST_F(ConsoleTest, RedirectedStreamsGetTheBytes) {
  {
    CapturePipe err;
    EXPECT_EQ(Run(L"1 0 16377", output_, err.Get()), 1u);
    EXPECT_EQ(err.Bytes(), Warning("16377") +
                               "qx917: Gleitkomma\xC3\xBC"
                               "berlauf.\n");
    EXPECT_EQ(Screen(), L"");
  }
  {
    CaptureFile err;
    EXPECT_EQ(Run(L"0 0 -2147483648", output_, err.Get()), 1u);
    EXPECT_EQ(err.Bytes(),
              Warning("-2147483648") + "qx917: Ung\xC3\xBCltige Gleitkommaoperation.\n");
    EXPECT_EQ(Screen(), L"");
  }
  {
    CaptureFile out;
    EXPECT_EQ(Run(L"1000 0 0", out.Get(), output_), 0u);
    EXPECT_EQ(out.Bytes(), "PMul: 250\nPDiv: 2\nPIdeal: 7.8125\nPBest: 7.8125\n");
    EXPECT_EQ(Screen(), L"");
  }
  {
    ClearScreen();
    CapturePipe out;
    EXPECT_EQ(Run(L"1 0 -2147483648", out.Get(), output_), 1u);
    EXPECT_EQ(out.Bytes(), "");
    EXPECT_EQ(Screen(),
              ScreenText(Warning("-2147483648") + "qx917: Gleitkommadivision durch Null."));
  }
}

// A sequence that one write cuts and the next completes shows as its character; one cut at the
// end shows as U+FFFD.
TEST_F(ConsoleTest, SinkJoinsSequencesCutBetweenWrites) {
  {
    qx917::cli::ConsoleSink sink(output_);
    EXPECT_TRUE(sink.Write("Gleitkomma\xC3"));
    EXPECT_TRUE(
        sink.Write("\xBC"
                   "berlauf.\n\xE2\x82"));
    EXPECT_TRUE(sink.Write("\xAC\n\xE2\x82"));
  }
  EXPECT_EQ(Screen(), L"Gleitkomma\u00FCberlauf.\n\u20AC\n\uFFFD");
}

}  // namespace
