#include "ui/qt/static_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include <algorithm>
#include <QStyle>

#include "ui/common/component_geometry.h"

namespace qx917::qt {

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
  if (className == QLatin1String("qx917::qt::TStaticText")) {
    if (auto* field = qobject_cast<TStaticText*>(object)) return new TStaticTextAccessible(field);
  }
  return nullptr;
}

void InstallAccessibleFactoryOnce() {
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
  FitText();
  UpdateToolTip();
  update();
  QAccessibleValueChangeEvent changed(this, text_);
  QAccessible::updateAccessibility(&changed);
}

void TStaticText::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.setClipRect(contentsRect());
  style()->drawItemText(&painter, contentsRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, palette(),
                        isEnabled(), text_, foregroundRole());
}

void TStaticText::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  if (width() != fittedWidth_) storedWidth_ = width();
  UpdateToolTip();
}

void TStaticText::changeEvent(QEvent* event) {
  QFrame::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    FitText();
    UpdateToolTip();
  }
}

void TStaticText::FitText() {
  // Any width this did not set came from the layout (its resize event may still be pending).
  if (width() != fittedWidth_) storedWidth_ = width();
  const int frame = width() - contentsRect().width();
  const int needed = fontMetrics().horizontalAdvance(text_) + frame;
  const int target = ui::ShownResultWidth(storedWidth_, needed, FreeWidthToTheRight());
  if (target == width()) return;
  fittedWidth_ = target;
  resize(target, height());
}

// Up to the nearest sibling on the same rows to the right, or the parent's edge.
int TStaticText::FreeWidthToTheRight() const {
  const QWidget* parent = parentWidget();
  if (parent == nullptr) return width();
  int right = parent->width() - ui::kResultFieldGap;
  for (const QObject* child : parent->children()) {
    const auto* sibling = qobject_cast<const QWidget*>(child);
    if (sibling == nullptr || sibling == this || sibling->isWindow()) continue;
    const QRect r = sibling->geometry();
    const bool sameRows = r.top() <= geometry().bottom() && r.bottom() >= geometry().top();
    if (sameRows && r.left() >= x() + storedWidth_) right = std::min(right, r.left() - ui::kResultFieldGap);
  }
  return right - x();
}

void TStaticText::UpdateToolTip() {
  const bool cut = fontMetrics().horizontalAdvance(text_) > contentsRect().width();
  setToolTip(cut ? text_ : QString());
}

}  // namespace qx917::qt
