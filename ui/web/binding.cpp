// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The page's one way into the calculator: every rule the page follows is asked for here, in
// the shared layer's own terms, and the page only draws and forwards events.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "ui/common/app_rules.h"
#include "ui/common/calc_command.h"
#include "ui/common/component_geometry.h"
#include "ui/common/copy_commands.h"
#include "ui/common/decimal_separator.h"
#include "ui/common/focus_rules.h"
#include "ui/common/form_fields.h"
#include "ui/common/form_layout.h"
#include "ui/common/layout_scale.h"
#include "ui/common/spin_pointer.h"
#include "ui/common/spin_rules.h"
#include "ui/web/browser_keys.h"
#include "ui/web/link_fragment.h"
#include "ui/web/utf.h"

namespace qx917::web {
namespace {

using emscripten::val;
using ui::FormMainComponent;

std::string Str(std::string_view text) { return std::string(text); }

// The page names components by their index in member order.
FormMainComponent ComponentOf(int index) {
  if (index < 0 || index >= static_cast<int>(ui::kFormMainComponentCount)) {
    throw std::out_of_range("no component " + std::to_string(index));
  }
  return static_cast<FormMainComponent>(index);
}

FormMainComponent SpinFieldOf(int index) {
  const FormMainComponent id = ComponentOf(index);
  if (ui::Spec(id).Kind != ui::ComponentKind::SpinEdit) {
    throw std::invalid_argument("not a spin field");
  }
  return id;
}

ui::SpinRange RangeOf(FormMainComponent spinField) {
  const ui::ComponentSpec& spec = ui::Spec(spinField);
  return ui::SpinRange(spec.MinValue, spec.MaxValue, spec.Increment);
}

std::u16string Text16(const std::string& utf8) { return Utf16Of(utf8).value_or(u""); }

// The page's names for the shared rules' enumerators.
template <typename Enum, std::size_t N>
using NameTable = std::array<std::pair<Enum, std::string_view>, N>;

template <typename Enum, std::size_t N>
std::string NameIn(const NameTable<Enum, N>& table, Enum value) {
  for (const auto& [entry, name] : table) {
    if (entry == value) return std::string(name);
  }
  throw std::logic_error("an enumerator the page has no name for");
}

// The enumerator `name` names; `otherwise` for a name not in the table.
template <typename Enum, std::size_t N>
Enum NamedIn(const NameTable<Enum, N>& table, std::string_view name, Enum otherwise) {
  for (const auto& [entry, entryName] : table) {
    if (entryName == name) return entry;
  }
  return otherwise;
}

constexpr NameTable<ui::ComponentKind, 4> kKindNames{{{ui::ComponentKind::SpinEdit, "SpinEdit"},
                                                      {ui::ComponentKind::StaticText, "StaticText"},
                                                      {ui::ComponentKind::BitBtn, "BitBtn"},
                                                      {ui::ComponentKind::Label, "Label"}}};
constexpr NameTable<ui::SpinKeyAction, 5> kSpinKeyActionNames{
    {{ui::SpinKeyAction::StepUp, "StepUp"},
     {ui::SpinKeyAction::StepDown, "StepDown"},
     {ui::SpinKeyAction::Refuse, "Refuse"},
     {ui::SpinKeyAction::PassToEditor, "PassToEditor"},
     {ui::SpinKeyAction::PassToWindow, "PassToWindow"}}};
constexpr NameTable<ui::ButtonKeyAction, 3> kButtonKeyActionNames{
    {{ui::ButtonKeyAction::Click, "Click"},
     {ui::ButtonKeyAction::Swallow, "Swallow"},
     {ui::ButtonKeyAction::Pass, "Pass"}}};
constexpr NameTable<ui::EntryCause, 5> kEntryCauseNames{
    {{ui::EntryCause::Keyboard, "Keyboard"},
     {ui::EntryCause::Programmatic, "Programmatic"},
     {ui::EntryCause::MousePressOnText, "MousePressOnText"},
     {ui::EntryCause::ArrowButton, "ArrowButton"},
     {ui::EntryCause::WindowReactivated, "WindowReactivated"}}};
constexpr NameTable<ui::FocusDestination, 2> kFocusDestinationNames{
    {{ui::FocusDestination::OtherControlOfWindow, "OtherControlOfWindow"},
     {ui::FocusDestination::OtherWindow, "OtherWindow"}}};
constexpr NameTable<ui::CopyCommand, 2> kCopyCommandNames{
    {{ui::CopyCommand::Copy, "Copy"}, {ui::CopyCommand::CopyAll, "CopyAll"}}};
constexpr NameTable<ui::SpinArrow, 3> kArrowNames{
    {{ui::SpinArrow::None, ""}, {ui::SpinArrow::Up, "Up"}, {ui::SpinArrow::Down, "Down"}}};
constexpr NameTable<ui::ArrowLook, 4> kArrowLookNames{{{ui::ArrowLook::Normal, "Normal"},
                                                       {ui::ArrowLook::Hot, "Hot"},
                                                       {ui::ArrowLook::Pressed, "Pressed"},
                                                       {ui::ArrowLook::Disabled, "Disabled"}}};

// The page's decimal separator, one character from decimalSeparatorFor; '.' for anything else.
char32_t SeparatorOf(const std::string& utf8) {
  const std::u16string s = Text16(utf8);
  return s.size() == 1 ? static_cast<char32_t>(s[0]) : U'.';
}

val RectObject(const ui::LayoutRect& r) {
  val o = val::object();
  o.set("left", r.Left);
  o.set("top", r.Top);
  o.set("width", r.Width);
  o.set("height", r.Height);
  return o;
}

BrowserKey KeyOf(const val& event) {
  return {.Key = event["key"].as<std::string>(),
          .Code = event["code"].as<std::string>(),
          .Shift = event["shiftKey"].as<bool>(),
          .Ctrl = event["ctrlKey"].as<bool>(),
          .Alt = event["altKey"].as<bool>(),
          .Meta = event["metaKey"].as<bool>()};
}

// ---- the window and its layout

val Layout() {
  val list = val::array();
  for (const ui::ComponentSpec& spec : ui::kFormMainComponents) {
    val o = val::object();
    o.set("id", static_cast<int>(spec.Id));
    o.set("name", Str(spec.Name));
    o.set("kind", NameIn(kKindNames, spec.Kind));
    o.set("rect", RectObject(spec.Rect));
    o.set("text", Str(spec.Text));
    o.set("minValue", spec.MinValue);
    o.set("maxValue", spec.MaxValue);
    o.set("tabStop", spec.TabStop);
    o.set("buddy", spec.Buddy ? val(static_cast<int>(*spec.Buddy)) : val::null());
    const std::optional<char> key = ui::AccessKeyOf(spec.Text);
    o.set("accessKey",
          key && spec.Kind != ui::ComponentKind::Label ? val(std::string(1, *key)) : val::null());
    list.call<void>("push", o);
  }
  return list;
}

val Window(int textHeight) {
  val o = val::object();
  o.set("caption", Str(ui::kFormMainCaption));
  o.set("fontFamily", Str(ui::kFormFontFamily));
  o.set("fontPixels", ui::kStoredFontPixels);
  o.set("clientWidth", ui::ScaledLength(ui::kFormMainClientSize.Width, textHeight));
  o.set("clientHeight", ui::ScaledLength(ui::kFormMainClientSize.Height, textHeight));
  o.set("startFocus", static_cast<int>(ui::kFormMainStartFocus));
  return o;
}

val ScaledRect(int id, int textHeight) {
  return RectObject(ui::ScaledRect(ui::Spec(ComponentOf(id)).Rect, textHeight));
}

// Text with '&' markers as shown: the access key's letter apart, so that the page underlines it.
val CaptionParts(const std::string& caption) {
  std::string before, key, after;
  bool found = false;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) {
      ++i;
      if (caption[i] != '&' && !found) {
        found = true;
        key = caption[i];
        continue;
      }
    }
    (found ? after : before) += caption[i];
  }
  val o = val::object();
  o.set("before", before);
  o.set("key", key);
  o.set("after", after);
  return o;
}

int FontPixelsForDensity(double density) { return ui::FontPixelsForDensity(density); }

int SpinButtonsWidth(int fieldHeight) { return ui::SpinButtonsWidth(fieldHeight); }

val SpinArrowRect(int arrow, int width, int height) {
  return RectObject(ui::SpinArrowRect(static_cast<ui::SpinArrow>(arrow), width, height));
}

val ShownLabelSize(int id, int textHeight, int captionWidth, int captionHeight) {
  const ui::LayoutSize size = ui::ShownLabelSize(
      ui::ScaledRect(ui::Spec(ComponentOf(id)).Rect, textHeight), captionWidth, captionHeight);
  val o = val::object();
  o.set("width", size.Width);
  o.set("height", size.Height);
  return o;
}

// How a result field shows a text `neededWidth` px wide (frame included).
val FitResult(int id, int textHeight, int neededWidth) {
  const FormMainComponent field = ComponentOf(id);
  const ui::ResultFit fit = ui::FitResult(ui::ScaledRect(ui::Spec(field).Rect, textHeight).Width,
                                          neededWidth, ui::ResultFieldRoom(field, textHeight));
  val o = val::object();
  o.set("width", fit.Width);
  o.set("cut", fit.Cut);
  return o;
}

// ---- keys and focus

int NextTabStop(int from, bool backwards) {
  return static_cast<int>(ui::NextTabStop(ComponentOf(from), backwards));
}

// What a key pressed in spin field `field` does (kSpinKeyActionNames).
std::string SpinKeyAction(int field, const val& event, const std::string& decimalSeparator) {
  std::u32string typed;
  const ui::SpinKeyPress press = SpinKeyPressOf(KeyOf(event), typed);
  return NameIn(kSpinKeyActionNames,
                ui::ClassifySpinKey(press, ui::Spec(SpinFieldOf(field)).EditorEnabled,
                                    SeparatorOf(decimalSeparator)));
}

std::string ButtonKeyAction(const val& event, bool buttonFocused) {
  const ui::ButtonKeyPress press = ButtonKeyPressOf(KeyOf(event), buttonFocused);
  return NameIn(kButtonKeyActionNames,
                ui::ClassifyButtonKey(press, ui::Spec(FormMainComponent::BtnCalc).Text));
}

bool IsTabKey(const val& event) { return IsTab(KeyOf(event)); }

bool IsCopyAllKey(const val& event) { return ui::IsChord(ChordOf(KeyOf(event)), ui::kCopyAllKey); }

// Whether spin field `field` entered for `cause` (kEntryCauseNames; any other name is
// Programmatic) selects its text.
bool SelectsAllOnEntry(int field, const std::string& cause) {
  return ui::SelectsAllOnEntry(NamedIn(kEntryCauseNames, cause, ui::EntryCause::Programmatic),
                               ui::Spec(SpinFieldOf(field)).AutoSelect);
}

// The text a field gets when the focus leaves it for `destination` ("OtherControlOfWindow" or
// "OtherWindow"), or null when it keeps its text.
val TextAfterFocusLeaves(int field, const std::string& text, const std::string& destination) {
  if (!ui::LeavesField(
          NamedIn(kFocusDestinationNames, destination, ui::FocusDestination::OtherWindow))) {
    return val::null();
  }
  const std::optional<std::u16string> clamped =
      RangeOf(SpinFieldOf(field)).TextAfterFocusLeaves(Text16(text));
  return clamped ? val(Utf8Of(*clamped)) : val::null();
}

std::string TextAfterStep(int field, const std::string& text, bool up) {
  return Utf8Of(RangeOf(SpinFieldOf(field)).TextAfterStep(Text16(text), up));
}

int ReadValue(int field, const std::string& text) {
  return RangeOf(SpinFieldOf(field)).ReadValue(Text16(text));
}

std::string DecimalSeparatorFor(const std::string& localeItem) {
  // By UTF-16 unit, as the page keeps its separator: one beyond U+FFFF is two and reads as none.
  std::u32string item;
  for (const char16_t c : Text16(localeItem)) item += static_cast<char32_t>(c);
  const char32_t separator = ui::DecimalSeparatorFor(item);
  return Utf8Of(std::u16string(1, static_cast<char16_t>(separator)));
}

// ---- the command, copying, the link and the error box

// True when every character of `text`, typed without a key the page saw (a virtual keyboard,
// an input method), passes the spin field's filter, as each typed key must.
bool AcceptsTypedText(const std::string& text, const std::string& decimalSeparator) {
  for (const char32_t ch : Utf32Of(text).value_or(U"")) {
    if (!ui::IsAcceptedTypedCharacter(ch, SeparatorOf(decimalSeparator))) return false;
  }
  return true;
}

// The page's window as the commands see it. `form` answers for its elements by component index:
// fieldText(id), the text a spin field holds; text(id) and setText(id, text), a result field's.
class PageFields final : public ui::FormFields {
 public:
  explicit PageFields(val form) : form_(std::move(form)) {}

  std::int32_t Value(FormMainComponent id) const override {
    return RangeOf(id).ReadValue(
        Text16(form_.call<std::string>("fieldText", static_cast<int>(id))));
  }
  std::string Text(FormMainComponent id) const override {
    return form_.call<std::string>("text", static_cast<int>(id));
  }
  void SetText(FormMainComponent id, std::string_view text) override {
    form_.call<void>("setText", static_cast<int>(id), std::string(text));
  }

 private:
  val form_;
};

// What the command did besides writing the results. A value object, which the binding converts
// as a whole (many times faster than a val).
struct CalcOutcome {
  bool done = false;
  std::string fragment;   // done: the link fragment of the values read
  std::string errorText;  // not done: the error box's text
};

// BtnCalcClick on the page's window; an error leaves every result field as it was.
CalcOutcome Calculate(const val& form, const std::string& decimalSeparator) {
  PageFields fields(form);
  CalcOutcome outcome;
  try {
    ui::CalcIntoForm(fields, SeparatorOf(decimalSeparator));
  } catch (...) {
    // The box is the page's, shown without blocking: the steps of ReportError that wait for
    // it to close run in its close handler.
    outcome.errorText = ui::ErrorBoxText(std::current_exception());
    return outcome;
  }
  using enum FormMainComponent;
  outcome.done = true;
  outcome.fragment =
      LinkFragment(fields.Value(EditAMax), fields.Value(EditPulsdiv), fields.Value(EditRampdiv));
  return outcome;
}

val CopyMenu() {
  val list = val::array();
  for (const ui::CopyMenuItem& item : ui::kResultFieldMenu) {
    val o = val::object();
    o.set("command", NameIn(kCopyCommandNames, item.Command));
    o.set("text", Str(item.Text));
    o.set("parts", CaptionParts(Str(item.Text)));
    o.set("shortcut", item.Key ? val(ui::ChordText(*item.Key)) : val::null());
    const std::optional<char> key = ui::AccessKeyOf(item.Text);
    o.set("accessKey", key ? val(std::string(1, *key)) : val::null());
    list.call<void>("push", o);
  }
  return list;
}

// What a copy command puts on the clipboard from the page's window `form` (as for calculate);
// field -1 for the window's key.
std::string CopiedText(const std::string& command, int field, const val& form) {
  return ui::CopiedText(NamedIn(kCopyCommandNames, command, ui::CopyCommand::CopyAll),
                        field < 0 ? std::nullopt : std::optional(ComponentOf(field)),
                        ui::ShownResults(PageFields(form)), "\n");
}

// What opening the link `fragment` does with `focused` (a component index, -1 for none)
// having the focus: {run, fields: [{id, text}]}.
val OpenLinkFragment(const std::string& fragment, int focused) {
  const LinkOpening opening =
      OpenLink(ParseLinkFragment(fragment),
               focused < 0 ? std::nullopt : std::optional(ComponentOf(focused)));
  val fields = val::array();
  for (const LinkOpening::FieldText& f : opening.Fields) {
    val o = val::object();
    o.set("id", static_cast<int>(f.Field));
    o.set("text", Utf8Of(f.Text));
    fields.call<void>("push", o);
  }
  val o = val::object();
  o.set("run", opening.Run);
  o.set("fields", fields);
  return o;
}

// The error box's title: the application title of the page's file name.
std::string ApplicationTitle(const std::string& fileName) {
  const std::u16string name = Text16(fileName);
  return Utf8Of(ui::ApplicationTitle(name.empty() ? u"qx917calc.html" : name));
}

// ---- the arrow buttons

val EffectObject(const ui::SpinPointerEffect& e) {
  val o = val::object();
  o.set("enterField", e.EnterField);
  o.set("capture", e.Capture);
  o.set("releaseCapture", e.ReleaseCapture);
  o.set("timer", e.Timer);
  o.set("step", NameIn(kArrowNames, e.Step));
  o.set("redraw", e.Redraw);
  return o;
}

// One field's arrow buttons, positions relative to the buttons' area of width x height.
class SpinArrows {
 public:
  val Press(int x, int y, int w, int h) { return EffectObject(pointer_.Press(x, y, w, h)); }
  val Move(int x, int y, int w, int h) { return EffectObject(pointer_.Move(x, y, w, h)); }
  val Release(int x, int y, int w, int h) { return EffectObject(pointer_.Release(x, y, w, h)); }
  val Leave() { return EffectObject(pointer_.Leave()); }
  val TimerFired() { return EffectObject(pointer_.TimerFired()); }
  val Cancel() { return EffectObject(pointer_.Cancel()); }
  // arrow 1 = Up, 2 = Down: "Normal", "Hot", "Pressed" or "Disabled".
  std::string LookOf(int arrow, bool enabled) const {
    return NameIn(kArrowLookNames, pointer_.LookOf(static_cast<ui::SpinArrow>(arrow), enabled));
  }

 private:
  ui::SpinPointer pointer_;
};

}  // namespace
}  // namespace qx917::web

EMSCRIPTEN_BINDINGS(qx917) {
  using namespace emscripten;
  using namespace qx917::web;
  function("layout", &Layout);
  function("window", &Window);
  function("scaledRect", &ScaledRect);
  function("captionParts", &CaptionParts);
  function("fontPixelsForDensity", &FontPixelsForDensity);
  function("spinButtonsWidth", &SpinButtonsWidth);
  function("spinArrowRect", &SpinArrowRect);
  function("shownLabelSize", &ShownLabelSize);
  function("fitResult", &FitResult);
  function("nextTabStop", &NextTabStop);
  function("spinKeyAction", &SpinKeyAction);
  function("acceptsTypedText", &AcceptsTypedText);
  function("buttonKeyAction", &ButtonKeyAction);
  function("isTabKey", &IsTabKey);
  function("isCopyAllKey", &IsCopyAllKey);
  function("selectsAllOnEntry", &SelectsAllOnEntry);
  function("textAfterFocusLeaves", &TextAfterFocusLeaves);
  function("textAfterStep", &TextAfterStep);
  function("readValue", &ReadValue);
  function("decimalSeparatorFor", &DecimalSeparatorFor);
  value_object<CalcOutcome>("CalcOutcome")
      .field("done", &CalcOutcome::done)
      .field("fragment", &CalcOutcome::fragment)
      .field("errorText", &CalcOutcome::errorText);
  function("calculate", &Calculate);
  function("copyMenu", &CopyMenu);
  function("copiedText", &CopiedText);
  function("openLink", &OpenLinkFragment);
  function("applicationTitle", &ApplicationTitle);
  class_<SpinArrows>("SpinArrows")
      .constructor<>()
      .function("press", &SpinArrows::Press)
      .function("move", &SpinArrows::Move)
      .function("release", &SpinArrows::Release)
      .function("leave", &SpinArrows::Leave)
      .function("timerFired", &SpinArrows::TimerFired)
      .function("cancel", &SpinArrows::Cancel)
      .function("lookOf", &SpinArrows::LookOf);
}
