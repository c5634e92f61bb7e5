// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Names of enumerators as tables rather than switches, checked at compile time to name every
// enumerator exactly once.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace qx917::cli {

template <class Enum>
struct TNamed {
  Enum Value;
  std::string_view Name;
};

template <class Enum>
constexpr std::size_t IndexOf(Enum value) {
  return static_cast<std::size_t>(static_cast<std::underlying_type_t<Enum>>(value));
}

// True when `table` names each enumerator from the first (0) to `last` exactly once, for
// enums whose enumerators take the values 0, 1, 2, ... in order:
// static_assert(NamesEachOnce(kTable, TColour::kBlue)).
template <class Enum, std::size_t N>
constexpr bool NamesEachOnce(const std::array<TNamed<Enum>, N>& table, Enum last) {
  if (N != IndexOf(last) + 1) return false;
  for (std::size_t value = 0; value < N; ++value) {
    std::size_t found = 0;
    for (const TNamed<Enum>& entry : table) {
      if (IndexOf(entry.Value) == value) ++found;
    }
    if (found != 1) return false;
  }
  return true;
}

// The name of `value` in `table`; "" for a value the table leaves out.
template <class Enum, std::size_t N>
constexpr std::string_view NameIn(const std::array<TNamed<Enum>, N>& table, Enum value) {
  for (const TNamed<Enum>& entry : table) {
    if (entry.Value == value) return entry.Name;
  }
  return {};
}

}  // namespace qx917::cli
