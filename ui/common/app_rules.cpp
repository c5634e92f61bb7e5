// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/common/app_rules.h"

#include "calc/math_errors.h"

namespace qx917::ui {
namespace {

// Lower case for ASCII and the Latin-1 capitals; U+00D7 (multiplication sign) sits among
// them but is no letter.
constexpr char16_t ToLowerLatin1(char16_t c) noexcept {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 0x20);
  if (c >= u'\u00C0' && c <= u'\u00DE' && c != u'\u00D7') return static_cast<char16_t>(c + 0x20);
  return c;
}

}  // namespace

std::string ExceptionMessage(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "Unknown error";
  }
}

std::string ErrorBoxText(std::exception_ptr error) {
  return ErrorDisplayText(ExceptionMessage(error));
}

std::u16string ApplicationTitle(std::u16string_view executableFileName) {
  const std::size_t dot = executableFileName.find(u'.');
  std::u16string title(executableFileName.substr(0, dot));
  for (std::size_t i = 1; i < title.size(); ++i) title[i] = ToLowerLatin1(title[i]);
  return title;
}

}  // namespace qx917::ui
