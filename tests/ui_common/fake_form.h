// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// A window's fields without a window: values and texts by component, every access noted.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ui/common/form_fields.h"

namespace qx917::ui::testing {

class FakeForm : public FormFields {
 public:
  std::map<FormMainComponent, std::int32_t> values;
  std::map<FormMainComponent, std::string> texts;
  // "Value EditAMax", "SetText StaticPMul 250", ... in the order they came.
  mutable std::vector<std::string> calls;

  std::int32_t Value(FormMainComponent id) const override {
    calls.push_back("Value " + std::string(Spec(id).Name));
    return values.at(id);
  }
  std::string Text(FormMainComponent id) const override {
    calls.push_back("Text " + std::string(Spec(id).Name));
    return texts.at(id);
  }
  void SetText(FormMainComponent id, std::string_view text) override {
    calls.push_back("SetText " + std::string(Spec(id).Name) + " " + std::string(text));
    texts[id] = text;
  }
};

}  // namespace qx917::ui::testing
