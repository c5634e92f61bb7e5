// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Geometry of one line of text for the accessibility interfaces of our fields.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;

namespace qx917::qt {

// The screen rectangle of character `offset` of `text` drawn in `widget`'s font with its
// first character's top-left at `origin` (widget coordinates); empty outside the text.
QRect ScreenCharacterRect(const QWidget& widget, const QString& text, QPoint origin, int offset);

// The offset of the character under `screenPoint`, -1 when no character is there.
int CharacterAtScreenPoint(const QWidget& widget, const QString& text, QPoint origin,
                           QPoint screenPoint);

}  // namespace qx917::qt
