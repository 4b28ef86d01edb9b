#include "fonts.h"

#include <QFontDatabase>

namespace screens {

bool registerOwnFaces()
{
    bool all = true;
    for (const char *face : {"LiberationSerif-Regular", "LiberationSerif-Bold",
                             "LiberationSerif-BoldItalic", "LiberationSans-Regular"}) {
        const QString file = QStringLiteral(":/fonts/%1.ttf").arg(QLatin1StringView(face));
        all = QFontDatabase::addApplicationFont(file) >= 0 && all;
    }
    return all;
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
