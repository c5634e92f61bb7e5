// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The window font: ui::kFormFontFamily, 11 px at 96 dots per inch, and what it becomes on screens
// of other densities.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <map>
#include <optional>
#include <utility>

#include "ui/qt/font_strikes.h"

namespace qx917::qt {

// Debian's fonts-wine re-creation of MS Sans Serif, which fontconfig does not index: a bitmap
// font with strikes of 13, 16 and 20 px, the cells of 8 point at 96, 120 and 144 dots per inch.
QStringList DefaultFormFontFiles();

// The window font for a screen's density, with MS Sans Serif registered from our own files only
// as far as that density needs: one strike, registered and checked when first asked for.
class TFormFonts {
 public:
  // MS Sans Serif is read from the first of `files` that gives it for the density asked.
  explicit TFormFonts(QStringList files = DefaultFormFontFiles());

  // The window font for a screen of `density` dots per inch, whose height is to be
  // 11 * density / 96 px, the first that fits of:
  // - MS Sans Serif from our files: a file without strikes (scalable), or the one strike whose
  //   text height is within a pixel of 13 * that height / 11 (what the stored 11 px font has,
  //   13 px), chosen from the file's strike table and registered alone; a strike that does not
  //   draw the digits with its own glyphs at its recorded height is unregistered again;
  // - MS Sans Serif installed on the system, scalable or with such a strike;
  // - a scalable sans serif of that height, narrowed where the labels' captions would not fit
  //   the stored layout scaled for it.
  // 96 dpi gives the 13 px strike, 120 dpi the 16 px one, 192 dpi a sans serif of 22 px.
  // Asked again for another density, it registers that density's strike then.
  QFont FormFont(double density);

 private:
  // MS Sans Serif from `file` for a text height of `wanted` px, `pixels` px asked for: the
  // strike that fits, or the whole file when it has no strikes. Registers it on first use.
  std::optional<QFont> FromFile(const QString& file, int pixels, double wanted);
  // Registers `data` unless done before under `key`; whether it gives the family, and for a
  // strike, draws the digits with its own glyphs at its recorded height.
  bool Register(const std::pair<QString, std::size_t>& key, const QByteArray& data,
                std::optional<TFontStrike> strike);

  QStringList files_;
  // Whether each registration tried worked, by file and strike index (a file without strikes
  // under an index no strike has).
  std::map<std::pair<QString, std::size_t>, bool> registered_;
};

}  // namespace qx917::qt
