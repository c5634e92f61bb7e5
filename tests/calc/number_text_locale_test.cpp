// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <locale>
#include <string>

#include "calc/pmulpdiv.h"

namespace {

// Runs the text functions while the C locale and the global C++ locale both write a decimal comma,
// and expects the output to follow the separator argument alone. The fixture switches both locales
// before the test and sets them back after it, as they are state of the whole process.
class CommaNumpunct : public std::numpunct<char> {
 protected:
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

// The window's toolkit switches the C locale to the user's at start-up; the texts must not follow.
class CommaLocale : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "nl_NL.UTF-8"}) {
      if (std::setlocale(LC_ALL, name) != nullptr) break;
    }
    char probe[16];
    // The loop may end with no locale found. The probe shows that printf really writes a comma;
    // without it the test could pass under the plain C locale.
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    ASSERT_STREQ(probe, "0,5") << "no comma locale is installed; run the project's set-up";
    // The new locale owns the facet by reference count, so nothing deletes it here.
    previous_ = std::locale::global(std::locale(std::locale::classic(), new CommaNumpunct));
  }
  void TearDown() override {
    std::locale::global(previous_);
    std::setlocale(LC_ALL, "C");
  }

 private:
  std::locale previous_;
};

TEST_F(CommaLocale, TextsKeepTheGivenSeparator) {
  EXPECT_EQ(qx917::RealToText(7.8125), "7.8125");
  EXPECT_EQ(qx917::RealToText(13 * 0x1p-20), "1.23977661132813E-5");
  EXPECT_EQ(qx917::RealToText(2047 * 0x1p-20), "0.00195217132568359");
  EXPECT_EQ(qx917::RealToText(7.8125, U','), "7,8125");
  EXPECT_EQ(qx917::IntegerToText(1234567), "1234567");
  const qx917::TPMulPDivResult r = qx917::CalcPMulPDiv(1001, 0, 0);
  EXPECT_EQ(qx917::RealToText(r.PIdeal), "7.8203125");
}

}  // namespace
