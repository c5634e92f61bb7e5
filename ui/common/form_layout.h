// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The main window's stored layout: the one description every front end builds its window from.
// Positions and sizes are pixels at 96 dots per inch for a text height of 13 px (see
// layout_scale.h for other fonts and densities).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "calc/input_ranges.h"

namespace qx917::ui {

enum class ComponentKind { SpinEdit, StaticText, BitBtn, Label };

struct LayoutRect {
  int Left;
  int Top;
  int Width;
  int Height;
  friend constexpr bool operator==(const LayoutRect&, const LayoutRect&) = default;
};

struct LayoutSize {
  int Width;
  int Height;
  friend constexpr bool operator==(const LayoutSize&, const LayoutSize&) = default;
};

// The fifteen components, indexed in the order they are the window's members.
enum class FormMainComponent : std::size_t {
  EditAMax,
  EditPulsdiv,
  EditRampdiv,
  StaticPMul,
  StaticPDiv,
  StaticQIdeal,
  StaticQBest,
  BtnCalc,
  LblAMax,
  LblPulsdiv,
  LblRampdiv,
  LblPIdeal,
  LblPBest,
  LblPMul,
  LblPDiv,
};
inline constexpr std::size_t kFormMainComponentCount = 15;

inline constexpr int kNoTabOrder = -1;

struct ComponentSpec {
  FormMainComponent Id;
  std::string_view Name;
  ComponentKind Kind;
  LayoutRect Rect;
  // A label's or the button's caption ('&' marks the access key), a field's initial text; UTF-8.
  std::string_view Text;
  // Spin fields only: MinValue, MaxValue and Increment (0, 0, 0 elsewhere); EditorEnabled (the
  // text may be typed, pasted and cut) and AutoSelect (an entry selects the whole text).
  std::int32_t MinValue = 0;
  std::int32_t MaxValue = 0;
  std::int32_t Increment = 0;
  bool EditorEnabled = false;
  bool AutoSelect = false;
  // The place in the tab order; kNoTabOrder for labels. Result fields have a place but are
  // no tab stop.
  int TabOrder = kNoTabOrder;
  bool TabStop = false;
  // Labels only: the component the label names for the keyboard and screen readers.
  std::optional<FormMainComponent> Buddy = std::nullopt;
};

inline constexpr std::string_view kFormMainCaption = "QX917 PMul/PDiv Calculation";
inline constexpr LayoutSize kFormMainClientSize{407, 163};

namespace layout_detail {
using enum FormMainComponent;
using enum ComponentKind;
inline constexpr std::int32_t kStep = 1;
// One row per component, as the window's table of components reads.
// clang-format off
inline constexpr std::array<ComponentSpec, kFormMainComponentCount> kComponents{{
    {.Id = EditAMax,     .Name = "EditAMax",     .Kind = SpinEdit,   .Rect = {56, 16, 65, 22},   .Text = "0",          .MinValue = kAMaxRange.Min,    .MaxValue = kAMaxRange.Max,    .Increment = kStep, .EditorEnabled = true, .AutoSelect = true, .TabOrder = 0, .TabStop = true},
    {.Id = EditPulsdiv,  .Name = "EditPulsdiv",  .Kind = SpinEdit,   .Rect = {56, 48, 65, 22},   .Text = "0",          .MinValue = kPulsdivRange.Min, .MaxValue = kPulsdivRange.Max, .Increment = kStep, .EditorEnabled = true, .AutoSelect = true, .TabOrder = 1, .TabStop = true},
    {.Id = EditRampdiv,  .Name = "EditRampdiv",  .Kind = SpinEdit,   .Rect = {56, 80, 65, 22},   .Text = "0",          .MinValue = kRampdivRange.Min, .MaxValue = kRampdivRange.Max, .Increment = kStep, .EditorEnabled = true, .AutoSelect = true, .TabOrder = 2, .TabStop = true},
    {.Id = StaticPMul,   .Name = "StaticPMul",   .Kind = StaticText, .Rect = {344, 64, 58, 17},  .Text = "0",          .TabOrder = 3},
    {.Id = StaticPDiv,   .Name = "StaticPDiv",   .Kind = StaticText, .Rect = {344, 96, 58, 17},  .Text = "0",          .TabOrder = 4},
    {.Id = StaticQIdeal, .Name = "StaticQIdeal", .Kind = StaticText, .Rect = {184, 16, 105, 17}, .Text = "0",          .TabOrder = 5},
    {.Id = StaticQBest,  .Name = "StaticQBest",  .Kind = StaticText, .Rect = {184, 72, 105, 17}, .Text = "0",          .TabOrder = 6},
    {.Id = BtnCalc,      .Name = "BtnCalc",      .Kind = BitBtn,     .Rect = {56, 120, 113, 33}, .Text = "&Calculate", .TabOrder = 7, .TabStop = true},
    {.Id = LblAMax,      .Name = "LblAMax",      .Kind = Label,      .Rect = {8, 20, 30, 13},    .Text = "AMax:",      .Buddy = EditAMax},
    {.Id = LblPulsdiv,   .Name = "LblPulsdiv",   .Kind = Label,      .Rect = {8, 52, 37, 13},    .Text = "Pulsdiv:",   .Buddy = EditPulsdiv},
    {.Id = LblRampdiv,   .Name = "LblRampdiv",   .Kind = Label,      .Rect = {8, 84, 45, 13},    .Text = "Rampdiv:",   .Buddy = EditRampdiv},
    {.Id = LblPIdeal,    .Name = "LblPIdeal",    .Kind = Label,      .Rect = {144, 18, 33, 13},  .Text = "PIdeal:",    .Buddy = StaticQIdeal},
    {.Id = LblPBest,     .Name = "LblPBest",     .Kind = Label,      .Rect = {144, 72, 31, 13},  .Text = "PBest:",     .Buddy = StaticQBest},
    {.Id = LblPMul,      .Name = "LblPMul",      .Kind = Label,      .Rect = {312, 66, 27, 13},  .Text = "PMul:",      .Buddy = StaticPMul},
    {.Id = LblPDiv,      .Name = "LblPDiv",      .Kind = Label,      .Rect = {312, 98, 26, 13},  .Text = "PDiv:",      .Buddy = StaticPDiv},
}};
// clang-format on
}  // namespace layout_detail

// The components in member order: kFormMainComponents[i].Id == FormMainComponent(i).
inline constexpr const std::array<ComponentSpec, kFormMainComponentCount>& kFormMainComponents =
    layout_detail::kComponents;

constexpr const ComponentSpec& Spec(FormMainComponent id) noexcept {
  return kFormMainComponents[static_cast<std::size_t>(id)];
}

// The tab stops in tab order: EditAMax, EditPulsdiv, EditRampdiv, BtnCalc.
inline constexpr std::array<FormMainComponent, 4> kFormMainTabStops{
    FormMainComponent::EditAMax, FormMainComponent::EditPulsdiv, FormMainComponent::EditRampdiv,
    FormMainComponent::BtnCalc};

// The tab stop that Tab (or Shift+Tab, `backwards`) moves to from `from`, wrapping round at
// either end; from a component that is no tab stop, the first (last) one.
// NextTabStop(BtnCalc, false) == EditAMax; NextTabStop(EditAMax, true) == BtnCalc.
constexpr FormMainComponent NextTabStop(FormMainComponent from, bool backwards) noexcept {
  constexpr std::size_t count = kFormMainTabStops.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (kFormMainTabStops[i] == from) {
      return kFormMainTabStops[backwards ? (i + count - 1) % count : (i + 1) % count];
    }
  }
  return backwards ? kFormMainTabStops[count - 1] : kFormMainTabStops[0];
}

// The component that has the focus when the window first shows, entered as by the program
// (EntryCause::Programmatic: its text is selected).
inline constexpr FormMainComponent kFormMainStartFocus = FormMainComponent::EditAMax;

// The first component of `kind`, in member order, for which `is(id)` holds; nullopt when none
// does. Which result field a click hit:
// FindComponent(ComponentKind::StaticText, [&](FormMainComponent id) { return at(id) == hit; }).
template <typename Predicate>
constexpr std::optional<FormMainComponent> FindComponent(ComponentKind kind, Predicate is) {
  for (const ComponentSpec& spec : kFormMainComponents) {
    if (spec.Kind == kind && is(spec.Id)) return spec.Id;
  }
  return std::nullopt;
}

// The label that names `id`, if any.
constexpr std::optional<FormMainComponent> LabelOf(FormMainComponent id) noexcept {
  for (const ComponentSpec& spec : kFormMainComponents) {
    if (spec.Buddy == id) return spec.Id;
  }
  return std::nullopt;
}

// The access key a caption marks with '&', upper-cased: AccessKeyOf("&Calculate") == 'C';
// "&&" is a literal '&'; nullopt when there is none or it is not an ASCII character.
constexpr std::optional<char> AccessKeyOf(std::string_view caption) noexcept {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    const char next = caption[i + 1];
    if (next == '&') {
      ++i;
      continue;
    }
    if (static_cast<unsigned char>(next) >= 0x80) return std::nullopt;
    return (next >= 'a' && next <= 'z') ? static_cast<char>(next - 'a' + 'A') : next;
  }
  return std::nullopt;
}

namespace layout_detail {
constexpr int LastTabOrder() {
  int last = kNoTabOrder;
  for (const ComponentSpec& spec : kFormMainComponents)
    last = spec.TabOrder > last ? spec.TabOrder : last;
  return last;
}

// Places in the tab order without a component are skipped; a component left out (a label
// naming nothing, a control without a place) fails the checks below.
constexpr std::array<FormMainComponent, kFormMainComponentCount> CreationOrder() {
  std::array<FormMainComponent, kFormMainComponentCount> order{};
  std::size_t next = 0;
  for (int place = 0; place <= LastTabOrder(); ++place) {
    for (const ComponentSpec& spec : kFormMainComponents) {
      if (spec.TabOrder != place) continue;
      if (const std::optional<FormMainComponent> label = LabelOf(spec.Id)) order[next++] = *label;
      order[next++] = spec.Id;
    }
  }
  return order;
}
}  // namespace layout_detail

// The order the components are created in: by their places in the tab order, each right after
// the label that names it. Both toolkits take the order of their children for the tab order,
// and a screen reader on Windows names a control after the label created just before it.
inline constexpr std::array<FormMainComponent, kFormMainComponentCount> kFormMainCreationOrder =
    layout_detail::CreationOrder();

namespace layout_detail {
constexpr bool IdsAreIndices() {
  for (std::size_t i = 0; i < kFormMainComponentCount; ++i) {
    if (static_cast<std::size_t>(kFormMainComponents[i].Id) != i) return false;
  }
  return true;
}
constexpr bool TabStopsFollowTabOrder() {
  int last = kNoTabOrder;
  for (const FormMainComponent id : kFormMainTabStops) {
    if (!Spec(id).TabStop || Spec(id).TabOrder <= last) return false;
    last = Spec(id).TabOrder;
  }
  int stops = 0;
  for (const ComponentSpec& spec : kFormMainComponents) stops += spec.TabStop ? 1 : 0;
  return stops == static_cast<int>(kFormMainTabStops.size());
}
constexpr bool CreatesEachComponentOnceLabelsRightBeforeTheirBuddies() {
  std::array<int, kFormMainComponentCount> seen{};
  for (std::size_t i = 0; i < kFormMainComponentCount; ++i) {
    const ComponentSpec& spec = Spec(kFormMainCreationOrder[i]);
    ++seen[static_cast<std::size_t>(spec.Id)];
    if (spec.Buddy &&
        (i + 1 == kFormMainComponentCount || kFormMainCreationOrder[i + 1] != *spec.Buddy))
      return false;
    if (spec.Kind != ComponentKind::Label && spec.TabOrder == kNoTabOrder) return false;
  }
  for (const int count : seen) {
    if (count != 1) return false;
  }
  return true;
}
constexpr bool CreatesInTabOrder() {
  int last = kNoTabOrder;
  for (const FormMainComponent id : kFormMainCreationOrder) {
    if (Spec(id).TabOrder == kNoTabOrder) continue;
    if (Spec(id).TabOrder <= last) return false;
    last = Spec(id).TabOrder;
  }
  return true;
}
static_assert(IdsAreIndices(), "the table must list the components in member order");
static_assert(CreatesEachComponentOnceLabelsRightBeforeTheirBuddies(),
              "every component is created once, each label right before the one it names");
static_assert(CreatesInTabOrder(), "the creation order follows the tab order");
static_assert(TabStopsFollowTabOrder(), "kFormMainTabStops must list the tab stops in tab order");
}  // namespace layout_detail

}  // namespace qx917::ui
