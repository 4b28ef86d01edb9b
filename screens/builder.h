// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#pragma once

#include "description.h"

#include <QWidget>

#include <memory>

namespace screens {

/*!
 * Builds the top-level window of \a screen with all its controls, in their starting state: text
 * boxes empty, check boxes unticked, no option chosen. Every control carries its record's name as
 * its objectName. The focus order follows the tab indexes, and the first control of it holds the
 * focus when the window is first shown. The window is returned hidden.
 *
 * Throws std::runtime_error when a picture resource cannot be loaded.
 */
std::unique_ptr<QWidget> buildWindow(const ScreenDescription &screen);

} // namespace screens
