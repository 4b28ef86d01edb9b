// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#pragma once

#include <QImage>
#include <QString>

namespace screens {

// Reads the image at \a path in the format its suffix names. Only the image plugin of that
// format is asked (or none, for the PNG and BMP that Qt reads itself); left to itself, Qt loads
// every image plugin to ask whether it can read the file. A null image when it cannot be read.
QImage readImageFile(const QString &path);

} // namespace screens
