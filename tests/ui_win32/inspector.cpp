// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// qx917_inspect: reads and drives the calculator's window from another process under the same
// window system, for the window tests.
//
//   qx917_inspect state [--until key=value]... [--timeout ms] [--settle ms]
//       Prints the window's state, one key=value a line. With --until, polls until every
//       condition holds (exit 0) or the timeout passes (exit 1, state printed all the same);
//       --settle waits that long first, for checks that nothing happens.
//   qx917_inspect layout <text height>   The stored layout scaled for that text height.
//   qx917_inspect press-ok                Presses the error box's button.
//   qx917_inspect clipboard <text>        Puts text on the clipboard.
//   qx917_inspect read-clipboard          Prints clipboard.text=0, or =1 and clipboard=<text>.
//   qx917_inspect decimal <separator>     Sets the decimal separator and announces it.
//   qx917_inspect settext <component> <text>   Sets a component's text by WM_SETTEXT.
//   qx917_inspect dpi <dpi>               Tells the window it is now on a monitor of that DPI.
//   qx917_inspect serve
//       Reads such commands from standard input, one a line with its arguments separated by tabs
//       (UTF-8), and answers each as above, ended by the line "#end <exit status>": one Wine
//       process for a whole group of checks, as every process start costs a good part of a second.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/ui_win32/actions.h"
#include "tests/ui_win32/foreign_window.h"
#include "tests/ui_win32/window_state.h"
#include "ui/common/component_geometry.h"
#include "ui/common/form_layout.h"
#include "ui/common/layout_scale.h"

namespace {

using qx917::inspect::State;

// Backslash, CR and LF escaped, so that every value stays on its line.
std::string Escaped(const std::string& value) {
  std::string result;
  for (const char c : value) {
    if (c == '\\') {
      result += "\\\\";
    } else if (c == '\n') {
      result += "\\n";
    } else if (c == '\r') {
      result += "\\r";
    } else {
      result += c;
    }
  }
  return result;
}

void Print(const State& state) {
  std::string out;
  for (const auto& [key, value] : state) out += key + "=" + Escaped(value) + "\n";
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);
}

bool Holds(const State& state, const std::vector<std::string>& conditions) {
  for (const std::string& condition : conditions) {
    const std::size_t equals = condition.find('=');
    if (equals == std::string::npos) throw std::invalid_argument("--until wants key=value");
    if (qx917::inspect::ValueOf(state, condition.substr(0, equals)) !=
        condition.substr(equals + 1)) {
      return false;
    }
  }
  return true;
}

int StateCommand(const std::vector<std::string>& args) {
  std::vector<std::string> conditions;
  DWORD timeoutMs = 5000;
  DWORD settleMs = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i + 1 >= args.size()) throw std::invalid_argument("option without value: " + args[i]);
    if (args[i] == "--until") {
      conditions.push_back(args[++i]);
    } else if (args[i] == "--timeout") {
      timeoutMs = static_cast<DWORD>(std::stoul(args[++i]));
    } else if (args[i] == "--settle") {
      settleMs = static_cast<DWORD>(std::stoul(args[++i]));
    } else {
      throw std::invalid_argument("unknown option: " + args[i]);
    }
  }
  if (settleMs > 0) Sleep(settleMs);
  const ULONGLONG start = GetTickCount64();
  for (;;) {
    const State state = qx917::inspect::ReadState();
    const bool holds = Holds(state, conditions);
    if (holds || GetTickCount64() - start >= timeoutMs) {
      Print(state);
      return holds ? 0 : 1;
    }
    Sleep(20);
  }
}

int LayoutCommand(const std::vector<std::string>& args) {
  if (args.size() != 1) throw std::invalid_argument("layout wants the text height");
  const int height = std::stoi(args[0]);
  const auto scaled = [height](int length) { return qx917::ui::ScaledLength(length, height); };
  State state;
  state.emplace_back("client", std::to_string(scaled(qx917::ui::kFormMainClientSize.Width)) + "x" +
                                   std::to_string(scaled(qx917::ui::kFormMainClientSize.Height)));
  state.emplace_back("caption", std::string(qx917::ui::kFormMainCaption));
  for (const qx917::ui::ComponentSpec& spec : qx917::ui::kFormMainComponents) {
    const std::string key = "c." + std::string(spec.Name);
    const qx917::ui::LayoutRect& r = spec.Rect;
    state.emplace_back(key + ".rect", std::to_string(scaled(r.Left)) + "," +
                                          std::to_string(scaled(r.Top)) + "," +
                                          std::to_string(scaled(r.Width)) + "," +
                                          std::to_string(scaled(r.Height)));
    state.emplace_back(key + ".text", std::string(spec.Text));
    state.emplace_back(key + ".tabstop", spec.TabStop ? "1" : "0");
    if (spec.Kind == qx917::ui::ComponentKind::SpinEdit) {
      state.emplace_back(key + ".min", std::to_string(spec.MinValue));
      state.emplace_back(key + ".max", std::to_string(spec.MaxValue));
      state.emplace_back(key + ".arrows.width",
                         std::to_string(qx917::ui::SpinButtonsWidth(scaled(r.Height))));
    }
  }
  Print(state);
  return 0;
}

int Run(const std::vector<std::string>& args) {
  if (args.empty())
    throw std::invalid_argument(
        "usage: qx917_inspect state|layout|press-ok|clipboard|read-clipboard|decimal|settext|dpi");
  const std::string& command = args[0];
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (command == "state") return StateCommand(rest);
  if (command == "layout") return LayoutCommand(rest);
  if (command == "press-ok" && rest.empty()) {
    qx917::inspect::PressBoxButton();
    return 0;
  }
  if (command == "clipboard" && rest.size() == 1) {
    qx917::inspect::SetClipboardText(rest[0]);
    return 0;
  }
  if (command == "read-clipboard" && rest.empty()) {
    const std::optional<std::string> text = qx917::inspect::ClipboardText();
    State state{{"clipboard.text", text ? "1" : "0"}};
    if (text) state.emplace_back("clipboard", *text);
    Print(state);
    return 0;
  }
  if (command == "decimal" && rest.size() == 1) {
    qx917::inspect::SetDecimalSeparator(rest[0]);
    return 0;
  }
  if (command == "dpi" && rest.size() == 1) {
    qx917::inspect::SendDpiChange(std::stoi(rest[0]));
    return 0;
  }
  if (command == "settext" && rest.size() == 2) {
    qx917::inspect::SetComponentText(rest[0], rest[1]);
    return 0;
  }
  throw std::invalid_argument("unknown command or wrong arguments: " + command);
}

int RunReportingErrors(const std::vector<std::string>& args) {
  try {
    return Run(args);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "qx917_inspect: %s\n", error.what());
    std::fflush(stderr);
    return 2;
  }
}

int Serve() {
  // Binary: the texts pass unchanged, a Ctrl+Z in one included.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  for (;;) {
    std::string line;
    int c;
    while ((c = std::getchar()) != EOF && c != '\n') line += static_cast<char>(c);
    if (c == EOF && line.empty()) return 0;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> args;
    for (std::size_t start = 0;;) {
      const std::size_t tab = line.find('\t', start);
      args.push_back(
          line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    const int status = RunReportingErrors(args);
    std::printf("#end %d\n", status);
    std::fflush(stdout);
  }
}

}  // namespace

int main() {
  // The arguments as UTF-16, so that any text reaches the clipboard unchanged.
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> args;
  for (int i = 1; i < count; ++i) args.push_back(qx917::inspect::ToUtf8(wide[i]));
  LocalFree(wide);
  if (args.size() == 1 && args[0] == "serve") return Serve();
  return RunReportingErrors(args);
}
