// TFormMain: the calculator's only window, built from the stored layout form_main.ui.
#pragma once

#include <QFont>
#include <QWidget>

#include "ui_form_main.h"

namespace qx917::ui {

class TNumberFormat;

// Three spin fields for AMax, Pulsdiv and Rampdiv, four result fields, their labels and the
// "&Calculate" button, whose click runs BtnCalcClick. The components are the public members
// of the generated layout class, named as in the layout.
class TFormMain : public QWidget, public ::Ui::TFormMain {
  Q_OBJECT

 public:
  // Lays the window out for `font` (the stored layout is scaled when its "0" is not 13 px high)
  // and takes the decimal separator from `format`, which must outlive the window.
  TFormMain(const TNumberFormat& format, const QFont& font, QWidget* parent = nullptr);

 public slots:
  // Reads Rampdiv, Pulsdiv and AMax as typed, calculates and shows PMul, PDiv, PIdeal and
  // PBest. A calculation error propagates before any result field has changed.
  void BtnCalcClick();

 private:
  void ApplyFont(const QFont& font);

  const TNumberFormat& format_;
};

}  // namespace qx917::ui
