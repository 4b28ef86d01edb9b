// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "form3.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <array>
#include <cmath>

namespace questions {

using namespace screens;

namespace {

constexpr Rgb magenta{255, 192, 255};
constexpr Rgb darkBlue{0, 0, 192};
constexpr FontSpec box{.face = Face::MsSansSerif, .points = 18, .weight = Weight::Regular};

// clang-format off
constexpr std::array controls{
    ControlRecord{.name = "Label1", .kind = ControlKind::Label,
                  .caption = u"Найти сумму длин всех ребер параллелепипеда, если длина 9 см, ширина 3 см, высота 7 см",
                  .left = 480, .top = 360, .width = 9975, .height = 855, .tabIndex = 0,
                  .font = {.face = Face::TimesNewRoman, .points = 18, .weight = Weight::Bold}, .back = magenta, .fore = darkBlue},
    ControlRecord{.name = "Label2", .kind = ControlKind::Label, .caption = u"Ответ:",
                  .left = 480, .top = 1560, .width = 975, .height = 735, .tabIndex = 1,
                  .font = {.face = Face::TimesNewRoman, .points = 15.75, .weight = Weight::Bold}, .back = magenta, .fore = darkBlue,
                  .alignment = Alignment::Right},
    ControlRecord{.name = "Text1", .kind = ControlKind::TextBox,
                  .left = 1920, .top = 1680, .width = 1455, .height = 735, .tabIndex = 2,
                  .font = box, .accessibleName = u"Ответ"},
    ControlRecord{.name = "Command1", .kind = ControlKind::PushButton, .caption = u"результат",
                  .left = 4080, .top = 1680, .width = 3255, .height = 735, .tabIndex = 3,
                  .font = {.face = Face::TimesNewRoman, .points = 14.25, .weight = Weight::Regular}},
    ControlRecord{.name = "Text2", .kind = ControlKind::TextBox,
                  .left = 7680, .top = 1680, .width = 2295, .height = 735, .tabIndex = 4,
                  .font = box, .accessibleName = u"Результат"},
    ControlRecord{.name = "Command3", .kind = ControlKind::PushButton, .caption = u"выход",
                  .left = 3720, .top = 4680, .width = 3015, .height = 855, .tabIndex = 5,
                  .font = {.face = Face::TimesNewRoman, .points = 18, .weight = Weight::Bold, .italic = true}},
};

constexpr ScreenDescription description{
    .window = {.name = "Form3", .title = u"вопрос 3", .designWidth = 4680,
               .designHeight = 3090, .background = magenta},
    .controls = controls,
};
// clang-format on

static_assert(isWellFormed(description));
static_assert(controlsReach(controls) == TwipsSize{10455, 5535});

// A point typed where the regional separator is a comma, or the other way round, is read as
// the regional one, unless these settings group digits with it ("1.000" in German is a thousand).
QString withRegionalSeparator(const QString &text, const QLocale &locale)
{
    const QString decimal = locale.decimalPoint();
    const QString other = decimal == u"," ? QStringLiteral(".")
            : decimal == u"."             ? QStringLiteral(",")
                                          : QString();
    if (other.isEmpty() || locale.groupSeparator() == other)
        return text;
    return QString(text).replace(other, decimal);
}

constexpr bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Zeros before the first digit and after the last decimal change no value, but QLocale reads
// every one of them: a pasted answer of millions of zeros would take seconds to judge.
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

} // namespace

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

Form3::Form3() : Screen(description)
{
    connect(control<QPushButton>("Command1"), &QPushButton::clicked, this, &Form3::command1Clicked);
    connect(control<QPushButton>("Command3"), &QPushButton::clicked, this, &Form3::exitRequested);
}

void Form3::command1Clicked()
{
    constexpr double expected = 76; // 4 * (9 + 3 + 7)
    QLineEdit *answer = control<QLineEdit>("Text1");
    const std::optional<double> number = toNumber(answer->text());
    if (!number) {
        // Not a number is a slip to correct, not a reason to end the run: say so and go back.
        auto *warning = new QMessageBox(QMessageBox::Warning, window()->windowTitle(),
                                        QStringLiteral("Ответ должен быть числом."),
                                        QMessageBox::NoButton, window());
        warning->addButton(QStringLiteral("ОК"), QMessageBox::AcceptRole);
        warning->setInformativeText(QStringLiteral("Введите число цифрами, например 12 или %1.")
                                            .arg(QLocale().toString(3.5)));
        warning->setAttribute(Qt::WA_DeleteOnClose);
        warning->setWindowModality(Qt::WindowModal);
        connect(warning, &QDialog::finished, answer, [answer] { answer->setFocus(); });
        warning->open();
        return;
    }
    control<QLineEdit>("Text2")->setText(*number == expected ? QStringLiteral("верно")
                                                             : QStringLiteral("не верное"));
}

} // namespace questions
