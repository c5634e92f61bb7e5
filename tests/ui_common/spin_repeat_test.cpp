// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The arrow buttons' hold-and-repeat timing, as scripts of pointer and timer events.
#include "ui/common/spin_repeat.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace qx917::ui {
namespace {

// 'u'/'d' press the up/down arrow, 't' a timer tick, 'o'/'i' the pointer moves off/onto the
// arrow, 'r' the release. Each event leaves one character in the trace: 'U' or 'D' for a step,
// '.' for none.
struct RepeatCase {
  std::string script;
  std::string trace;
};

void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.script << " -> " << c.trace; }

std::string TraceOf(const std::string& script) {
  SpinRepeat repeat;
  std::string trace;
  const auto mark = [&trace](SpinArrow arrow) {
    trace += arrow == SpinArrow::Up ? 'U' : arrow == SpinArrow::Down ? 'D' : '.';
  };
  for (const char event : script) {
    switch (event) {
      case 'u':
        repeat.Press(SpinArrow::Up);
        mark(SpinArrow::None);
        break;
      case 'd':
        repeat.Press(SpinArrow::Down);
        mark(SpinArrow::None);
        break;
      case 't':
        mark(repeat.TimerFired());
        break;
      case 'o':
        repeat.PointerOver(false);
        mark(SpinArrow::None);
        break;
      case 'i':
        repeat.PointerOver(true);
        mark(SpinArrow::None);
        break;
      case 'r':
        mark(repeat.Release());
        break;
      default:
        ADD_FAILURE() << "unknown script event " << event;
    }
  }
  return trace;
}

class SpinRepeatScript : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(SpinRepeatScript, StepsAsTraced) { EXPECT_EQ(TraceOf(GetParam().script), GetParam().trace); }

INSTANTIATE_TEST_SUITE_P(Holds, SpinRepeatScript,
                         ::testing::ValuesIn(std::vector<RepeatCase>{
                             {"ur", ".U"},  // a click steps on release
                             {"dr", ".D"},
                             {"utttr", ".UUUU"},        // held past the threshold
                             {"uor", "..."},            // released off the arrow
                             {"utottitr", ".U....UU"},  // ticks pause while off the arrow
                             {"uotitr", "....UU"},      // off at the threshold, back later
                             {"urt", ".U."},            // a tick after the release steps nothing
                         }));

TEST(SpinRepeatTimer, WaitsTheThresholdThenRepeats) {
  SpinRepeat repeat;
  EXPECT_EQ(repeat.TimerIntervalMs(), 0);
  repeat.Press(SpinArrow::Down);
  EXPECT_EQ(repeat.TimerIntervalMs(), 400);
  repeat.TimerFired();
  EXPECT_EQ(repeat.TimerIntervalMs(), 100);
  repeat.Release();
  EXPECT_EQ(repeat.TimerIntervalMs(), 0);
  EXPECT_EQ(repeat.Held(), SpinArrow::None);
  // A new press starts from the threshold again.
  repeat.Press(SpinArrow::Up);
  EXPECT_EQ(repeat.TimerIntervalMs(), 400);
}

}  // namespace
}  // namespace qx917::ui
