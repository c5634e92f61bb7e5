// TStaticText: read-only text in a sunken frame, of fixed size, that never takes the focus.
#pragma once

#include <QFrame>
#include <QString>

namespace qx917::ui {

// Left- and top-aligned single line; text wider than the field is cut at its edge (the full
// text stays available as the tool tip and to screen readers). A screen reader names the
// field after the label whose buddy it is and reads the text as its value.
class TStaticText : public QFrame {
  Q_OBJECT
  Q_PROPERTY(QString Text READ Text WRITE SetText)

 public:
  explicit TStaticText(QWidget* parent = nullptr);

  const QString& Text() const noexcept { return text_; }
  void SetText(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void UpdateToolTip();

  QString text_;
};

}  // namespace qx917::ui
