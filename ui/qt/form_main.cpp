// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/qt/form_main.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenu>
#include <QShortcut>
#include <array>
#include <cstdint>
#include <string>

#include "ui/common/calc_command.h"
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
  for (TSpinEdit* field : {EditAMax, EditPulsdiv, EditRampdiv}) field->SetNumberFormat(&format_);
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  // Entered as by the program: the field selects its text (it is not shown yet to see the event).
  auto* start =
      findChild<TSpinEdit*>(NameOf(ui::Spec(ui::kFormMainStartFocus)), Qt::FindDirectChildrenOnly);
  start->setFocus(Qt::OtherFocusReason);
  start->selectAll();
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
    findChild<QWidget*>(NameOf(spec), Qt::FindDirectChildrenOnly)
        ->setGeometry(Scaled(spec.Rect, textHeight));
  }
}

void TFormMain::CreateComponents() {
  setObjectName(QStringLiteral("FormMain"));
  setWindowTitle(FromUtf8(std::string(ui::kFormMainCaption)));

  std::array<QWidget*, ui::kFormMainComponentCount> made{};
  for (const ui::ComponentSpec& spec : ui::kFormMainComponents) {
    const QString text = FromUtf8(std::string(spec.Text));
    QWidget* widget = nullptr;
    switch (spec.Kind) {
      case ui::ComponentKind::SpinEdit: {
        auto* field = new TSpinEdit(this);
        field->SetMinValue(spec.MinValue);
        field->SetMaxValue(spec.MaxValue);
        field->SetIncrement(spec.Increment);
        field->setText(text);
        widget = field;
        break;
      }
      case ui::ComponentKind::StaticText: {
        auto* field = new TStaticText(this);
        field->SetText(text);
        widget = field;
        break;
      }
      case ui::ComponentKind::BitBtn: {
        auto* button = new TBitBtn(this);
        button->setText(text);
        widget = button;
        break;
      }
      case ui::ComponentKind::Label: {
        auto* label = new TLabel(this);
        label->setText(text);
        widget = label;
        break;
      }
    }
    widget->setObjectName(NameOf(spec));
    made[static_cast<std::size_t>(spec.Id)] = widget;
  }
  const auto at = [&made](ui::FormMainComponent id) { return made[static_cast<std::size_t>(id)]; };
  using Id = ui::FormMainComponent;
  EditAMax = static_cast<TSpinEdit*>(at(Id::EditAMax));
  EditPulsdiv = static_cast<TSpinEdit*>(at(Id::EditPulsdiv));
  EditRampdiv = static_cast<TSpinEdit*>(at(Id::EditRampdiv));
  StaticPMul = static_cast<TStaticText*>(at(Id::StaticPMul));
  StaticPDiv = static_cast<TStaticText*>(at(Id::StaticPDiv));
  StaticQIdeal = static_cast<TStaticText*>(at(Id::StaticQIdeal));
  StaticQBest = static_cast<TStaticText*>(at(Id::StaticQBest));
  BtnCalc = static_cast<TBitBtn*>(at(Id::BtnCalc));
  LblAMax = static_cast<TLabel*>(at(Id::LblAMax));
  LblPulsdiv = static_cast<TLabel*>(at(Id::LblPulsdiv));
  LblRampdiv = static_cast<TLabel*>(at(Id::LblRampdiv));
  LblPIdeal = static_cast<TLabel*>(at(Id::LblPIdeal));
  LblPBest = static_cast<TLabel*>(at(Id::LblPBest));
  LblPMul = static_cast<TLabel*>(at(Id::LblPMul));
  LblPDiv = static_cast<TLabel*>(at(Id::LblPDiv));

  for (const ui::ComponentSpec& spec : ui::kFormMainComponents) {
    if (spec.Buddy) static_cast<TLabel*>(at(spec.Id))->setBuddy(at(*spec.Buddy));
  }
  // Qt's tab chain is the creation order; the layout's order puts the button last.
  for (std::size_t i = 1; i < ui::kFormMainTabStops.size(); ++i) {
    setTabOrder(at(ui::kFormMainTabStops[i - 1]), at(ui::kFormMainTabStops[i]));
  }
  // The command's errors go to the application's error box, not out of the slot.
  connect(BtnCalc, &TBitBtn::Click, this, Guarded([this] { BtnCalcClick(); }));
}

std::optional<ui::FormMainComponent> TFormMain::ResultFieldAt(const QPoint& pos) const {
  const QWidget* hit = childAt(pos);
  if (qobject_cast<const TStaticText*>(hit) == nullptr) return std::nullopt;
  for (const ui::ComponentSpec& spec : ui::kFormMainComponents) {
    if (spec.Kind == ui::ComponentKind::StaticText && hit->objectName() == NameOf(spec)) {
      return spec.Id;
    }
  }
  return std::nullopt;
}

void TFormMain::contextMenuEvent(QContextMenuEvent* event) {
  const std::optional<ui::FormMainComponent> field = ResultFieldAt(event->pos());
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
  const TResultTexts shown{StaticPMul->Text().toStdString(), StaticPDiv->Text().toStdString(),
                           StaticQIdeal->Text().toStdString(), StaticQBest->Text().toStdString()};
  // Qt turns "\n" into the platform's line break where the clipboard wants another.
  QGuiApplication::clipboard()->setText(FromUtf8(ui::CopiedText(command, field, shown, "\n")));
}

void TFormMain::BtnCalcClick() {
  const std::int32_t Rampdiv = EditRampdiv->Value();
  const std::int32_t Pulsdiv = EditPulsdiv->Value();
  const std::int32_t AMax = EditAMax->Value();
  const TResultTexts texts =
      ui::CalcResultTexts(AMax, Pulsdiv, Rampdiv, format_.DecimalSeparator());
  StaticPMul->SetText(FromUtf8(texts.PMul));
  StaticPDiv->SetText(FromUtf8(texts.PDiv));
  StaticQIdeal->SetText(FromUtf8(texts.PIdeal));
  StaticQBest->SetText(FromUtf8(texts.PBest));
}

}  // namespace qx917::qt
