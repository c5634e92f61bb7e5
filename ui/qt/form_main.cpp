// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/qt/form_main.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenu>
#include <QShortcut>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "ui/common/calc_command.h"
#include "ui/common/component_geometry.h"
#include "ui/common/form_layout.h"
#include "ui/common/layout_scale.h"
#include "ui/qt/error_guard.h"
#include "ui/qt/number_format.h"

namespace qx917::qt {

namespace {

// A dialog frame: fixed size, a close box only, no icon in the caption.
constexpr Qt::WindowFlags kFrame = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

QRect Scaled(const ui::LayoutRect& stored, int textHeight) {
  const ui::LayoutRect r = ui::ScaledRect(stored, textHeight);
  return {r.Left, r.Top, r.Width, r.Height};
}

QString NameOf(const ui::ComponentSpec& spec) {
  return QString::fromLatin1(spec.Name.data(), static_cast<qsizetype>(spec.Name.size()));
}

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QKeySequence KeySequenceOf(const ui::KeyChord& chord) {
  Qt::KeyboardModifiers modifiers;
  if (chord.Ctrl) modifiers |= Qt::ControlModifier;
  if (chord.Shift) modifiers |= Qt::ShiftModifier;
  if (chord.Alt) modifiers |= Qt::AltModifier;
  return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(chord.Key)));
}

// The application font is `font` while this lives. A Qt line edit lays its text out once in
// the application font, before it takes the font it inherits; in the window's font that needs
// no font of its own loaded.
class TApplicationFontWhileCreating {
 public:
  explicit TApplicationFontWhileCreating(const QFont& font) : saved_(QGuiApplication::font()) {
    QGuiApplication::setFont(font);
  }
  ~TApplicationFontWhileCreating() { QGuiApplication::setFont(saved_); }
  TApplicationFontWhileCreating(const TApplicationFontWhileCreating&) = delete;
  TApplicationFontWhileCreating& operator=(const TApplicationFontWhileCreating&) = delete;

 private:
  const QFont saved_;
};

// The members in member order: element i is the component ui::FormMainComponent(i).
constexpr auto kMembers =
    std::tuple{&TFormMain::EditAMax,    &TFormMain::EditPulsdiv, &TFormMain::EditRampdiv,
               &TFormMain::StaticPMul,  &TFormMain::StaticPDiv,  &TFormMain::StaticQIdeal,
               &TFormMain::StaticQBest, &TFormMain::BtnCalc,     &TFormMain::LblAMax,
               &TFormMain::LblPulsdiv,  &TFormMain::LblRampdiv,  &TFormMain::LblPIdeal,
               &TFormMain::LblPBest,    &TFormMain::LblPMul,     &TFormMain::LblPDiv};

// The kind of component each class stands for.
template <typename T>
constexpr ui::ComponentKind KindOf() {
  if constexpr (std::is_same_v<T, TSpinEdit>) {
    return ui::ComponentKind::SpinEdit;
  } else if constexpr (std::is_same_v<T, TStaticText>) {
    return ui::ComponentKind::StaticText;
  } else if constexpr (std::is_same_v<T, TBitBtn>) {
    return ui::ComponentKind::BitBtn;
  } else {
    static_assert(std::is_same_v<T, TLabel>, "a class that stands for no kind of component");
    return ui::ComponentKind::Label;
  }
}

template <typename Member>
struct MemberClass;
template <typename T>
struct MemberClass<T * TFormMain::*> {
  using Type = T;
};

template <std::size_t... I>
constexpr bool MembersAreOfTheirKinds(std::index_sequence<I...>) {
  return ((KindOf<typename MemberClass<
               std::remove_cv_t<std::tuple_element_t<I, decltype(kMembers)>>>::Type>() ==
           ui::kFormMainComponents[I].Kind) &&
          ...);
}
static_assert(std::tuple_size_v<decltype(kMembers)> == ui::kFormMainComponentCount);
static_assert(MembersAreOfTheirKinds(std::make_index_sequence<ui::kFormMainComponentCount>{}),
              "each member is of the class of its component's kind");

// Calls f with the member pointer of component `id`.
template <typename F>
void WithMember(ui::FormMainComponent id, F&& f) {
  std::apply(
      [&](auto... members) {
        std::size_t index = 0;
        ((index++ == static_cast<std::size_t>(id) ? f(members) : void()), ...);
      },
      kMembers);
}

// What a component takes from its row of the layout, beyond name and place (PlaceComponents).
void Setup(TSpinEdit& field, const ui::ComponentSpec& spec, const TNumberFormat& format) {
  field.SetMinValue(spec.MinValue);
  field.SetMaxValue(spec.MaxValue);
  field.SetIncrement(spec.Increment);
  field.SetEditorEnabled(spec.EditorEnabled);
  field.SetAutoSelect(spec.AutoSelect);
  field.SetNumberFormat(&format);
  field.setText(FromUtf8(std::string(spec.Text)));
}

void Setup(TStaticText& field, const ui::ComponentSpec& spec, const TNumberFormat&) {
  field.SetText(FromUtf8(std::string(spec.Text)));
}

void Setup(TBitBtn& button, const ui::ComponentSpec& spec, const TNumberFormat&) {
  button.setText(FromUtf8(std::string(spec.Text)));
}

void Setup(TLabel& label, const ui::ComponentSpec& spec, const TNumberFormat&) {
  label.setText(FromUtf8(std::string(spec.Text)));
}

}  // namespace

TFormMain::TFormMain(const TNumberFormat& format, const QFont& font, QWidget* parent)
    : QWidget(parent, kFrame), format_(format) {
  // The font before the components: each is created and laid out in it once, not first in
  // the default font.
  setFont(font);
  {
    const TApplicationFontWhileCreating creating(font);
    CreateComponents();
    // The height of "0" in the font actually drawn, which may be a strike near the size asked
    // for.
    PlaceComponents(QFontMetrics(font).height());
  }
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  // Entered as by the program: the field selects its text (it is not shown yet to see the event).
  TSpinEdit& start = SpinEdit(ui::kFormMainStartFocus);
  start.setFocus(Qt::OtherFocusReason);
  start.selectAll();
  // Alt+F4 closes the window; a window manager usually takes the key first, but without one
  // (a bare X server, a kiosk session) the window has to do it itself.
  new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this, this, &QWidget::close);
  // Anywhere in the window: a spin field does not take Ctrl+Shift+C, its own Ctrl+C stays.
  new QShortcut(KeySequenceOf(ui::kCopyAllKey), this, this,
                Guarded([this] { CopyResults(ui::CopyCommand::CopyAll, std::nullopt); }));
}

void TFormMain::LayOut(const QFont& font) {
  if (font == this->font()) return;
  PlaceComponents(QFontMetrics(font).height());
  // Last, so that each label and result fits its text in the new font at its new place, with
  // every sibling already at its own.
  setFont(font);
}

void TFormMain::PlaceComponents(int textHeight) {
  setFixedSize(ui::ScaledLength(ui::kFormMainClientSize.Width, textHeight),
               ui::ScaledLength(ui::kFormMainClientSize.Height, textHeight));
  for (const ui::ComponentSpec& spec : ui::kFormMainComponents) {
    Component(spec.Id)->setGeometry(Scaled(spec.Rect, textHeight));
    if (spec.Kind == ui::ComponentKind::StaticText) {
      StaticText(spec.Id).SetRoom(ui::ResultFieldRoom(spec.Id, textHeight));
    }
  }
}

void TFormMain::CreateComponents() {
  setObjectName(QStringLiteral("FormMain"));
  setWindowTitle(FromUtf8(std::string(ui::kFormMainCaption)));

  // Qt's tab chain is the order the children are made in.
  for (const ui::FormMainComponent id : ui::kFormMainCreationOrder) {
    WithMember(id, [&](auto member) {
      const ui::ComponentSpec& spec = ui::Spec(id);
      auto* made = new typename MemberClass<decltype(member)>::Type(this);
      made->setObjectName(NameOf(spec));
      Setup(*made, spec, format_);
      this->*member = made;
      components_[static_cast<std::size_t>(id)] = made;
    });
  }
  for (const ui::ComponentSpec& spec : ui::kFormMainComponents) {
    if (spec.Buddy) static_cast<QLabel*>(Component(spec.Id))->setBuddy(Component(*spec.Buddy));
  }
  // The command's errors go to the application's error box, not out of the slot.
  connect(BtnCalc, &TBitBtn::Click, this, Guarded([this] { BtnCalcClick(); }));
}

QWidget* TFormMain::Component(ui::FormMainComponent id) const noexcept {
  return components_[static_cast<std::size_t>(id)];
}

TSpinEdit& TFormMain::SpinEdit(ui::FormMainComponent id) const {
  auto* field = qobject_cast<TSpinEdit*>(Component(id));
  if (field == nullptr) throw std::invalid_argument("not a spin field of the window");
  return *field;
}

TStaticText& TFormMain::StaticText(ui::FormMainComponent id) const {
  auto* field = qobject_cast<TStaticText*>(Component(id));
  if (field == nullptr) throw std::invalid_argument("not a result field of the window");
  return *field;
}

void TFormMain::contextMenuEvent(QContextMenuEvent* event) {
  const QWidget* hit = childAt(event->pos());
  const std::optional<ui::FormMainComponent> field = ui::FindComponent(
      ui::ComponentKind::StaticText,
      [&](ui::FormMainComponent id) { return hit != nullptr && Component(id) == hit; });
  if (!field) {
    QWidget::contextMenuEvent(event);
    return;
  }
  event->accept();
  // A popup: the focused spin field loses the focus for Qt::PopupFocusReason, which does not
  // leave it (ui::LeavesField), and gets it back without a new selection.
  QMenu menu(this);
  for (const ui::CopyMenuItem& item : ui::kResultFieldMenu) {
    QAction* action = menu.addAction(FromUtf8(ui::MenuItemText(item)));
    connect(action, &QAction::triggered, this,
            Guarded([this, command = item.Command, field] { CopyResults(command, field); }));
  }
  menu.exec(event->globalPos());
}

void TFormMain::CopyResults(ui::CopyCommand command, std::optional<ui::FormMainComponent> field) {
  // Qt turns "\n" into the platform's line break where the clipboard wants another.
  QGuiApplication::clipboard()->setText(
      FromUtf8(ui::CopiedText(command, field, ui::ShownResults(*this), "\n")));
}

void TFormMain::BtnCalcClick() { ui::CalcIntoForm(*this, format_.DecimalSeparator()); }

std::int32_t TFormMain::Value(ui::FormMainComponent id) const { return SpinEdit(id).Value(); }

std::string TFormMain::Text(ui::FormMainComponent id) const {
  return StaticText(id).Text().toStdString();
}

void TFormMain::SetText(ui::FormMainComponent id, std::string_view text) {
  StaticText(id).SetText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace qx917::qt
