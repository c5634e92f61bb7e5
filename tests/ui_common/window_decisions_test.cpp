// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The window's decisions that every front end translates its own events into: entry and leave,
// keys in a spin field, the arrow under the pointer, a result field's width.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ui/common/component_geometry.h"
#include "ui/common/focus_rules.h"
#include "ui/common/spin_keys.h"

namespace qx917::ui {
namespace {

// Two causes expect no selection: a mouse press on the text and the window being reactivated. The
// second argument is AutoSelect; each cause is tried with it on and off, and off overrides the
// cause.
TEST(SelectsAllOnEntry, EveryEntryButAMousePressOnTheText) {
  struct Case {
    EntryCause cause;
    bool selects;
  };
  for (const Case c :
       {Case{EntryCause::Keyboard, true}, Case{EntryCause::Programmatic, true},
        Case{EntryCause::ArrowButton, true}, Case{EntryCause::MousePressOnText, false},
        Case{EntryCause::WindowReactivated, false}}) {
    SCOPED_TRACE(static_cast<int>(c.cause));
    EXPECT_EQ(SelectsAllOnEntry(c.cause, true), c.selects);
    EXPECT_FALSE(SelectsAllOnEntry(c.cause, false)) << "AutoSelect off never selects";
  }
}

// Moving to another window does not count as leaving the field.
TEST(LeavesField, OnlyForAnotherControlOfTheWindow) {
  EXPECT_TRUE(LeavesField(FocusDestination::OtherControlOfWindow));
  EXPECT_FALSE(LeavesField(FocusDestination::OtherWindow));
}

// One key press with the state it meets. The separator is part of the row because the same '.' is
// passed or refused depending on it.
struct KeyCase {
  const char* what;
  SpinKeyPress press;
  bool editorEnabled;
  char32_t separator;
  SpinKeyAction expected;
};

// Prints the label alone, which is enough to find the row in the table.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.what; }

// Sets the text and leaves the other members at their defaults, so a press differs from an empty
// one just where the case needs it. The callers pass string literals, whose storage lasts for the
// whole run.
SpinKeyPress Typed(std::u32string_view text) {
  SpinKeyPress press;
  press.Typed = text;
  return press;
}

// A press without text, for keys that are recognised by their code.
SpinKeyPress Key(SpinKey key, bool alt = false, bool ctrl = false) {
  SpinKeyPress press;
  press.Key = key;
  press.Alt = alt;
  press.Ctrl = ctrl;
  return press;
}

// Works on its own copy of the press. It overwrites Ctrl as well as setting Alt, so wrapping a
// press that already has Ctrl clears it unless ctrl is passed as true.
SpinKeyPress WithAlt(SpinKeyPress press, bool ctrl = false) {
  press.Alt = true;
  press.Ctrl = ctrl;
  return press;
}

// Sets the command flag along with Ctrl, the modifier of the usual shortcut, and carries no text
// for a character filter to look at.
SpinKeyPress Paste() {
  SpinKeyPress press;
  press.Paste = true;
  press.Ctrl = true;
  return press;
}

SpinKeyPress Cut() {
  SpinKeyPress press;
  press.Cut = true;
  press.Ctrl = true;
  return press;
}

class SpinKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(SpinKeyTest, Classifies) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(ClassifySpinKey(c.press, c.editorEnabled, c.separator), c.expected);
}

// The rows fix which rule wins. Up and Down step whatever Alt or the editor state says. Typed text
// with Alt alone goes to the window, but with Ctrl+Alt it is filtered like plain text. The filter
// judges the text as a whole: the x in "12x" refuses all three characters. Enter is refused
// although other control codes pass. With the editor off, typing, paste and cut are refused, while
// a key that types nothing still passes.
INSTANTIATE_TEST_SUITE_P(
    Keys, SpinKeyTest,
    ::testing::ValuesIn(std::vector<KeyCase>{
        {"Up -> step up", Key(SpinKey::Up), true, U'.', SpinKeyAction::StepUp},
        {"Down -> step down", Key(SpinKey::Down), true, U'.', SpinKeyAction::StepDown},
        {"Up with the editor off still steps", Key(SpinKey::Up), false, U'.',
         SpinKeyAction::StepUp},
        {"Page Up and others -> editor", Key(SpinKey::Other), true, U'.',
         SpinKeyAction::PassToEditor},
        {"digit -> editor", Typed(U"7"), true, U'.', SpinKeyAction::PassToEditor},
        {"+ and - -> editor", Typed(U"+-"), true, U'.', SpinKeyAction::PassToEditor},
        {"the separator '.' -> editor", Typed(U"."), true, U'.', SpinKeyAction::PassToEditor},
        {"the separator ',' -> editor", Typed(U","), true, U',', SpinKeyAction::PassToEditor},
        {"'.' when ',' separates -> refused", Typed(U"."), true, U',', SpinKeyAction::Refuse},
        {"letter c -> refused", Typed(U"c"), true, U'.', SpinKeyAction::Refuse},
        {"Enter -> refused", Typed(U"\r"), true, U'.', SpinKeyAction::Refuse},
        {"Backspace -> editor", Typed(U"\b"), true, U'.', SpinKeyAction::PassToEditor},
        {"Ctrl+A's control code -> editor", Typed(U"\x01"), true, U'.',
         SpinKeyAction::PassToEditor},
        {"one bad character among good ones -> refused", Typed(U"12x"), true, U'.',
         SpinKeyAction::Refuse},
        {"Alt+C -> window", WithAlt(Typed(U"c")), true, U'.', SpinKeyAction::PassToWindow},
        {"Alt+digit -> window", WithAlt(Typed(U"1")), true, U'.', SpinKeyAction::PassToWindow},
        {"AltGr (Ctrl+Alt) typing -> filtered as text", WithAlt(Typed(U"@"), true), true, U'.',
         SpinKeyAction::Refuse},
        {"Alt+Up still steps", Key(SpinKey::Up, true), true, U'.', SpinKeyAction::StepUp},
        {"paste -> editor, unfiltered", Paste(), true, U'.', SpinKeyAction::PassToEditor},
        {"cut -> editor", Cut(), true, U'.', SpinKeyAction::PassToEditor},
        {"paste with the editor off -> refused", Paste(), false, U'.', SpinKeyAction::Refuse},
        {"cut with the editor off -> refused", Cut(), false, U'.', SpinKeyAction::Refuse},
        {"typing with the editor off -> refused", Typed(U"7"), false, U'.', SpinKeyAction::Refuse},
        {"a non-typing key with the editor off -> editor", Key(SpinKey::Other), false, U'.',
         SpinKeyAction::PassToEditor},
    }));

// The expected widths are 15/22 of the argument: 27 * 15 / 22 = 18.4 gives 18, and 44 gives
// exactly 30.
TEST(SpinButtonsWidth, Is15At22AndGrowsWithTheField) {
  EXPECT_EQ(SpinButtonsWidth(22), 15);
  EXPECT_EQ(SpinButtonsWidth(27), 18);  // 120 dpi: 18.4
  EXPECT_EQ(SpinButtonsWidth(34), 23);  // 144 dpi: 23.18
  EXPECT_EQ(SpinButtonsWidth(44), 30);
}

// The rows probe the corners and both sides of each border. Coordinates start at 0, so x = 15 and
// y = 18 are already outside a 15 x 18 area.
TEST(ArrowAt, UpperHalfUpLowerHalfDownOutsideNone) {
  struct Case {
    int x, y;
    SpinArrow expected;
  };
  // A 15 x 18 area: rows 0..8 are Up, 9..17 Down.
  for (const Case c :
       {Case{0, 0, SpinArrow::Up}, Case{14, 8, SpinArrow::Up}, Case{7, 9, SpinArrow::Down},
        Case{14, 17, SpinArrow::Down}, Case{-1, 4, SpinArrow::None}, Case{15, 4, SpinArrow::None},
        Case{7, -1, SpinArrow::None}, Case{7, 18, SpinArrow::None}}) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(ArrowAt(c.x, c.y, 15, 18), c.expected);
  }
  // An odd height gives the extra row to Down.
  EXPECT_EQ(ArrowAt(0, 8, 15, 17), SpinArrow::Down);
  // 17 / 2 leaves 8 rows, 0 to 7, for Up and 9 rows, 8 to 16, for Down.
  EXPECT_EQ(ArrowAt(0, 7, 15, 17), SpinArrow::Up);
}

// Up takes height / 2 rows and Down starts there with the rest: 23 gives 11 and 12. At height 1 Up
// is empty and Down has the single row.
TEST(SpinArrowRect, TheTwoHalvesTileTheAreaAndArrowAtHitsWhatIsDrawn) {
  struct Case {
    int width, height;
    LayoutRect up, down;
  };
  for (const Case c :
       {Case{15, 18, {0, 0, 15, 9}, {0, 9, 15, 9}},
        Case{15, 17, {0, 0, 15, 8}, {0, 8, 15, 9}},  // the odd row goes down
        Case{18, 23, {0, 0, 18, 11}, {0, 11, 18, 12}}, Case{15, 1, {0, 0, 15, 0}, {0, 0, 15, 1}},
        Case{0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}}}) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    EXPECT_EQ(SpinArrowRect(SpinArrow::Up, c.width, c.height), c.up);
    EXPECT_EQ(SpinArrowRect(SpinArrow::Down, c.width, c.height), c.down);
    // The parentheses around LayoutRect are required: the preprocessor would otherwise split the
    // macro's arguments at the commas inside the braces.
    EXPECT_EQ(SpinArrowRect(SpinArrow::None, c.width, c.height), (LayoutRect{0, 0, 0, 0}));
    // Every pixel of the area is in exactly the arrow whose rectangle holds it.
    for (int y = -1; y <= c.height; ++y) {
      // Both loops run from -1 to the size itself, adding a ring one pixel wide outside the area
      // where the answer must be None. An empty 0 x 0 area still gets four probes this way.
      for (int x = -1; x <= c.width; ++x) {
        const SpinArrow hit = ArrowAt(x, y, c.width, c.height);
        const SpinArrow drawn = Contains(c.up, x, y)     ? SpinArrow::Up
                                : Contains(c.down, x, y) ? SpinArrow::Down
                                                         : SpinArrow::None;
        // The hit is compared with the table's rectangles, the same ones SpinArrowRect was checked
        // against, so drawing and hit test cannot drift apart. ASSERT ends the test at the first
        // wrong pixel instead of reporting each of them.
        ASSERT_EQ(hit, drawn) << x << "," << y;
      }
    }
  }
}

// Width and height are widened independently: a stored 37 x 16 with a caption of 35 x 19 is shown
// as 37 x 19. The stored position plays no part in the result.
TEST(ShownLabelSize, TheStoredSizeWidenedToTheCaption) {
  struct Case {
    const char* what;
    LayoutRect stored;
    int captionWidth, captionHeight;
    LayoutSize shown;
  };
  const Case cases[] = {
      {"caption exactly the stored size", {8, 20, 30, 13}, 30, 13, {30, 13}},
      {"narrower caption: never below the layout", {8, 20, 30, 13}, 28, 12, {30, 13}},
      {"wider caption: never cut", {8, 20, 30, 13}, 34, 13, {34, 13}},
      {"taller caption of a larger font", {8, 25, 37, 16}, 35, 19, {37, 19}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ShownLabelSize(c.stored, c.captionWidth, c.captionHeight), c.shown);
  }
}

// Covers each side of the two thresholds. Needing 200 of 200 free fits, 201 is cut at 200. With 90
// free and 105 stored the width stays 105, so the stored width wins over the free space and the
// text is still marked as cut.
TEST(FitResult, CutOnlyWhenEvenTheFreeSpaceIsTooNarrow) {
  struct Case {
    int stored, needed, free;
    ResultFit fit;
  };
  for (const Case c : {Case{105, 60, 200, {105, false}}, Case{105, 105, 200, {105, false}},
                       Case{105, 113, 200, {113, false}}, Case{105, 200, 200, {200, false}},
                       Case{105, 201, 200, {200, true}}, Case{105, 300, 90, {105, true}}}) {
    SCOPED_TRACE(testing::Message() << c.stored << " " << c.needed << " " << c.free);
    EXPECT_EQ(FitResult(c.stored, c.needed, c.free), c.fit);
  }
}

// The same rule without the cut flag; the rows follow max(stored, min(needed, free)). For 105, 300
// and 90 that is max(105, 90) = 105.
TEST(ShownResultWidth, WidensIntoFreeSpaceButNeverBelowStored) {
  struct Case {
    int stored, needed, free, shown;
  };
  for (const Case c : {Case{105, 60, 200, 105},   // short text: the stored width
                       Case{105, 105, 200, 105},  // exactly fits
                       Case{105, 113, 200, 113},  // the longest PIdeal: widened
                       Case{105, 300, 200, 200},  // as far as the free space goes
                       Case{105, 300, 90, 105}}) {
    SCOPED_TRACE(testing::Message() << c.stored << " " << c.needed << " " << c.free);
    EXPECT_EQ(ShownResultWidth(c.stored, c.needed, c.free), c.shown);
  }
}

TEST(FreeWidthToTheRight, UpToTheNextComponentOnTheSameRowsOrTheEdge) {
  // StaticQIdeal of the stored layout: 184, 16, 105 x 17 in a 407 px client.
  const LayoutRect field{184, 16, 105, 17};
  // The room is measured from the field's left edge, so it includes the field's own width: with
  // nothing beside it, 407 - 2 - 184 = 221.
  struct Case {
    const char* what;
    std::vector<LayoutRect> others;
    int free;
  };
  // The field covers columns 184 to 288 and rows 16 to 32. A component limits it if it starts at
  // 289 or later and shares a row: top 32 does, top 33 does not, and one ending at row 15 does
  // not. In the pair the farther component is listed first, so stopping at the first match would
  // give the wrong width.
  const Case cases[] = {
      {"nothing beside it: the client's edge less the gap", {}, 407 - 2 - 184},
      {"itself and components left of it do not count",
       {field, {56, 16, 65, 22}, {144, 18, 33, 13}},
       407 - 2 - 184},
      {"a component on the same rows to the right", {{312, 20, 27, 13}}, 312 - 2 - 184},
      {"the nearest of two", {{350, 16, 20, 17}, {300, 16, 20, 17}}, 300 - 2 - 184},
      {"one row overlapping at the bottom counts", {{300, 32, 20, 17}}, 300 - 2 - 184},
      {"touching from below does not", {{300, 33, 20, 17}}, 407 - 2 - 184},
      {"touching from above does not", {{300, 0, 20, 16}}, 407 - 2 - 184},
      {"starting inside the stored width does not", {{288, 16, 20, 17}}, 407 - 2 - 184},
      {"starting at the stored right edge does", {{289, 16, 20, 17}}, 289 - 2 - 184},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FreeWidthToTheRight(field, c.others, 407), c.free);
  }
}

// Each result field's room in the stored layout, at the stored text height and scaled.
TEST(ResultFieldRoom, UpToTheNextComponentOnItsRowsOrTheClientsEdge) {
  using enum FormMainComponent;
  // Text height 13 is the stored layout; other heights scale it.
  struct Case {
    FormMainComponent field;
    int textHeight;
    int room;
  };
  // Edges are scaled and rounded one by one while the gap stays 2. At height 16, 407 becomes 500.9
  // and thus 501, and 184 becomes 226.5 (226.46) and thus 226, leaving 273. Scaling the finished
  // room of 221 would give 272 instead.
  for (const Case c : {
           Case{StaticQIdeal, 13, 407 - 2 - 184},  // nothing to its right
           Case{StaticQBest, 13, 312 - 2 - 184},   // LblPMul shares its rows
           Case{StaticPMul, 13, 407 - 2 - 344},
           Case{StaticPDiv, 13, 407 - 2 - 344},
           Case{StaticQIdeal, 16, 501 - 2 - 226},  // all scaled by 16 / 13
           Case{StaticQBest, 16, 384 - 2 - 226},
       }) {
    SCOPED_TRACE(testing::Message() << Spec(c.field).Name << " at " << c.textHeight);
    EXPECT_EQ(ResultFieldRoom(c.field, c.textHeight), c.room);
  }
}

}  // namespace
}  // namespace qx917::ui
