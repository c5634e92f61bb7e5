// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/qt/form_font.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <vector>

#include "ui/common/form_layout.h"
#include "ui/common/layout_scale.h"

namespace qx917::qt {

namespace {

// The key of a file registered whole, having no strikes.
constexpr std::size_t kWholeFile = std::numeric_limits<std::size_t>::max();

QString Family() {
  return QString::fromLatin1(ui::kFormFontFamily.data(),
                             static_cast<qsizetype>(ui::kFormFontFamily.size()));
}

QFont FamilyAtPixels(const QString& family, int pixels) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setStyleHint(QFont::SansSerif);
  // Fontconfig's default, asked for by name: while Qt scales any screen (Wayland above scale 1)
  // it would draw the outlines unhinted, unlike X at the same density.
  font.setHintingPreference(QFont::PreferVerticalHinting);
  return font;
}

// The family itself draws the digits at `pixels`, `height` px high, not a substitute. This
// builds the font engine that the window then uses, as the font is the same.
bool DrawsDigits(int pixels, int height) {
  const QFont font = FamilyAtPixels(Family(), pixels);
  if (QFontInfo(font).family() != Family() || QFontMetrics(font).height() != height) return false;
  const QRawFont raw = QRawFont::fromFont(font);
  for (char digit = '0'; digit <= '9'; ++digit) {
    if (!raw.supportsCharacter(QLatin1Char(digit))) return false;
  }
  return true;
}

// The strike of an installed family whose text height is nearest `wanted`, at most a pixel
// from it. The strikes of this font are sized by their line height, so they are looked for
// around it.
std::optional<QFont> FittingStrike(double wanted) {
  std::optional<QFont> best;
  double bestDistance = 1.0;
  const int centre = static_cast<int>(std::lround(wanted));
  for (int pixels = centre - 1; pixels <= centre + 1; ++pixels) {
    const QFont font = FamilyAtPixels(Family(), pixels);
    const QFontInfo info(font);
    if (info.family() != Family() || info.pixelSize() != pixels) continue;
    const double distance = std::abs(QFontMetrics(font).height() - wanted);
    if (distance <= bestDistance) {
      best = font;
      bestDistance = distance;
    }
  }
  return best;
}

// How far every label's caption fits the room before the component it names, in the layout
// scaled for `font`: the smallest room / caption width, 1 or more when all fit.
double LabelRoomRatio(const QFont& font) {
  const QFontMetrics metrics(font);
  const int textHeight = metrics.height();
  double ratio = 2.0;
  for (const ui::ComponentSpec& spec : ui::kFormMainComponents) {
    if (spec.Kind != ui::ComponentKind::Label || !spec.Buddy) continue;
    const int room = ui::ScaledLength(ui::Spec(*spec.Buddy).Rect.Left, textHeight) -
                     ui::ScaledLength(spec.Rect.Left, textHeight);
    const QString caption =
        QString::fromUtf8(spec.Text.data(), static_cast<qsizetype>(spec.Text.size()));
    // As wide as a label makes itself for the caption (TLabel::FitCaption).
    const int width =
        metrics.boundingRect(0, 0, 4096, 4096, Qt::AlignLeft | Qt::AlignTop, caption).width();
    if (width > 0) ratio = std::min(ratio, static_cast<double>(room) / width);
  }
  return ratio;
}

// A scalable sans serif `pixels` high. The stored layout leaves room for MS Sans Serif's
// captions; a wider face is narrowed until they fit, rather than run under the fields.
QFont ScalableSansSerif(int pixels) {
  QFont font = FamilyAtPixels(QStringLiteral("Sans Serif"), pixels);
  // A bitmap font would be stretched or fall short of the height.
  font.setStyleStrategy(QFont::ForceOutline);
  constexpr int kNarrowest = 50;
  for (int stretch = 100; stretch > kNarrowest;) {
    const double ratio = LabelRoomRatio(font);
    if (ratio >= 1.0) break;
    // Widths do not shrink exactly in proportion (hinting, condensed faces): step on.
    stretch = std::max(kNarrowest, std::min(stretch - 1, static_cast<int>(stretch * ratio)));
    font.setStretch(stretch);
  }
  return font;
}

}  // namespace

QStringList DefaultFormFontFiles() {
  return {QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf")};
}

TFormFonts::TFormFonts(QStringList files) : files_(std::move(files)) {}

QFont TFormFonts::FormFont(double density) {
  const int pixels = ui::FontPixelsForDensity(density);
  const double wanted = double{ui::kStoredTextHeight} * pixels / ui::kStoredFontPixels;
  for (const QString& file : files_) {
    if (std::optional<QFont> font = FromFile(file, pixels, wanted)) return *font;
  }
  // Not from our files: only then is an installed family of that name worth looking for.
  if (QFontDatabase::hasFamily(Family())) {
    if (QFontDatabase::isSmoothlyScalable(Family())) return FamilyAtPixels(Family(), pixels);
    if (std::optional<QFont> strike = FittingStrike(wanted)) return *strike;
  }
  return ScalableSansSerif(pixels);
}

std::optional<QFont> TFormFonts::FromFile(const QString& file, int pixels, double wanted) {
  QFile input(file);
  if (!input.open(QIODevice::ReadOnly)) return {};
  const QByteArray data = input.readAll();
  std::vector<TFontStrike> strikes;
  try {
    strikes = BitmapStrikes(data);
  } catch (const std::exception&) {
    // Not a TrueType/OpenType font: Qt does not draw the glyphs of Wine's .fon files either.
    return {};
  }
  if (strikes.empty()) {
    if (!Register({file, kWholeFile}, data, std::nullopt)) return {};
    return FamilyAtPixels(Family(), pixels);
  }
  // Qt's font database records only the first strike of a file, so the one wanted goes alone.
  const std::optional<std::size_t> index = NearestStrike(strikes, wanted);
  if (!index) return {};
  const TFontStrike& strike = strikes[*index];
  if (!Register({file, *index}, SingleStrikeCopy(data, *index), strike)) return {};
  return FamilyAtPixels(Family(), strike.PixelsPerEm);
}

bool TFormFonts::Register(const std::pair<QString, std::size_t>& key, const QByteArray& data,
                          std::optional<TFontStrike> strike) {
  if (const auto known = registered_.find(key); known != registered_.end()) return known->second;
  const int id = QFontDatabase::addApplicationFontFromData(data);
  bool usable = id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(Family());
  if (usable && strike) usable = DrawsDigits(strike->PixelsPerEm, strike->Height);
  if (!usable && id >= 0) QFontDatabase::removeApplicationFont(id);
  registered_.emplace(key, usable);
  return usable;
}

}  // namespace qx917::qt
