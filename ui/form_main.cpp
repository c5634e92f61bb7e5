#include "ui/form_main.h"

#include <QFontMetrics>
#include <QShortcut>

#include <cstdint>

#include "calc/pmulpdiv.h"
#include "ui/common/layout_scale.h"
#include "ui/number_format.h"

namespace qx917::ui {

namespace {

// A dialog frame: fixed size, a close box only, no icon in the caption.
constexpr Qt::WindowFlags kFrame = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

QRect Scaled(const QRect& stored, int textHeight) {
  return {ScaledLength(stored.x(), textHeight), ScaledLength(stored.y(), textHeight),
          ScaledLength(stored.width(), textHeight), ScaledLength(stored.height(), textHeight)};
}

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TFormMain::TFormMain(const TNumberFormat& format, const QFont& font, QWidget* parent)
    : QWidget(parent, kFrame), format_(format) {
  setupUi(this);
  for (TSpinEdit* field : {EditAMax, EditPulsdiv, EditRampdiv}) field->SetNumberFormat(&format_);
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  ApplyFont(font);
  EditAMax->setFocus(Qt::OtherFocusReason);
  EditAMax->selectAll();
  // Alt+F4 closes the window; a window manager usually takes the key first, but without one
  // (a bare X server, a kiosk session) the window has to do it itself.
  new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this, this, &QWidget::close);
}

void TFormMain::ApplyFont(const QFont& font) {
  const int textHeight = QFontMetrics(font).height();
  const QSize client(ScaledLength(width(), textHeight), ScaledLength(height(), textHeight));
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    child->setGeometry(Scaled(child->geometry(), textHeight));
  }
  setFont(font);
  for (TLabel* label : findChildren<TLabel*>(Qt::FindDirectChildrenOnly)) label->FitCaption();
  setFixedSize(client);
}

void TFormMain::BtnCalcClick() {
  const std::int32_t Rampdiv = EditRampdiv->Value();
  const std::int32_t Pulsdiv = EditPulsdiv->Value();
  const std::int32_t AMax = EditAMax->Value();
  const TPMulPDivResult result = CalcPMulPDiv(AMax, Pulsdiv, Rampdiv);
  const char32_t separator = format_.DecimalSeparator();
  StaticPMul->SetText(FromUtf8(IntegerToText(result.PMul)));
  StaticPDiv->SetText(FromUtf8(IntegerToText(result.PDiv)));
  StaticQIdeal->SetText(FromUtf8(RealToText(result.PIdeal, separator)));
  StaticQBest->SetText(FromUtf8(RealToText(result.PBest, separator)));
}

}  // namespace qx917::ui
