// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "imagefile.h"

#include <QFileInfo>
#include <QImageReader>

namespace screens {

QImage readImageFile(const QString &path)
{
    if (!QFileInfo::exists(path))
        return {}; // the caller says what is missing; Qt's reader would only warn of a seek
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace screens
