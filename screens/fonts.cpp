// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "fonts.h"

#include "fontconfiguration.h"

#include <QDir>
#include <QFontDatabase>
#include <QResource>

#include <set>

using namespace Qt::StringLiterals;

namespace screens {

namespace {

// The faces are the resources under :/fonts, named as their files in fonts-liberation2.
const QString facesFolder = u":/fonts"_s;

bool ownFacesInUse = true;

// "LiberationSerif-BoldItalic", the face of a record.
QString faceFile(const FontSpec &wanted)
{
    QString style = wanted.weight == Weight::Bold ? u"Bold"_s : QString();
    if (wanted.italic)
        style += u"Italic"_s;
    return (wanted.face == Face::TimesNewRoman ? u"LiberationSerif-"_s : u"LiberationSans-"_s)
            + (style.isEmpty() ? u"Regular"_s : style);
}

// Stored uncompressed, a face is read in place from the program's own pages: no copy.
QByteArray dataOf(const QString &face)
{
    const QResource file(facesFolder + u'/' + face + u".ttf"_s);
    if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return QByteArray::fromRawData(reinterpret_cast<const char *>(file.data()),
                                   qsizetype(file.size()));
}

void useSystemFonts()
{
    ownFacesInUse = false;
    useSystemFontConfiguration();
    QFontDatabase::removeAllApplicationFonts(); // Qt lists the fonts afresh
}

// On first use: a face that no screen has drawn with yet costs nothing at start-up (fontconfig
// reads the whole character map of each face it is given).
void registerOnFirstUse(const FontSpec &wanted)
{
    static std::set<QString> registered;
    if (!ownFacesInUse)
        return;
    // A style the program does not carry (no screen asks for one) is made from the family's
    // other faces; only a face that is there and will not register hands over to the system.
    const QString face = faceFile(wanted);
    if (!registered.insert(face).second)
        return;
    const QByteArray data = dataOf(face);
    if (!data.isEmpty())
        registerFace(data);
}

} // namespace

void prepareFonts()
{
    if (QDir(facesFolder).isEmpty())
        ownFacesInUse = false;
    else
        useOwnFontConfiguration();
}

bool registerFace(const QByteArray &data)
{
    if (!ownFacesInUse)
        return false;
    if (QFontDatabase::addApplicationFontFromData(data) >= 0)
        return true;
    useSystemFonts();
    return false;
}

bool usingOwnFaces()
{
    return ownFacesInUse;
}

QFont fontFor(const FontSpec &wanted, TextUse use)
{
    registerOnFirstUse(wanted);
    const bool serif = wanted.face == Face::TimesNewRoman;
    QFont font(serif ? u"Liberation Serif"_s : u"Liberation Sans"_s);
    font.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    font.setPointSizeF(wanted.points);
    font.setWeight(QFont::Weight(wanted.weight));
    font.setItalic(wanted.italic);
    if (use == TextUse::Caption)
        font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

} // namespace screens
