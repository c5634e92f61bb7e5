// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// TLabel: a caption that is never cut, and never smaller than the layout.
#pragma once

#include <QLabel>

namespace qx917::qt {

// Keeps its left and top and takes ui::ShownLabelSize of the size the layout gave it and its
// caption's size, whenever it is polished or its font changes. A screen reader announces the
// label's buddy with the caption (without '&').
class TLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TLabel(QWidget* parent = nullptr);

  // Takes its shown size now, keeping left and top.
  void FitCaption();

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QSize CaptionSize() const;

  QSize stored_;  // the size the layout gave, which fitting never goes below
  QSize fitted_;  // the size this last gave itself
};

}  // namespace qx917::qt
