// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "fonts.h"

#include "fontconfiguration.h"

#include <QFontDatabase>
#include <QResource>

#include <set>

using namespace Qt::StringLiterals;

namespace screens {

namespace {

// The faces are the resources under :/fonts, named as their files in Debian's Liberation fonts
// but for the name of their own (tools/cut_faces.py).
const QString facesFolder = u":/fonts"_s;

// The faces the build embeds (CMakeLists.txt names them).
const QStringList &carriedFaces()
{
    static const QStringList names = QStringLiteral(QUIZ_FACES).split(u',');
    return names;
}

// What the program has done with its faces since prepareFonts().
struct Faces
{
    bool inUse = true;
    std::set<QString> registered; // tried, whether or not they registered
};

Faces &faces()
{
    static Faces state;
    return state;
}

// "GeometryQuizSerif-BoldItalic", the face of a record.
QString faceFile(const FontSpec &wanted)
{
    QString style = wanted.weight == Weight::Bold ? u"Bold"_s : QString();
    if (wanted.italic)
        style += u"Italic"_s;
    return (wanted.face == Face::TimesNewRoman ? u"GeometryQuizSerif-"_s
                                               : u"GeometryQuizSans-"_s)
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

// Qt lists the fonts afresh when its application fonts change, and only then: where none are
// registered, one of the program's faces is, for a moment, so that Qt sees the configuration
// now current.
void relistFonts()
{
    if (QFontDatabase::removeAllApplicationFonts())
        return;
    for (const QString &face : carriedFaces()) {
        if (QFontDatabase::addApplicationFontFromData(dataOf(face)) >= 0) {
            QFontDatabase::removeAllApplicationFonts();
            return;
        }
    }
}

// The program's configuration lists no installed font: without one of its own faces, captions
// would be drawn as empty boxes. The system's fonts draw them instead.
void useSystemFonts(const QString &why)
{
    qWarning("geometry-quiz: %s; текст выводится системными шрифтами.", qUtf8Printable(why));
    faces().inUse = false;
    useSystemFontConfiguration();
    relistFonts();
}

// On first use: a face that no screen has drawn with yet costs nothing at start-up (fontconfig
// reads the whole character map of each face it is given).
void registerOnFirstUse(const FontSpec &wanted)
{
    if (!faces().inUse)
        return;
    // A style the program does not carry (no screen asks for one) is made from its family's
    // other faces; only a face it should carry and lacks hands over to the system.
    const QString face = faceFile(wanted);
    if (!carriedFaces().contains(face) || !faces().registered.insert(face).second)
        return;
    const QByteArray data = dataOf(face);
    if (data.isEmpty())
        useSystemFonts(u"в программе нет шрифта %1"_s.arg(face));
    else
        registerFace(face, data);
}

} // namespace

void prepareFonts()
{
    const bool again = !faces().registered.empty();
    faces() = {};
    // A folder of the resources is there only with files in it; asking for it, not listing it,
    // spares the first frame of the web the directory machinery.
    if (!QResource(facesFolder).isValid())
        faces().inUse = false; // a build without faces of its own: the system's, silently
    else
        useOwnFontConfiguration();
    // Again after the system's fonts took over (the tests).
    if (again)
        relistFonts();
}

bool registerFace(const QString &face, const QByteArray &data)
{
    if (!faces().inUse)
        return false;
    if (QFontDatabase::addApplicationFontFromData(data) >= 0)
        return true;
    useSystemFonts(u"не удалось подключить шрифт %1"_s.arg(face));
    return false;
}

bool usingOwnFaces()
{
    return faces().inUse;
}

QFont fontFor(const FontSpec &wanted, TextUse use)
{
    registerOnFirstUse(wanted);
    const bool serif = wanted.face == Face::TimesNewRoman;
    // The program's faces, cut from Liberation's; or, where the system's fonts have taken over,
    // Liberation's own, which draw the same.
    QFont font(usingOwnFaces() ? (serif ? u"Geometry Quiz Serif"_s : u"Geometry Quiz Sans"_s)
                               : (serif ? u"Liberation Serif"_s : u"Liberation Sans"_s));
    font.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    font.setPointSizeF(wanted.points);
    font.setWeight(QFont::Weight(wanted.weight));
    font.setItalic(wanted.italic);
    if (use == TextUse::Caption)
        font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

} // namespace screens
