#include "fonts.h"

namespace screens {

QStringList familiesFor(Face face)
{
    switch (face) {
    case Face::TimesNewRoman:
        return {QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman")};
    case Face::MsSansSerif:
        return {QStringLiteral("Liberation Sans"), QStringLiteral("MS Sans Serif")};
    }
    return {};
}

QFont fontFor(const FontSpec &wanted)
{
    QFont font;
    font.setFamilies(familiesFor(wanted.face));
    font.setStyleHint(wanted.face == Face::TimesNewRoman ? QFont::Serif : QFont::SansSerif);
    font.setPointSizeF(wanted.points);
    font.setWeight(QFont::Weight(wanted.weight));
    font.setItalic(wanted.italic);
    return font;
}

} // namespace screens
