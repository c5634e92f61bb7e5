// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// A second, independently written reading of the spin field's text grammar, for cross-checks.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qx917::test {

// The value the text denotes, or nullopt when it does not read; same contract as ParseSpinText.
std::optional<std::int32_t> ReferenceSpinRead(std::u16string_view text);

}  // namespace qx917::test
