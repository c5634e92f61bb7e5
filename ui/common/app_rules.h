// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Application-level text rules shared by every front end.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace qx917::ui {

// The message of an exception that reached the event loop: what() of a std::exception,
// "Unknown error" for anything else (it is shown all the same, and the program carries on).
// ExceptionMessage(std::make_exception_ptr(42)) == "Unknown error".
std::string ExceptionMessage(std::exception_ptr error);

// The error box's text for `error`: ErrorDisplayText (calc/math_errors.h) of its
// ExceptionMessage, UTF-8. ErrorBoxText(std::make_exception_ptr(EOverflow())) ==
// "Gleitkommaüberlauf."; ErrorBoxText(std::make_exception_ptr(42)) == "Unknown error.".
std::string ErrorBoxText(std::exception_ptr error);

// The application title from the executable's file name (no directory): cut at the first '.',
// every character after the first lower-cased (ASCII and Latin-1 letters), the first kept.
// ApplicationTitle(u"QX917CALC.EXE") == u"Qx917calc"; ApplicationTitle(u"qx917calc") ==
// u"qx917calc".
std::u16string ApplicationTitle(std::u16string_view executableFileName);

}  // namespace qx917::ui
