// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "judging.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace questions {

QString question1Verdict(bool chose208)
{
    return chose208 ? u"Верно"_s : u"Ошибка"_s;
}

QString question2Verdict(const std::array<bool, 5> &ticks)
{
    // "у куба 12 ребер" and "грань  куба - квадрат" are the true statements.
    constexpr std::array<bool, 5> right{true, false, false, true, false};
    return ticks == right ? u"верно"_s : u"не верно"_s;
}

QString question3Verdict(double number)
{
    constexpr double sumOfEdges = 4 * (9 + 3 + 7);
    return number == sumOfEdges ? u"верно"_s : u"не верное"_s;
}

namespace {

// A point typed where the regional separator is a comma, or the other way round, is read as
// the regional one, unless these settings group digits with it ("1.000" in German is a thousand).
QString withRegionalSeparator(const QString &text, const QLocale &locale)
{
    const QString decimal = locale.decimalPoint();
    const QString other = decimal == u"," ? u"."_s : decimal == u"." ? u","_s : QString();
    if (other.isEmpty() || locale.groupSeparator() == other)
        return text;
    return QString(text).replace(other, decimal);
}

constexpr bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

QString withoutIdleZeros(const QString &number, const QString &decimal)
{
    const qsizetype sign = number.startsWith(u'+') || number.startsWith(u'-')
            || number.startsWith(QChar(0x2212));
    qsizetype digits = sign;
    while (digits + 1 < number.size() && number[digits] == u'0' && isDigit(number[digits + 1]))
        ++digits;
    const qsizetype point = number.indexOf(decimal, digits);
    qsizetype fractionEnd = number.size(), zerosFrom = number.size();
    if (point >= 0) {
        fractionEnd = point + decimal.size();
        while (fractionEnd < number.size() && isDigit(number[fractionEnd]))
            ++fractionEnd;
        zerosFrom = fractionEnd; // one decimal stays: ",000" is still a number
        while (zerosFrom > point + decimal.size() + 1 && number[zerosFrom - 1] == u'0')
            --zerosFrom;
    }
    if (digits == sign && zerosFrom == fractionEnd)
        return number;
    const QStringView all(number);
    QString shorter = all.first(sign).toString();
    shorter.append(all.sliced(digits, zerosFrom - digits)).append(all.sliced(fractionEnd));
    return shorter;
}

std::optional<double> toNumber(const QString &text, const QLocale &locale)
{
    QLocale strict = locale;
    strict.setNumberOptions(strict.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const QString number = withRegionalSeparator(text.trimmed(), locale);
    const double value = strict.toDouble(withoutIdleZeros(number, locale.decimalPoint()), &ok);
    // QLocale takes "inf" and "nan" for numbers; to a student they are letters. Subnormal values
    // have lost their precision: they are as far beyond the range of a double as 1e-400 is.
    if (!ok || !std::isfinite(value) || (value != 0 && !std::isnormal(value)))
        return std::nullopt;
    return value;
}

} // namespace questions
