// The window font: "MS Sans Serif", 11 px at 96 dots per inch, and what it becomes on screens
// of other densities.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace qx917::qt {

inline constexpr char kFormFontFamily[] = "MS Sans Serif";

// Debian's fonts-wine re-creation of MS Sans Serif, which fontconfig does not index: a bitmap
// font with strikes of 13, 16 and 20 px, the cells of 8 point at 96, 120 and 144 dots per inch.
QStringList DefaultFormFontFiles();

// Registers MS Sans Serif from the first of `files` that holds it: each bitmap strike on its
// own, so that every one can be chosen, or the whole file when it has none. A strike that
// does not draw the digits with its own glyphs, or not at its recorded height, is
// unregistered again. Returns the file used, or an empty string when none fits.
QString LoadFormFontFile(const QStringList& files = DefaultFormFontFiles());

// The window font for a screen of `density` dots per inch, whose height is to be
// 11 * density / 96 px: MS Sans Serif when it is scalable or has a strike whose text height
// is within a pixel of 13 * that height / 11 (what the stored 11 px font has, 13 px), else a
// scalable sans serif of that height, narrowed where the labels' captions would not fit the
// stored layout scaled for it.
QFont FormFont(double density = 96.0);

}  // namespace qx917::qt
