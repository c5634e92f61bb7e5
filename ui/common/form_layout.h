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
  // Spin fields only: MinValue, MaxValue and Increment (0, 0, 0 elsewhere).
  std::int32_t MinValue = 0;
  std::int32_t MaxValue = 0;
  std::int32_t Increment = 0;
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
inline constexpr std::array<ComponentSpec, kFormMainComponentCount> kComponents{{
    {EditAMax,
     "EditAMax",
     SpinEdit,
     {56, 16, 65, 22},
     "0",
     kAMaxRange.Min,
     kAMaxRange.Max,
     1,
     0,
     true},
    {EditPulsdiv,
     "EditPulsdiv",
     SpinEdit,
     {56, 48, 65, 22},
     "0",
     kPulsdivRange.Min,
     kPulsdivRange.Max,
     1,
     1,
     true},
    {EditRampdiv,
     "EditRampdiv",
     SpinEdit,
     {56, 80, 65, 22},
     "0",
     kRampdivRange.Min,
     kRampdivRange.Max,
     1,
     2,
     true},
    {StaticPMul, "StaticPMul", StaticText, {344, 64, 58, 17}, "0", 0, 0, 0, 3, false},
    {StaticPDiv, "StaticPDiv", StaticText, {344, 96, 58, 17}, "0", 0, 0, 0, 4, false},
    {StaticQIdeal, "StaticQIdeal", StaticText, {184, 16, 105, 17}, "0", 0, 0, 0, 5, false},
    {StaticQBest, "StaticQBest", StaticText, {184, 72, 105, 17}, "0", 0, 0, 0, 6, false},
    {BtnCalc, "BtnCalc", BitBtn, {56, 120, 113, 33}, "&Calculate", 0, 0, 0, 7, true},
    {LblAMax, "LblAMax", Label, {8, 20, 30, 13}, "AMax:", 0, 0, 0, kNoTabOrder, false, EditAMax},
    {LblPulsdiv,
     "LblPulsdiv",
     Label,
     {8, 52, 37, 13},
     "Pulsdiv:",
     0,
     0,
     0,
     kNoTabOrder,
     false,
     EditPulsdiv},
    {LblRampdiv,
     "LblRampdiv",
     Label,
     {8, 84, 45, 13},
     "Rampdiv:",
     0,
     0,
     0,
     kNoTabOrder,
     false,
     EditRampdiv},
    {LblPIdeal,
     "LblPIdeal",
     Label,
     {144, 18, 33, 13},
     "PIdeal:",
     0,
     0,
     0,
     kNoTabOrder,
     false,
     StaticQIdeal},
    {LblPBest,
     "LblPBest",
     Label,
     {144, 72, 31, 13},
     "PBest:",
     0,
     0,
     0,
     kNoTabOrder,
     false,
     StaticQBest},
    {LblPMul,
     "LblPMul",
     Label,
     {312, 66, 27, 13},
     "PMul:",
     0,
     0,
     0,
     kNoTabOrder,
     false,
     StaticPMul},
    {LblPDiv,
     "LblPDiv",
     Label,
     {312, 98, 26, 13},
     "PDiv:",
     0,
     0,
     0,
     kNoTabOrder,
     false,
     StaticPDiv},
}};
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

// The label that names `id`, if any.
constexpr std::optional<FormMainComponent> LabelOf(FormMainComponent id) noexcept {
  for (const ComponentSpec& spec : kFormMainComponents) {
    if (spec.Buddy == id) return spec.Id;
  }
  return std::nullopt;
}

// The access key a caption marks with '&', upper-cased: AccessKeyOf("&Calculate") == 'C';
// "&&" is a literal '&'; nullopt when there is none.
constexpr std::optional<char> AccessKeyOf(std::string_view caption) noexcept {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    const char next = caption[i + 1];
    if (next == '&') {
      ++i;
      continue;
    }
    return (next >= 'a' && next <= 'z') ? static_cast<char>(next - 'a' + 'A') : next;
  }
  return std::nullopt;
}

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
static_assert(IdsAreIndices(), "the table must list the components in member order");
static_assert(TabStopsFollowTabOrder(), "kFormMainTabStops must list the tab stops in tab order");
}  // namespace layout_detail

}  // namespace qx917::ui
