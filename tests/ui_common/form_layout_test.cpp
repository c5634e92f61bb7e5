// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The stored layout: the properties every row must have, and what the front ends derive from
// it. A wrong number here would be wrong in every front end.
#include "ui/common/form_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

namespace qx917::ui {
namespace {

// Checks the layout table in two ways. Loops over kFormMainComponents test rules that hold for
// every row, such as staying inside the client area, not overlapping and being named after the
// kind. The other tests compare fixed values, and the lookups built on the table: tab stops,
// labels, creation order, component search and access keys. Overlap serves the pairwise test.
bool Overlap(const LayoutRect& a, const LayoutRect& b) {
  // The strict comparisons let rectangles touch: one with Left 0 and Width 10 doesn't overlap one
  // with Left 10, since 10 < 10 is false.
  return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
         b.Top < a.Top + a.Height;
}

TEST(FormLayout, EveryComponentLiesInsideTheClient) {
  for (const ComponentSpec& spec : kFormMainComponents) {
    // The loop shares its checks among all rows, so the trace is what tells which component
    // failed.
    SCOPED_TRACE(spec.Name);
    EXPECT_GT(spec.Rect.Width, 0);
    EXPECT_GT(spec.Rect.Height, 0);
    EXPECT_GE(spec.Rect.Left, 0);
    EXPECT_GE(spec.Rect.Top, 0);
    // Left plus Width is the first column past the component, so it may equal the client width.
    EXPECT_LE(spec.Rect.Left + spec.Rect.Width, kFormMainClientSize.Width);
    EXPECT_LE(spec.Rect.Top + spec.Rect.Height, kFormMainClientSize.Height);
  }
}

TEST(FormLayout, NoTwoComponentsOverlap) {
  for (const ComponentSpec& a : kFormMainComponents) {
    for (const ComponentSpec& b : kFormMainComponents) {
      // Skips a component paired with itself, which would always overlap, and takes each remaining
      // pair once.
      if (a.Id >= b.Id) continue;
      EXPECT_FALSE(Overlap(a.Rect, b.Rect)) << a.Name << " and " << b.Name;
    }
  }
}

// A label stands left of the component it names, within that component's rows.
TEST(FormLayout, EachLabelOnItsBuddysLine) {
  for (const ComponentSpec& label : kFormMainComponents) {
    if (label.Kind != ComponentKind::Label) continue;
    SCOPED_TRACE(label.Name);
    // The next line dereferences Buddy, so the test has to stop here when it is empty.
    ASSERT_TRUE(label.Buddy.has_value());
    const LayoutRect& named = Spec(*label.Buddy).Rect;
    // The label may end exactly where the named component begins, but not reach into it.
    EXPECT_LE(label.Rect.Left + label.Rect.Width, named.Left);
    EXPECT_GE(label.Rect.Top, named.Top);
    EXPECT_LE(label.Rect.Top + label.Rect.Height, named.Top + named.Height);
  }
}

// Names say the kind and the value held; a label's caption is its value's name and a colon;
// every field starts at "0".
TEST(FormLayout, NamesAndTextsFollowTheKinds) {
  for (const ComponentSpec& spec : kFormMainComponents) {
    SCOPED_TRACE(spec.Name);
    switch (spec.Kind) {
      case ComponentKind::SpinEdit:
        EXPECT_TRUE(spec.Name.starts_with("Edit"));
        EXPECT_EQ(spec.Text, "0");
        EXPECT_TRUE(spec.EditorEnabled);
        EXPECT_TRUE(spec.AutoSelect);
        break;
      case ComponentKind::StaticText:
        EXPECT_TRUE(spec.Name.starts_with("Static"));
        EXPECT_EQ(spec.Text, "0");
        break;
      case ComponentKind::BitBtn:
        EXPECT_TRUE(spec.Name.starts_with("Btn"));
        break;
      case ComponentKind::Label:
        EXPECT_TRUE(spec.Name.starts_with("Lbl"));
        // substr(3) drops "Lbl", so LblPIdeal must read "PIdeal:". A label for a Q-named field
        // therefore takes its name from the caption, not from the field.
        EXPECT_EQ(std::string(spec.Text), std::string(spec.Name.substr(3)) + ":");
        break;
    }
  }
  // The switch checks only the button's name, so its caption is checked here. The ampersand makes
  // C the access letter.
  EXPECT_EQ(Spec(FormMainComponent::BtnCalc).Text, "&Calculate");
}

TEST(FormLayout, WindowCaptionAndClientSize) {
  EXPECT_EQ(kFormMainCaption, "QX917 PMul/PDiv Calculation");
  EXPECT_EQ(kFormMainClientSize, (LayoutSize{407, 163}));
}

TEST(FormLayout, SpinFieldRanges) {
  using enum FormMainComponent;
  struct Range {
    FormMainComponent id;
    std::int32_t min, max;
  };
  // The limits are written out here instead of being taken from the table, so a changed row fails
  // until this list is changed as well.
  for (const Range r :
       {Range{EditAMax, 0, 2047}, Range{EditPulsdiv, 0, 13}, Range{EditRampdiv, 0, 13}}) {
    SCOPED_TRACE(Spec(r.id).Name);
    EXPECT_EQ(Spec(r.id).Kind, ComponentKind::SpinEdit);
    EXPECT_EQ(Spec(r.id).MinValue, r.min);
    EXPECT_EQ(Spec(r.id).MaxValue, r.max);
    EXPECT_EQ(Spec(r.id).Increment, 1);
  }
}

TEST(FormLayout, TabOrderSkipsResultFieldsAndLabels) {
  using enum FormMainComponent;
  EXPECT_EQ(kFormMainTabStops,
            (std::array<FormMainComponent, 4>{EditAMax, EditPulsdiv, EditRampdiv, BtnCalc}));
  // Result fields have a place in the tab order but are no tab stops. They take 3 to 6, which is
  // why the button has 7 although it is only the fourth stop.
  for (const FormMainComponent id : {StaticPMul, StaticPDiv, StaticQIdeal, StaticQBest}) {
    EXPECT_FALSE(Spec(id).TabStop) << Spec(id).Name;
  }
  EXPECT_EQ(Spec(StaticPMul).TabOrder, 3);
  EXPECT_EQ(Spec(StaticQBest).TabOrder, 6);
  EXPECT_EQ(Spec(BtnCalc).TabOrder, 7);
}

TEST(FormLayout, TabWrapsRoundBothWays) {
  using enum FormMainComponent;
  struct Move {
    FormMainComponent from;
    bool backwards;
    FormMainComponent to;
  };
  // Forwards from the last stop leads to the first, and backwards from the first to the last. From
  // a component that is no stop, its place in the order doesn't count: StaticQIdeal goes on to
  // EditAMax, not to BtnCalc, which follows it.
  for (const Move m : {Move{EditAMax, false, EditPulsdiv}, Move{EditRampdiv, false, BtnCalc},
                       Move{BtnCalc, false, EditAMax}, Move{EditAMax, true, BtnCalc},
                       Move{EditPulsdiv, true, EditAMax}, Move{BtnCalc, true, EditRampdiv},
                       // From no tab stop (a result field clicked, nothing focused yet).
                       Move{StaticQIdeal, false, EditAMax}, Move{LblPDiv, true, BtnCalc}}) {
    SCOPED_TRACE(std::string(Spec(m.from).Name) + (m.backwards ? " back" : " on"));
    EXPECT_EQ(NextTabStop(m.from, m.backwards), m.to);
  }
}

TEST(FormLayout, EachLabelNamesItsField) {
  using enum FormMainComponent;
  struct Pair {
    FormMainComponent label, field;
  };
  // "PIdeal:" and "PBest:" name the Q-named fields.
  for (const Pair p :
       {Pair{LblAMax, EditAMax}, Pair{LblPulsdiv, EditPulsdiv}, Pair{LblRampdiv, EditRampdiv},
        Pair{LblPIdeal, StaticQIdeal}, Pair{LblPBest, StaticQBest}, Pair{LblPMul, StaticPMul},
        Pair{LblPDiv, StaticPDiv}}) {
    SCOPED_TRACE(Spec(p.label).Name);
    // Buddy is optional; an empty one compares unequal to any field, so it needs no check of its
    // own.
    EXPECT_EQ(Spec(p.label).Buddy, p.field);
    // Looks up the same pair from the field's side, so both directions must agree.
    EXPECT_EQ(LabelOf(p.field), p.label);
  }
  // No label names the button, and the lookup says so with an empty result.
  EXPECT_EQ(LabelOf(BtnCalc), std::nullopt);
}

TEST(FormLayout, CreationOrderIsTheTabOrderEachLabelRightBeforeWhatItNames) {
  using enum FormMainComponent;
  // Tab order here covers the result fields too, not just the tab stops. All 15 components are
  // listed, so one that is missing, doubled or moved fails the comparison.
  EXPECT_EQ(kFormMainCreationOrder, (std::array<FormMainComponent, kFormMainComponentCount>{
                                        LblAMax, EditAMax, LblPulsdiv, EditPulsdiv, LblRampdiv,
                                        EditRampdiv, LblPMul, StaticPMul, LblPDiv, StaticPDiv,
                                        LblPIdeal, StaticQIdeal, LblPBest, StaticQBest, BtnCalc}));
}

TEST(FindComponent, TheComponentOfTheKindThatMatches) {
  using enum FormMainComponent;
  // Builds a predicate that accepts one component. It captures wanted by value because the
  // returned lambda outlives this call.
  const auto is = [](FormMainComponent wanted) {
    return [wanted](FormMainComponent id) { return id == wanted; };
  };
  // The component must be of the given kind and also satisfy the predicate; the checks below fail
  // one of the two and expect nothing.
  EXPECT_EQ(FindComponent(ComponentKind::StaticText, is(StaticQBest)), StaticQBest);
  EXPECT_EQ(FindComponent(ComponentKind::SpinEdit, is(EditRampdiv)), EditRampdiv);
  // A click on a label or a spin field hits no result field.
  EXPECT_EQ(FindComponent(ComponentKind::StaticText, is(LblPMul)), std::nullopt);
  EXPECT_EQ(FindComponent(ComponentKind::StaticText, is(EditAMax)), std::nullopt);
  EXPECT_EQ(FindComponent(ComponentKind::StaticText, [](FormMainComponent) { return false; }),
            std::nullopt);
}

TEST(FormLayout, StartsWithTheFocusInEditAMax) {
  EXPECT_EQ(kFormMainStartFocus, FormMainComponent::EditAMax);
  // A start focus that was no tab stop would put the user outside the tab cycle.
  EXPECT_TRUE(Spec(kFormMainStartFocus).TabStop);
}

TEST(AccessKeyOf, TheLetterAfterTheAmpersand) {
  EXPECT_EQ(AccessKeyOf("&Calculate"), 'C');
  // The letter may stand inside the word and is returned in upper case.
  EXPECT_EQ(AccessKeyOf("Cal&culate"), 'C');
  // The doubled ampersand is passed over as a pair, and the search goes on to the single one
  // before "this".
  EXPECT_EQ(AccessKeyOf("&&Not &this"), 'T');
  EXPECT_EQ(AccessKeyOf("AMax:"), std::nullopt);
  // Nothing follows the ampersand, so there is no letter to return.
  EXPECT_EQ(AccessKeyOf("trailing&"), std::nullopt);
  EXPECT_EQ(AccessKeyOf("&&"), std::nullopt);
  EXPECT_EQ(AccessKeyOf("&\xC3\xA4nderung"), std::nullopt);  // not ASCII
  // Digits count as access keys too.
  EXPECT_EQ(AccessKeyOf("&1st"), '1');
}

}  // namespace
}  // namespace qx917::ui
