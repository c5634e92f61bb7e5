// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// TFormMain: the calculator's only window, built from the shared stored layout
// (ui/common/form_layout.h).
#pragma once

#include <QFont>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/common/copy_commands.h"
#include "ui/common/form_fields.h"
#include "ui/common/form_layout.h"
#include "ui/qt/bit_btn.h"
#include "ui/qt/label.h"
#include "ui/qt/spin_edit.h"
#include "ui/qt/static_text.h"

namespace qx917::qt {

class TNumberFormat;

// Three spin fields for AMax, Pulsdiv and Rampdiv, four result fields, their labels and the
// "&Calculate" button, whose click runs BtnCalcClick. The components are public members in the
// layout's member order, carry its names as object names and are built from it in
// ui::kFormMainCreationOrder; the window owns them. A result field's context menu and
// Ctrl+Shift+C copy results (ui/common/copy_commands.h) without moving the focus.
class TFormMain : public QWidget, private ui::FormFields {
  Q_OBJECT

 public:
  // Lays the window out for `font` (the stored layout is scaled when its "0" is not 13 px high)
  // and takes the decimal separator from `format`, which must outlive the window.
  TFormMain(const TNumberFormat& format, const QFont& font, QWidget* parent = nullptr);

  // Lays the window out again for `font`, as the constructor does: the client size, every
  // component's place and size, and the font of them all. Nothing changes for the font it has.
  void LayOut(const QFont& font);

  TSpinEdit* EditAMax = nullptr;
  TSpinEdit* EditPulsdiv = nullptr;
  TSpinEdit* EditRampdiv = nullptr;
  TStaticText* StaticPMul = nullptr;
  TStaticText* StaticPDiv = nullptr;
  TStaticText* StaticQIdeal = nullptr;
  TStaticText* StaticQBest = nullptr;
  TBitBtn* BtnCalc = nullptr;
  TLabel* LblAMax = nullptr;
  TLabel* LblPulsdiv = nullptr;
  TLabel* LblRampdiv = nullptr;
  TLabel* LblPIdeal = nullptr;
  TLabel* LblPBest = nullptr;
  TLabel* LblPMul = nullptr;
  TLabel* LblPDiv = nullptr;

  // Reads Rampdiv, Pulsdiv and AMax as typed, calculates and shows PMul, PDiv, PIdeal and
  // PBest (ui::CalcIntoForm). A calculation error propagates before any result field has
  // changed (the button's connection hands it to the application through Guarded).
  void BtnCalcClick();

 protected:
  // A right click on a result field (which passes it on) opens its copy menu.
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // The components from the stored layout, in ui::kFormMainCreationOrder.
  void CreateComponents();
  // The client size and the components at the stored layout's places, scaled for a text height
  // of `textHeight`.
  void PlaceComponents(int textHeight);
  QWidget* Component(ui::FormMainComponent id) const noexcept;
  TSpinEdit& SpinEdit(ui::FormMainComponent id) const;
  TStaticText& StaticText(ui::FormMainComponent id) const;
  // Puts what `command` copies (ui::CopiedText) from the fields' texts on the clipboard.
  void CopyResults(ui::CopyCommand command, std::optional<ui::FormMainComponent> field);

  std::int32_t Value(ui::FormMainComponent id) const override;
  std::string Text(ui::FormMainComponent id) const override;
  void SetText(ui::FormMainComponent id, std::string_view text) override;

  const TNumberFormat& format_;
  // The members above, indexed by ui::FormMainComponent.
  std::array<QWidget*, ui::kFormMainComponentCount> components_{};
};

}  // namespace qx917::qt
