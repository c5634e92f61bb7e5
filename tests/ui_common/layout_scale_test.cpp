// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The layout's scaling for other fonts and densities.
#include "ui/common/layout_scale.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <vector>

namespace qx917::ui {
namespace {

struct ScaleCase {
  int length;
  int textHeight;
  int scaled;
};

void PrintTo(const ScaleCase& c, std::ostream* os) {
  *os << c.length << "@" << c.textHeight << " -> " << c.scaled;
}

class ScaledLengthTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaledLengthTest, MultipliesByTextHeightOver13RoundingHalfAway) {
  EXPECT_EQ(ScaledLength(GetParam().length, GetParam().textHeight), GetParam().scaled);
}

INSTANTIATE_TEST_SUITE_P(Lengths, ScaledLengthTest,
                         ::testing::ValuesIn(std::vector<ScaleCase>{
                             {407, 13, 407},  // the stored height changes nothing
                             {407, 26, 814},
                             {407, 16, 501},  // 500.92: the client width at 120 dpi
                             {163, 16, 201},  // 200.62
                             {407, 20, 626},  // 626.15: 144 dpi
                             {163, 20, 251},  // 250.77
                             {22, 16, 27},    // 27.08 rounds down
                             {17, 16, 21},    // 20.92 rounds up
                             {65, 15, 75},    // exactly 75
                             {7, 14, 8},      // 7.54
                             {6, 14, 6},      // 6.46
                             {-7, 14, -8},    // half away from zero on the negative side too
                             {163, 11, 138},  // a smaller font shrinks: 137.92
                         }));

TEST(ScaledRect, ScalesEachNumberAsALength) {
  EXPECT_EQ(ScaledRect({56, 16, 65, 22}, 13), (LayoutRect{56, 16, 65, 22}));
  EXPECT_EQ(ScaledRect({56, 16, 65, 22}, 16), (LayoutRect{69, 20, 80, 27}));
  EXPECT_EQ(ScaledRect({344, 64, 58, 17}, 20), (LayoutRect{529, 98, 89, 26}));
  EXPECT_EQ(ScaledRect({-7, 6, 7, 0}, 14), (LayoutRect{-8, 6, 8, 0}));
}

struct DensityCase {
  double density;
  int pixels;
};

void PrintTo(const DensityCase& c, std::ostream* os) {
  *os << c.density << " dpi -> " << c.pixels << " px";
}

class FontPixelsTest : public ::testing::TestWithParam<DensityCase> {};

TEST_P(FontPixelsTest, Is11PixelsPer96Dpi) {
  EXPECT_EQ(FontPixelsForDensity(GetParam().density), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(Densities, FontPixelsTest,
                         ::testing::ValuesIn(std::vector<DensityCase>{
                             {96.0, 11},
                             {120.0, 14},  // 13.75
                             {144.0, 17},  // 16.5
                             {192.0, 22},
                             {72.0, 8},  // 8.25
                         }));

struct DeviceDensityCase {
  double logicalDpi;
  double devicePixelRatio;
  double density;
};

void PrintTo(const DeviceDensityCase& c, std::ostream* os) {
  *os << c.logicalDpi << " dpi x " << c.devicePixelRatio << " -> " << c.density;
}

class LayoutDensityTest : public ::testing::TestWithParam<DeviceDensityCase> {};

TEST_P(LayoutDensityTest, CountsDevicePixels) {
  EXPECT_EQ(LayoutDensity(GetParam().logicalDpi, GetParam().devicePixelRatio), GetParam().density);
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Screens, LayoutDensityTest,
    ::testing::ValuesIn(std::vector<DeviceDensityCase>{
        {96.0, 1.0, 96.0},    // X at 96 dpi, Wayland at scale 1, Windows at 100 %
        {96.0, 2.0, 192.0},   // Wayland at scale 2 draws as X at 192 dpi
        {96.0, 3.0, 288.0},   // and at scale 3 as X at 288 dpi
        {120.0, 1.0, 120.0},  // Xft.dpi or the monitor's DPI as it is
        {144.0, 1.0, 144.0},
        {96.0, 1.5, 144.0},  // a fractional ratio (QT_SCALE_FACTOR) counts the same way
        {120.0, 2.0, 240.0},
        // Nothing usable from the window system: the stored density.
        {0.0, 2.0, 96.0},
        {-96.0, 1.0, 96.0},
        {96.0, 0.0, 96.0},
        {96.0, -2.0, 96.0},
        {kNaN, 1.0, 96.0},
        {96.0, kNaN, 96.0},
        {kInf, 1.0, 96.0},
        {96.0, kInf, 96.0},
        {1e200, 1e200, 96.0},  // the product overflows
    }));

}  // namespace
}  // namespace qx917::ui
