// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The application's standard error box.
#pragma once

#include <QString>
#include <string_view>

class QWidget;

namespace qx917::qt {

// Shows a modal box with the stop icon and an OK button, titled `title`, with `text` (UTF-8,
// plain), and returns when the user has closed it.
void ShowErrorBox(QWidget* parent, const QString& title, std::string_view text);

}  // namespace qx917::qt
