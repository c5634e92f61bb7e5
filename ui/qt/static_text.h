// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// TStaticText: read-only text in a sunken frame, of fixed size, that never takes the focus.
#pragma once

#include <QFrame>
#include <QString>

namespace qx917::qt {

// Left- and top-aligned single line at its stored size. A text too wide for it widens the field
// into its room to the right, so that no digit of a result is ever hidden; a shorter text
// gives the stored size back (ui::FitResult). Only when even that space is too small is the
// text cut, and then it stays whole in the tool tip. A screen reader names the field after the
// label whose buddy it is, reads the text and hears each change (TStaticTextAccessible).
class TStaticText : public QFrame {
  Q_OBJECT
  Q_PROPERTY(QString Text READ Text WRITE SetText)

 public:
  explicit TStaticText(QWidget* parent = nullptr);

  const QString& Text() const noexcept { return text_; }
  void SetText(const QString& text);
  // The width, from the field's left, that it may widen into (ui::ResultFieldRoom); none beyond
  // its own width until it is set.
  void SetRoom(int room);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void FitText();
  void UpdateToolTip();

  QString text_;
  int storedWidth_ = 0;   // the width the layout gave, which fitting never goes below
  int fittedWidth_ = -1;  // the width this last gave itself
  int room_ = 0;
  bool cut_ = false;  // ui::FitResult's verdict for the text at that width
};

}  // namespace qx917::qt
