// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The bitmap strikes of a TrueType/OpenType font file (its EBLC table), and copies of the file
// that keep a single strike. Qt's font database records only the first strike of a file, so
// each strike of a bitmap font has to reach it as a file of its own.
#pragma once

#include <QByteArray>
#include <cstddef>
#include <optional>
#include <vector>

namespace qx917::qt {

struct TFontStrike {
  int PixelsPerEm;  // the strike's size as the file records it
  int Height;       // ascender minus descender of its horizontal line metrics, in pixels
};

// The bitmap strikes of `font`, in file order; empty when it has no EBLC table. Throws
// std::runtime_error when `font` is not a single TrueType/OpenType font or is cut short.
std::vector<TFontStrike> BitmapStrikes(const QByteArray& font);

// The strike whose Height is nearest `wanted`, at most a pixel from it; of two as near, the
// taller. None when no strike is that near. Needs no font engine: of heights {13, 16, 20},
// 16.5 gives the 16 px strike (index 1); 14.2 gives none.
std::optional<std::size_t> NearestStrike(const std::vector<TFontStrike>& strikes, double wanted);

// A copy of `font` whose EBLC table lists only strike `index` (of BitmapStrikes); the glyph
// data is left as it is. Throws std::runtime_error as BitmapStrikes does, and
// std::out_of_range when there is no strike `index`.
QByteArray SingleStrikeCopy(const QByteArray& font, std::size_t index);

}  // namespace qx917::qt
