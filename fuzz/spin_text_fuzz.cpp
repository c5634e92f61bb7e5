// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Any bytes as a spin field's text: it reads as the value it denotes (per a second, independent
// reading of the grammar) or as the field's minimum, and never crashes.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "spin_text_reference.h"
#include "ui/common/spin_rules.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

void Check(std::u16string_view text) {
  const auto expected = qx917::test::ReferenceSpinRead(text);
  Require(qx917::ui::ParseSpinText(text) == expected);
  const qx917::ui::SpinRange range(0, 2047);
  Require(range.ReadValue(text) == expected.value_or(0));
  // Leaving the field gives an in-range text or keeps one that does not read.
  const auto left = range.TextAfterFocusLeaves(text);
  if (left) {
    const auto value = qx917::ui::ParseSpinText(*left);
    Require(value && *value >= 0 && *value <= 2047);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The bytes as they are, one character each (what typing and pasting ASCII gives) ...
  std::u16string narrow(size, u'\0');
  for (std::size_t i = 0; i < size; ++i) narrow[i] = data[i];
  Check(narrow);
  // ... and as UTF-16 code units, for everything else a clipboard can hold.
  std::u16string wide(size / 2, u'\0');
  std::memcpy(wide.data(), data, wide.size() * sizeof(char16_t));
  Check(wide);
  return 0;
}
