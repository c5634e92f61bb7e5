// The window font: "MS Sans Serif", 11 px at 96 dots per inch.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace qx917::qt {

inline constexpr char kFormFontFamily[] = "MS Sans Serif";

// Debian's fonts-wine re-creations of MS Sans Serif, which fontconfig does not index.
QStringList DefaultFormFontFiles();

// Registers the first of `files` that gives the family "MS Sans Serif" with a "0" 13 px high
// at 11 px; files that do not are unregistered again. Returns the file used, or an empty
// string when none fits (FormFont then falls back to another sans serif).
QString LoadFormFontFile(const QStringList& files = DefaultFormFontFiles());

// The window font for a screen of `density` dots per inch: MS Sans Serif when it is available,
// else the nearest sans serif, at 11 * density / 96 px.
QFont FormFont(double density = 96.0);

}  // namespace qx917::qt
