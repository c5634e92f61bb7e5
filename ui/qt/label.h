// TLabel: a caption that sizes itself to its text, so no font can cut it.
#pragma once

#include <QLabel>

namespace qx917::qt {

// Keeps its left and top and takes the caption's size whenever it is polished or its font
// changes; set a caption later with SetCaption so that it resizes too. A screen reader
// announces the label's buddy with the caption (without '&').
class TLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TLabel(QWidget* parent = nullptr);

  void SetCaption(const QString& caption);
  // Takes the caption's size now, keeping left and top.
  void FitCaption();

 protected:
  bool event(QEvent* event) override;
};

}  // namespace qx917::qt
