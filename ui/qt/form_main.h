// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// TFormMain: the calculator's only window, built from the shared stored layout
// (ui/common/form_layout.h).
#pragma once

#include <QFont>
#include <QWidget>
#include <optional>

#include "ui/common/copy_commands.h"
#include "ui/qt/bit_btn.h"
#include "ui/qt/label.h"
#include "ui/qt/spin_edit.h"
#include "ui/qt/static_text.h"

namespace qx917::qt {

class TNumberFormat;

// Three spin fields for AMax, Pulsdiv and Rampdiv, four result fields, their labels and the
// "&Calculate" button, whose click runs BtnCalcClick. The components are public members in the
// layout's member order and carry its names as object names; the window owns them. A result
// field's context menu and Ctrl+Shift+C copy results (ui/common/copy_commands.h) without
// moving the focus.
class TFormMain : public QWidget {
  Q_OBJECT

 public:
  // Lays the window out for `font` (the stored layout is scaled when its "0" is not 13 px high)
  // and takes the decimal separator from `format`, which must outlive the window.
  TFormMain(const TNumberFormat& format, const QFont& font, QWidget* parent = nullptr);

  // Lays the window out again for `font`, as the constructor does: the client size, every
  // component's place and size, and the font of them all. Nothing changes for the font it has.
  void LayOut(const QFont& font);

  TSpinEdit* EditAMax;
  TSpinEdit* EditPulsdiv;
  TSpinEdit* EditRampdiv;
  TStaticText* StaticPMul;
  TStaticText* StaticPDiv;
  TStaticText* StaticQIdeal;
  TStaticText* StaticQBest;
  TBitBtn* BtnCalc;
  TLabel* LblAMax;
  TLabel* LblPulsdiv;
  TLabel* LblRampdiv;
  TLabel* LblPIdeal;
  TLabel* LblPBest;
  TLabel* LblPMul;
  TLabel* LblPDiv;

  // Reads Rampdiv, Pulsdiv and AMax as typed, calculates and shows PMul, PDiv, PIdeal and
  // PBest. A calculation error propagates before any result field has changed (the button's
  // connection hands it to the application through Guarded).
  void BtnCalcClick();

 protected:
  // A right click on a result field (which passes it on) opens its copy menu.
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void CreateComponents();
  // The client size and the components at the stored layout's places, scaled for a text height
  // of `textHeight`.
  void PlaceComponents(int textHeight);
  // The result field at `pos` (in this widget), if any.
  std::optional<ui::FormMainComponent> ResultFieldAt(const QPoint& pos) const;
  // Puts what `command` copies (ui::CopiedText) from the fields' texts on the clipboard.
  void CopyResults(ui::CopyCommand command, std::optional<ui::FormMainComponent> field);

  const TNumberFormat& format_;
};

}  // namespace qx917::qt
