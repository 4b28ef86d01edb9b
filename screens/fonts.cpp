// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "fonts.h"

#include <QFontDatabase>
#include <QResource>

#include <algorithm>
#include <array>

namespace screens {

namespace {

struct OwnFace
{
    Face face;
    Weight weight;
    bool italic;
    const char *file;
};

constexpr std::array ownFaces{
    OwnFace{Face::TimesNewRoman, Weight::Regular, false, "LiberationSerif-Regular"},
    OwnFace{Face::TimesNewRoman, Weight::Bold, false, "LiberationSerif-Bold"},
    OwnFace{Face::TimesNewRoman, Weight::Bold, true, "LiberationSerif-BoldItalic"},
    OwnFace{Face::MsSansSerif, Weight::Regular, false, "LiberationSans-Regular"},
};

// Stored uncompressed, a face is read in place from the program's own pages: no copy.
QByteArray dataOf(const OwnFace &face)
{
    const QResource file(QStringLiteral(":/fonts/%1.ttf").arg(QLatin1StringView(face.file)));
    if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return QByteArray::fromRawData(reinterpret_cast<const char *>(file.data()),
                                   qsizetype(file.size()));
}

// On first use: a face that no screen has drawn with yet costs nothing at start-up (fontconfig
// reads the whole character map of each face it is given).
void registerOnFirstUse(const FontSpec &wanted)
{
    static std::array<bool, ownFaces.size()> registered{};
    if (!haveOwnFaces())
        return;
    for (std::size_t i = 0; i < ownFaces.size(); ++i) {
        const OwnFace &face = ownFaces[i];
        if (registered[i] || face.face != wanted.face || face.weight != wanted.weight
            || face.italic != wanted.italic)
            continue;
        registered[i] = true;
        QFontDatabase::addApplicationFontFromData(dataOf(face));
    }
}

} // namespace

bool haveOwnFaces()
{
    static const bool all = std::ranges::all_of(ownFaces, [](const OwnFace &face) {
        return !dataOf(face).isEmpty();
    });
    return all;
}

QFont fontFor(const FontSpec &wanted)
{
    registerOnFirstUse(wanted);
    const bool serif = wanted.face == Face::TimesNewRoman;
    QFont font(serif ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans"));
    font.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    font.setPointSizeF(wanted.points);
    font.setWeight(QFont::Weight(wanted.weight));
    font.setItalic(wanted.italic);
    return font;
}

} // namespace screens
