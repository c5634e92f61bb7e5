// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The main window's fields as its commands see them. Each front end answers for its own widgets,
// so that what a command reads and writes, and in which order, is decided once (CalcIntoForm,
// ShownResults).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/common/form_layout.h"

namespace qx917::ui {

class FormFields {
 public:
  // The Value of spin field `id`: its text read by the field's range (SpinRange::ReadValue),
  // not clamped.
  virtual std::int32_t Value(FormMainComponent id) const = 0;
  // The whole text result field `id` shows, UTF-8.
  virtual std::string Text(FormMainComponent id) const = 0;
  // Shows `text` (UTF-8) in result field `id`.
  virtual void SetText(FormMainComponent id, std::string_view text) = 0;

 protected:
  ~FormFields() = default;
};

}  // namespace qx917::ui
