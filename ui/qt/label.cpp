#include "ui/qt/label.h"

#include <QEvent>

namespace qx917::qt {

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setTextFormat(Qt::PlainText);
}

void TLabel::SetCaption(const QString& caption) {
  setText(caption);
  FitCaption();
}

bool TLabel::event(QEvent* event) {
  const bool handled = QLabel::event(event);
  if (event->type() == QEvent::Polish || event->type() == QEvent::FontChange) FitCaption();
  return handled;
}

void TLabel::FitCaption() { resize(sizeHint()); }

}  // namespace qx917::qt
