// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The arrow buttons' pointer handling, as scripts of pointer and timer events on a 15 x 18
// area (rows 0..8 Up, 9..17 Down).
#include "ui/common/spin_pointer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace qx917::ui {
namespace {

constexpr int kWidth = 15;
constexpr int kHeight = 18;

// Events: 'U'/'D' press on the up/down arrow, 'X' press off both (at the area's left edge,
// outside), 'u'/'d' the pointer moves onto up/down, 'o' off the area, 'R' release where the
// pointer is, 't' a timer tick, 'l' the pointer leaves the area, 'c' the hold is cancelled.
// Each event leaves "<step><up look><down look>" and a space in the trace: the step 'U', 'D'
// or '.', the looks 'n'ormal, 'h'ot, 'p'ressed.
struct PointerCase {
  std::string script;
  std::string trace;
};

void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.script << " -> " << c.trace; }

char LookChar(ArrowLook look) {
  switch (look) {
    case ArrowLook::Normal:
      return 'n';
    case ArrowLook::Hot:
      return 'h';
    case ArrowLook::Pressed:
      return 'p';
    case ArrowLook::Disabled:
      return 'x';
  }
  return '?';
}

std::string TraceOf(const std::string& script) {
  SpinPointer pointer;
  std::string trace;
  int x = -5;
  int y = 4;
  for (const char event : script) {
    SpinPointerEffect effect;
    switch (event) {
      case 'U':
      case 'u':
        x = 7, y = 4;
        effect = event == 'U' ? pointer.Press(x, y, kWidth, kHeight)
                              : pointer.Move(x, y, kWidth, kHeight);
        break;
      case 'D':
      case 'd':
        x = 7, y = 13;
        effect = event == 'D' ? pointer.Press(x, y, kWidth, kHeight)
                              : pointer.Move(x, y, kWidth, kHeight);
        break;
      case 'X':
        x = -1, y = 4;
        effect = pointer.Press(x, y, kWidth, kHeight);
        break;
      case 'o':
        x = -30, y = -30;
        effect = pointer.Move(x, y, kWidth, kHeight);
        break;
      case 'R':
        effect = pointer.Release(x, y, kWidth, kHeight);
        break;
      case 't':
        effect = pointer.TimerFired();
        break;
      case 'l':
        effect = pointer.Leave();
        break;
      case 'c':
        effect = pointer.Cancel();
        break;
      default:
        ADD_FAILURE() << "unknown script event " << event;
    }
    if (!trace.empty()) trace += ' ';
    trace += effect.Step == SpinArrow::Up ? 'U' : effect.Step == SpinArrow::Down ? 'D' : '.';
    trace += LookChar(pointer.LookOf(SpinArrow::Up, true));
    trace += LookChar(pointer.LookOf(SpinArrow::Down, true));
  }
  return trace;
}

class SpinPointerScript : public ::testing::TestWithParam<PointerCase> {};

TEST_P(SpinPointerScript, StepsAndLooksAsTraced) {
  EXPECT_EQ(TraceOf(GetParam().script), GetParam().trace);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, SpinPointerScript,
    ::testing::ValuesIn(std::vector<PointerCase>{
        {"UR", ".pn Uhn"},            // a click steps on release; the pointer rests there: hot
        {"DR", ".np Dnh"},            //
        {"UttR", ".pn Upn Upn Uhn"},  // held past the threshold
        {"UoR", ".pn .nn .nn"},       // released off the area
        {"UdR", ".pn .nn .nh"},       // slid onto the other arrow: off the pressed one
        {"UottutR", ".pn .nn .nn .nn .pn Upn Uhn"},  // ticks pause while off the arrow
        {"URt", ".pn Uhn .hn"},                      // a tick after the release steps nothing
        {"XR", ".nn .nn"},                           // a press off both arrows holds nothing
        {"UUR", ".pn .pn Uhn"},                      // a second press during the hold is ignored
        {"udol", ".hn .nh .nn .nn"},                 // hovering: hot follows the pointer
        {"ul", ".hn .nn"},                           // leaving the area clears hot
        {"Ul", ".pn .pn"},                           // leaving during the hold changes nothing
        {"UtcR", ".pn Upn .nn .nn"},  // cancelled: no step, nothing pressed, release is idle
        {"uc", ".hn .nn"},            // cancel clears hot too
    }));

TEST(SpinPointer, APressEntersTheFieldCapturesAndStartsTheThresholdTimer) {
  SpinPointer pointer;
  const SpinPointerEffect press = pointer.Press(7, 4, kWidth, kHeight);
  EXPECT_TRUE(press.EnterField);
  EXPECT_TRUE(press.Capture);
  EXPECT_EQ(press.Timer, SpinRepeat::kThresholdMs);
  EXPECT_EQ(press.Step, SpinArrow::None);
  EXPECT_TRUE(press.Redraw);
  // The first tick switches to the repeat interval; later ticks leave the timer running.
  EXPECT_EQ(pointer.TimerFired().Timer, SpinRepeat::kRepeatMs);
  EXPECT_EQ(pointer.TimerFired().Timer, SpinPointerEffect::kTimerKeep);
  const SpinPointerEffect release = pointer.Release(7, 4, kWidth, kHeight);
  EXPECT_TRUE(release.ReleaseCapture);
  EXPECT_EQ(release.Timer, SpinPointerEffect::kTimerStop);
  EXPECT_FALSE(release.EnterField);
  EXPECT_EQ(pointer.Held(), SpinArrow::None);
}

TEST(SpinPointer, APressOffTheArrowsOrATickWhileIdleDoesNothing) {
  SpinPointer pointer;
  EXPECT_EQ(pointer.Press(15, 4, kWidth, kHeight), SpinPointerEffect{});
  EXPECT_EQ(pointer.Release(7, 4, kWidth, kHeight), SpinPointerEffect{});
  EXPECT_EQ(pointer.TimerFired().Timer, SpinPointerEffect::kTimerStop);
  EXPECT_EQ(pointer.Cancel(), SpinPointerEffect{});
}

TEST(SpinPointer, CancelReleasesTheCaptureAndStopsTheTimer) {
  SpinPointer pointer;
  pointer.Press(7, 13, kWidth, kHeight);
  const SpinPointerEffect cancel = pointer.Cancel();
  EXPECT_TRUE(cancel.ReleaseCapture);
  EXPECT_EQ(cancel.Timer, SpinPointerEffect::kTimerStop);
  EXPECT_EQ(cancel.Step, SpinArrow::None);
  EXPECT_TRUE(cancel.Redraw);
}

TEST(SpinPointer, EveryArrowLooksDisabledInADisabledField) {
  SpinPointer pointer;
  pointer.Press(7, 4, kWidth, kHeight);
  EXPECT_EQ(pointer.LookOf(SpinArrow::Up, false), ArrowLook::Disabled);
  EXPECT_EQ(pointer.LookOf(SpinArrow::Down, false), ArrowLook::Disabled);
  EXPECT_EQ(pointer.LookOf(SpinArrow::Up, true), ArrowLook::Pressed);
}

}  // namespace
}  // namespace qx917::ui
