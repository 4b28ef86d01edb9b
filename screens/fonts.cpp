// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "fonts.h"

#include <QFontDatabase>
#include <QResource>

namespace screens {

bool registerOwnFaces()
{
    static const bool registered = [] {
        bool all = true;
        for (const char *face : {"LiberationSerif-Regular", "LiberationSerif-Bold",
                                 "LiberationSerif-BoldItalic", "LiberationSans-Regular"}) {
            // Stored uncompressed, the face is read in place from the program's own pages.
            const QResource file(QStringLiteral(":/fonts/%1.ttf").arg(QLatin1StringView(face)));
            const bool inPlace =
                    file.isValid() && file.compressionAlgorithm() == QResource::NoCompression;
            const QByteArray data = inPlace
                    ? QByteArray::fromRawData(reinterpret_cast<const char *>(file.data()),
                                              qsizetype(file.size()))
                    : QByteArray();
            all = inPlace && QFontDatabase::addApplicationFontFromData(data) >= 0 && all;
        }
        return all;
    }();
    return registered;
}

QFont fontFor(const FontSpec &wanted)
{
    const bool serif = wanted.face == Face::TimesNewRoman;
    QFont font(serif ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans"));
    font.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    font.setPointSizeF(wanted.points);
    font.setWeight(QFont::Weight(wanted.weight));
    font.setItalic(wanted.italic);
    return font;
}

} // namespace screens
