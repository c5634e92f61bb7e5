// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The error box's text and the application title.
#include "ui/common/app_rules.h"

#include <gtest/gtest.h>

#include <exception>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/math_errors.h"
#include "tests/ui_common/printable.h"

namespace qx917::ui {
namespace {

using testing::Printable;

// Checks how an exception becomes the text of the error box, and how a file name becomes the
// application title. The message and title rules run as parameterized tests, each with two tables.
// The exception tests then go from a stored exception to its message, and from there to the
// message with its full stop, so they rely on the same rule as the message tables.
struct ErrorTextCase {
  std::string message;
  std::string expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the case
// type; failures then show the case as text.
void PrintTo(const ErrorTextCase& c, std::ostream* os) {
  *os << testing::PrintableBytes(c.message) << " -> " << testing::PrintableBytes(c.expected);
}

class ErrorDisplayTextTest : public ::testing::TestWithParam<ErrorTextCase> {};

// The last byte decides: above '.' (0x2E) a full stop is expected, otherwise the message stays as
// it is. "Why?" ends in 0x3F and gets one, although it already ends in a punctuation mark.
TEST_P(ErrorDisplayTextTest, AppendsFullStopAfterCodeUnitsAboveIt) {
  EXPECT_EQ(ErrorDisplayText(GetParam().message), GetParam().expected);
}

// The literal is split after \xBC because a hex escape takes in every hex digit that follows, and
// the "be" of "berlauf" would become part of it.
INSTANTIATE_TEST_SUITE_P(GetsFullStop, ErrorDisplayTextTest,
                         ::testing::ValuesIn(std::vector<ErrorTextCase>{
                             {"Overflow", "Overflow."},
                             {"Value 0", "Value 0."},
                             {"a/", "a/."},  // '/' is the first code unit above '.'
                             {"Why?", "Why?."},
                             {"a.b", "a.b."},
                             {"Gleitkomma\xC3\xBC",
                              "Gleitkomma\xC3\xBC."},  // ends in "ü": last byte 0xBC
                             {"Gleitkomma\xC3\xBC"
                              "berlauf",
                              "Gleitkomma\xC3\xBC"
                              "berlauf."},
                             {"Wait\xE2\x80\xA6", "Wait\xE2\x80\xA6."},  // "…" is no full stop
                             {"\x7F", "\x7F."},
                             {"\xFF", "\xFF."},  // compared unsigned, not as a negative char
                         }));

// These end in a byte no higher than 0x2E, or are empty and have no last byte to compare. The case
// with a NUL passes its length, since a plain literal would stop at "a" and then expect a full
// stop.
INSTANTIATE_TEST_SUITE_P(KeptAsIs, ErrorDisplayTextTest,
                         ::testing::ValuesIn(std::vector<ErrorTextCase>{
                             {"", ""},
                             {"Done.", "Done."},
                             {".", "."},
                             {"Stop!", "Stop!"},
                             {"a-", "a-"},  // '-' is just below '.'
                             {"a,", "a,"},
                             {"(x)", "(x)"},
                             {"50 %", "50 %"},
                             {"x ", "x "},
                             {"line\n", "line\n"},
                             {std::string("a\0", 2), std::string("a\0", 2)},
                         }));

struct TitleCase {
  std::u16string fileName;
  std::u16string expected;
};

void PrintTo(const TitleCase& c, std::ostream* os) {
  *os << Printable(c.fileName) << " -> " << Printable(c.expected);
}

class ApplicationTitleTest : public ::testing::TestWithParam<TitleCase> {};

// The cut comes at the first dot, not the last: "APP.TAR.GZ" leaves "APP", which becomes "App". A
// name that starts with a dot leaves nothing.
TEST_P(ApplicationTitleTest, CutsAtFirstDotAndLowersAllButTheFirst) {
  EXPECT_EQ(ApplicationTitle(GetParam().fileName), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(CutAtFirstDot, ApplicationTitleTest,
                         ::testing::ValuesIn(std::vector<TitleCase>{
                             {u"MYTOOL.EXE", u"Mytool"},
                             {u"QX917CALC.EXE", u"Qx917calc"},
                             {u"qx917calc", u"qx917calc"},
                             {u"APP.TAR.GZ", u"App"},
                             {u".hidden", u""},
                             {u"", u""},
                             {u"A.", u"A"},
                             {u"x.Y", u"x"},
                         }));

// Most rows start with X because the first character is never lowered, so the characters under
// test must come after it. The Latin-1 capitals U+00C0 to U+00DE move up by 0x20, as U+00D6 to
// U+00F6, except U+00D7.
INSTANTIATE_TEST_SUITE_P(
    Lowering, ApplicationTitleTest,
    ::testing::ValuesIn(std::vector<TitleCase>{
        {u"A", u"A"},
        {u"ZZ", u"Zz"},
        {u"aBC", u"abc"},
        {u"X9Z", u"X9z"},
        {u"X@[`{", u"X@[`{"},                // neighbours of A..Z
        {u"\u00C4PFEL.EXE", u"\u00C4pfel"},  // first character keeps its case
        {u"\u00C0\u00C0", u"\u00C0\u00E0"},
        {u"X\u00C0\u00D6\u00D7\u00D8\u00DE",
         u"X\u00E0\u00F6\u00D7\u00F8\u00FE"},              // not the multiplication sign
        {u"X\u00BF\u00DF\u00E0", u"X\u00BF\u00DF\u00E0"},  // just outside the capitals
        {u"X\u0100\u03A3\u0410", u"X\u0100\u03A3\u0410"},  // beyond Latin-1 stays
        {u"X\U0001D400", u"X\U0001D400"},                  // surrogate pair untouched
    }));

TEST(ExceptionMessage, WhatOfAStdExceptionUnknownErrorForAnythingElse) {
  // Has no std::exception base, so there is no what() to take a message from.
  struct Thrown {};
  EXPECT_EQ(ExceptionMessage(std::make_exception_ptr(std::runtime_error("no room"))), "no room");
  // An empty what() is still the message; it isn't replaced by "Unknown error".
  EXPECT_EQ(ExceptionMessage(std::make_exception_ptr(std::out_of_range(""))), "");
  EXPECT_EQ(ExceptionMessage(std::make_exception_ptr(EOverflow())),
            "Gleitkomma\xC3\xBC"
            "berlauf");
  EXPECT_EQ(ExceptionMessage(std::make_exception_ptr(42)), "Unknown error");
  EXPECT_EQ(ExceptionMessage(std::make_exception_ptr(Thrown{})), "Unknown error");
}

TEST(ErrorBoxText, TheMessageWithItsFullStop) {
  EXPECT_EQ(ErrorBoxText(std::make_exception_ptr(EOverflow())),
            "Gleitkomma\xC3\xBC"
            "berlauf.");
  // A message that already ends in a full stop doesn't get a second one, while "Unknown error" in
  // the next check ends in a letter and does.
  EXPECT_EQ(ErrorBoxText(std::make_exception_ptr(std::runtime_error("Done."))), "Done.");
  EXPECT_EQ(ErrorBoxText(std::make_exception_ptr(42)), "Unknown error.");
}

}  // namespace
}  // namespace qx917::ui
