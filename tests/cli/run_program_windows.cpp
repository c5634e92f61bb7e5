// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// RunProgram on Windows: CreateProcessW with three pipes, fed and drained by threads.
#include <windows.h>

#include <algorithm>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "run_program.h"
#include "windows_process.h"

namespace qx917::test {
namespace {

// Quotes one argument so that the C runtime's command-line parser gives it back unchanged:
// backslashes count only before a quote.
void AppendQuoted(std::wstring& line, const std::wstring& arg) {
  if (!line.empty()) line += L' ';
  if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
    line += arg;
    return;
  }
  line += L'"';
  std::size_t backslashes = 0;
  for (const wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    if (c == L'"') backslashes = backslashes * 2 + 1;
    line.append(backslashes, L'\\');
    backslashes = 0;
    line += c;
  }
  line.append(backslashes * 2, L'\\');
  line += L'"';
}

// The child's end is inherited, ours is not.
struct Pipe {
  Handle ours;
  Handle theirs;
  explicit Pipe(bool childReads) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    Handle read;
    Handle write;
    if (!CreatePipe(read.Out(), write.Out(), &inherit, 0)) Fail("CreatePipe");
    std::swap(*ours.Out(), *(childReads ? write.Out() : read.Out()));
    std::swap(*theirs.Out(), *(childReads ? read.Out() : write.Out()));
    if (!SetHandleInformation(ours.Get(), HANDLE_FLAG_INHERIT, 0)) Fail("SetHandleInformation");
  }
};

void Drain(HANDLE from, std::string& sink) {
  char buffer[65536];
  DWORD got = 0;
  while (ReadFile(from, buffer, sizeof buffer, &got, nullptr) && got > 0) sink.append(buffer, got);
}

}  // namespace

ProgramRun RunProgram(const std::string& path, const std::vector<std::string>& args,
                      const std::string& input) {
  Pipe in(true);
  Pipe out(false);
  Pipe err(false);

  const std::wstring program = Wide(path);
  std::wstring commandLine;
  AppendQuoted(commandLine, program);
  for (const std::string& arg : args) AppendQuoted(commandLine, Wide(arg));

  const Handle processHandle = StartProcess(program, std::move(commandLine), in.theirs.Get(),
                                            out.theirs.Get(), err.theirs.Get());
  in.theirs.Close();
  out.theirs.Close();
  err.theirs.Close();

  ProgramRun run;
  // Separate threads, so that neither side can block the other on a full pipe.
  std::thread feeder([&in, &input] {
    std::size_t written = 0;
    while (written < input.size()) {
      DWORD put = 0;
      const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(input.size() - written, 65536));
      // Fails once the program has stopped reading.
      if (!WriteFile(in.ours.Get(), input.data() + written, chunk, &put, nullptr)) break;
      written += put;
    }
    in.ours.Close();
  });
  std::thread errReader([&err, &run] { Drain(err.ours.Get(), run.err); });
  Drain(out.ours.Get(), run.out);
  feeder.join();
  errReader.join();

  if (WaitForSingleObject(processHandle.Get(), INFINITE) != WAIT_OBJECT_0) {
    Fail("WaitForSingleObject");
  }
  DWORD code = 0;
  if (!GetExitCodeProcess(processHandle.Get(), &code)) Fail("GetExitCodeProcess");
  // An exception that ends a process leaves its NTSTATUS (0xC...) as the exit code.
  run.exited = code < 0xC0000000u;
  run.status = run.exited ? static_cast<int>(code) : -1;
  run.signal = run.exited ? 0 : static_cast<int>(code & 0x7FFFFFFFu);
  return run;
}

}  // namespace qx917::test
