// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
// Seeded random answers for question 3, checked against an independent reading of what a
// number is, and judged. QUIZ_FUZZ_COUNT and QUIZ_FUZZ_SEED make a longer or a different run by
// hand.

#include "questions/judging.h"
#include "testsupport.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <random>

using namespace Qt::StringLiterals;

using testsupport::setting;

namespace {

// Pieces that real and mistyped answers are made of.
const QStringList pieces = {
        u"76"_s,
        u"7"_s,
        u"6"_s,
        u"0"_s,
        u"00"_s,
        u"123456789"_s,
        u"+"_s,
        u"-"_s,
        u","_s,
        u"."_s,
        u"e"_s,
        u"E"_s,
        u"e+"_s,
        u"e-"_s,
        u" "_s,
        u"\t"_s,
        u"\n"_s,
        QString(QChar(0x00a0)),
        QString(QChar(0x2009)),
        QString(QChar(0x202f)),
        QString(QChar(0x3000)),
        u"a"_s,
        u"x"_s,
        u"inf"_s,
        u"nan"_s,
        u"infinity"_s,
        u"см"_s,
        u"семь"_s,
        u"О"_s,
        u"1e308"_s,
        u"1e309"_s,
        u"1e-320"_s,
        u"1e-400"_s,
        QString(400, u'9'),
        u"0x4c"_s,
        QString(QChar(0x0667)),
        QString(QChar(0x2212)),
        u"'"_s,
        u"%"_s,
        u"1e-300"_s,
};

QString pick(std::mt19937 &random, const QStringList &choices)
{
    return choices[std::uniform_int_distribution<int>(0, int(choices.size()) - 1)(random)];
}

// Half the answers are shaped like numbers, so that both outcomes are well explored.
QString randomAnswer(std::mt19937 &random)
{
    std::uniform_int_distribution<int> length(0, 7), anyChar(1, 0xd7ff);
    QString answer;
    if (random() % 2) {
        const QStringList blanks{u""_s, u""_s, u" "_s, u"  "_s, u"\t"_s, QString(QChar(0x00a0))};
        const QStringList digits{u"76"_s, u"076"_s, u"7"_s, u"0"_s, u"75"_s, u"760"_s, u"1"_s};
        answer = pick(random, blanks) + pick(random, {u""_s, u""_s, u"+"_s, u"-"_s})
                + pick(random, digits);
        if (random() % 2)
            answer += pick(random, {u","_s, u"."_s})
                    + pick(random, {u""_s, u"0"_s, u"000"_s, u"5"_s});
        if (random() % 4 == 0)
            answer += pick(random, {u"e"_s, u"E"_s}) + pick(random, {u""_s, u"+"_s, u"-"_s})
                    + pick(random, {u"0"_s, u"1"_s, u"308"_s, u"400"_s});
        answer += pick(random, blanks);
    }
    for (int n = length(random) / 2; n > 0; --n) {
        const QString extra
                = random() % 16 ? pick(random, pieces) : QString(QChar(char16_t(anyChar(random))));
        answer.insert(qsizetype(random() % (answer.size() + 1)), extra);
    }
    return answer;
}

// What counts as a number, written independently of the code under test: an optional sign,
// digits with one of \a separators as the decimal separator, an optional exponent, blanks around.
QRegularExpression numberPattern(const QString &separators)
{
    const QString sep = u'[' + QRegularExpression::escape(separators) + u']';
    return QRegularExpression(
            QStringLiteral(
                    "^([+\\x{2212}-]?)([0-9]+(?:%1[0-9]*)?|%1[0-9]+)([eE][+\\x{2212}-]?[0-9]+)?$")
                    .arg(sep));
}

// The number \a answer stands for, or none where it is none or lies beyond double precision.
std::optional<double> expectedNumber(const QString &answer, const QRegularExpression &number)
{
    const QRegularExpressionMatch match = number.match(answer.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    QString plain = match.captured(1) + match.captured(2) + match.captured(3);
    plain.replace(u',', u'.').replace(QChar(0x2212), u'-'); // the minus sign
    const QByteArray c = plain.toLatin1();
    const double value = std::strtod(c.constData(), nullptr);
    const QString digits = match.captured(2);
    const bool nonZeroDigits = std::any_of(digits.begin(), digits.end(),
                                           [](QChar c) { return c >= u'1' && c <= u'9'; });
    if (!std::isfinite(value) || (nonZeroDigits && std::fpclassify(value) != FP_NORMAL))
        return std::nullopt; // beyond double precision either way
    return value;
}

} // namespace

class TestAnswerFuzz : public QObject
{
    Q_OBJECT
private slots:
    void conversionAgreesWithTheDefinition_data();
    void conversionAgreesWithTheDefinition();
};

// The decimal separators a student may type: the regional one, and the other of point and
// comma where the region does not group digits with it.
void TestAnswerFuzz::conversionAgreesWithTheDefinition_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("separators");
    QTest::newRow("ru_RU") << "ru_RU"
                           << ",.";
    QTest::newRow("en_US") << "en_US"
                           << ".";
    QTest::newRow("de_DE") << "de_DE"
                           << ",";
    QTest::newRow("C") << "C"
                       << ".";
}

void TestAnswerFuzz::conversionAgreesWithTheDefinition()
{
    QFETCH(QString, locale);
    QFETCH(QString, separators);
    const QLocale regional(locale);
    const QRegularExpression number = numberPattern(separators);
    const int count = setting("QUIZ_FUZZ_COUNT", 100'000);
    std::mt19937 random(unsigned(setting("QUIZ_FUZZ_SEED", 76)));
    int accepted = 0;
    for (int i = 0; i < count; ++i) {
        const QString answer = randomAnswer(random);
        const std::optional<double> expected = expectedNumber(answer, number);
        const std::optional<double> actual = questions::toNumber(answer, regional);
        const QByteArray shown = answer.toUtf8().toPercentEncoding(" +-,.");
        if (actual) {
            ++accepted;
            QVERIFY2(std::isfinite(*actual), shown);
            QVERIFY2(expected && *expected == *actual,
                     shown + " read as " + QByteArray::number(*actual, 'g', 17));
            QCOMPARE(questions::question3Verdict(*actual),
                     *expected == 76 ? u"верно"_s : u"не верное"_s);
        } else {
            QVERIFY2(!expected, shown + " rejected");
        }
    }
    qInfo("%d of %d answers were numbers", accepted, count);
}

QUIZ_TEST_MAIN(TestAnswerFuzz)
#include "tst_answerfuzz.moc"
