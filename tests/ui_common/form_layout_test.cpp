// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The stored layout table against the window as it is specified: a wrong number here would be
// wrong in every front end.
#include "ui/common/form_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace qx917::ui {
namespace {

struct Expected {
  std::string_view name;
  LayoutRect rect;
  std::string_view text;
};

// In member order.
const std::vector<Expected> kExpected = {
    {"EditAMax", {56, 16, 65, 22}, "0"},         {"EditPulsdiv", {56, 48, 65, 22}, "0"},
    {"EditRampdiv", {56, 80, 65, 22}, "0"},      {"StaticPMul", {344, 64, 58, 17}, "0"},
    {"StaticPDiv", {344, 96, 58, 17}, "0"},      {"StaticQIdeal", {184, 16, 105, 17}, "0"},
    {"StaticQBest", {184, 72, 105, 17}, "0"},    {"BtnCalc", {56, 120, 113, 33}, "&Calculate"},
    {"LblAMax", {8, 20, 30, 13}, "AMax:"},       {"LblPulsdiv", {8, 52, 37, 13}, "Pulsdiv:"},
    {"LblRampdiv", {8, 84, 45, 13}, "Rampdiv:"}, {"LblPIdeal", {144, 18, 33, 13}, "PIdeal:"},
    {"LblPBest", {144, 72, 31, 13}, "PBest:"},   {"LblPMul", {312, 66, 27, 13}, "PMul:"},
    {"LblPDiv", {312, 98, 26, 13}, "PDiv:"},
};

TEST(FormLayout, ComponentsInMemberOrderWithTheirRectanglesAndTexts) {
  ASSERT_EQ(kExpected.size(), kFormMainComponents.size());
  for (std::size_t i = 0; i < kExpected.size(); ++i) {
    SCOPED_TRACE(kExpected[i].name);
    const ComponentSpec& spec = kFormMainComponents[i];
    EXPECT_EQ(spec.Name, kExpected[i].name);
    EXPECT_EQ(spec.Rect, kExpected[i].rect);
    EXPECT_EQ(spec.Text, kExpected[i].text);
  }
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
    EXPECT_EQ(Spec(p.label).Buddy, p.field);
    EXPECT_EQ(LabelOf(p.field), p.label);
  }
  EXPECT_EQ(LabelOf(BtnCalc), std::nullopt);
}

TEST(FormLayout, StartsWithTheFocusInEditAMax) {
  EXPECT_EQ(kFormMainStartFocus, FormMainComponent::EditAMax);
  EXPECT_TRUE(Spec(kFormMainStartFocus).TabStop);
}

TEST(AccessKeyOf, TheLetterAfterTheAmpersand) {
  EXPECT_EQ(AccessKeyOf("&Calculate"), 'C');
  EXPECT_EQ(AccessKeyOf("Cal&culate"), 'C');
  EXPECT_EQ(AccessKeyOf("&&Not &this"), 'T');
  EXPECT_EQ(AccessKeyOf("AMax:"), std::nullopt);
  EXPECT_EQ(AccessKeyOf("trailing&"), std::nullopt);
  EXPECT_EQ(AccessKeyOf("&&"), std::nullopt);
  EXPECT_EQ(AccessKeyOf("&\xC3\xA4nderung"), std::nullopt);  // not ASCII
  EXPECT_EQ(AccessKeyOf("&1st"), '1');
}

}  // namespace
}  // namespace qx917::ui
