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

QFont fontFor(const FontSpec &spec)
{
    QFont font;
    font.setFamilies(familiesFor(spec.face));
    font.setStyleHint(spec.face == Face::TimesNewRoman ? QFont::Serif : QFont::SansSerif);
    font.setPointSizeF(spec.points);
    font.setWeight(QFont::Weight(spec.weight));
    font.setItalic(spec.italic);
    return font;
}

} // namespace screens
