// The bitmap strikes of a TrueType/OpenType font file (its EBLC table), and copies of the file
// that keep a single strike. Qt's font database records only the first strike of a file, so
// each strike of a bitmap font has to reach it as a file of its own.
#pragma once

#include <QByteArray>
#include <cstddef>
#include <vector>

namespace qx917::qt {

struct TFontStrike {
  int PixelsPerEm;  // the strike's size as the file records it
  int Height;       // ascender minus descender of its horizontal line metrics, in pixels
};

// The bitmap strikes of `font`, in file order; empty when it has no EBLC table. Throws
// std::runtime_error when `font` is not a single TrueType/OpenType font or is cut short.
std::vector<TFontStrike> BitmapStrikes(const QByteArray& font);

// A copy of `font` whose EBLC table lists only strike `index` (of BitmapStrikes); the glyph
// data is left as it is. Throws std::runtime_error as BitmapStrikes does, and
// std::out_of_range when there is no strike `index`.
QByteArray SingleStrikeCopy(const QByteArray& font, std::size_t index);

}  // namespace qx917::qt
