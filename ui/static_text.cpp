/*
 * Draws one line of text inside a sunken frame and serves the same string to accessibility
 * clients. SetText stores the string first, then refreshes the tool tip, schedules a repaint and
 * notifies those clients. Resizing and font changes recompute only the tool tip.
 */
#include "ui/static_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QStyle>

namespace qx917::ui {

namespace {

// Qt's generic widget interface names the field after its label (the buddy); this adds the
// role and the text as the value, which the generic one does not know.
class TStaticTextAccessible : public QAccessibleWidget {
 public:
  explicit TStaticTextAccessible(TStaticText* field) : QAccessibleWidget(field, QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return static_cast<const TStaticText*>(widget())->Text();
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* MakeAccessible(const QString& className, QObject* object) {
  // The name must match the meta-object's, namespace included; null leaves other objects to Qt's
  // remaining factories.
  if (className == QLatin1String("qx917::ui::TStaticText")) {
    if (auto* field = qobject_cast<TStaticText*>(object)) return new TStaticTextAccessible(field);
  }
  return nullptr;
}

void InstallAccessibleFactoryOnce() {
  // The static's initializer runs once per process, so creating more fields does not install the
  // factory again.
  static const bool installed = [] {
    QAccessible::installFactory(&MakeAccessible);
    return true;
  }();
  (void)installed;
}

}  // namespace

TStaticText::TStaticText(QWidget* parent) : QFrame(parent) {
  InstallAccessibleFactoryOnce();
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setFocusPolicy(Qt::NoFocus);
}

void TStaticText::SetText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  UpdateToolTip();
  update();
  // Sent after text_ is assigned, because a client may respond by reading the value back through
  // Text().
  QAccessibleValueChangeEvent changed(this, text_);
  QAccessible::updateAccessibility(&changed);
}

void TStaticText::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  // Keeps text that is too wide from painting over the frame.
  painter.setClipRect(contentsRect());
  style()->drawItemText(&painter, contentsRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, palette(),
                        isEnabled(), text_, foregroundRole());
}

void TStaticText::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  UpdateToolTip();
}

void TStaticText::changeEvent(QEvent* event) {
  QFrame::changeEvent(event);
  if (event->type() == QEvent::FontChange) UpdateToolTip();
}

void TStaticText::UpdateToolTip() {
  // Text exactly as wide as the contents counts as fitting: at 80 pixels, an advance of 80 clears
  // the tip and 81 sets it.
  const bool cut = fontMetrics().horizontalAdvance(text_) > contentsRect().width();
  setToolTip(cut ? text_ : QString());
}

}  // namespace qx917::ui
