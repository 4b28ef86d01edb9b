// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
// Seeded random answers for question 3, checked against an independent reading of what a
// number is. QUIZ_FUZZ_COUNT and QUIZ_FUZZ_SEED make a longer or a different run by hand.

#include "questions/form3.h"
#include "testsupport.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <random>

using testsupport::setting;

namespace {

// Pieces that real and mistyped answers are made of.
const QStringList pieces = {
        u"76"_qs,
        u"7"_qs,
        u"6"_qs,
        u"0"_qs,
        u"00"_qs,
        u"123456789"_qs,
        u"+"_qs,
        u"-"_qs,
        u","_qs,
        u"."_qs,
        u"e"_qs,
        u"E"_qs,
        u"e+"_qs,
        u"e-"_qs,
        u" "_qs,
        u"\t"_qs,
        u"\n"_qs,
        QString(QChar(0x00a0)),
        QString(QChar(0x2009)),
        QString(QChar(0x202f)),
        QString(QChar(0x3000)),
        u"a"_qs,
        u"x"_qs,
        u"inf"_qs,
        u"nan"_qs,
        u"infinity"_qs,
        u"см"_qs,
        u"семь"_qs,
        u"О"_qs,
        u"1e308"_qs,
        u"1e309"_qs,
        u"1e-320"_qs,
        u"1e-400"_qs,
        QString(400, u'9'),
        u"0x4c"_qs,
        QString(QChar(0x0667)),
        QString(QChar(0x2212)),
        u"'"_qs,
        u"%"_qs,
        u"1e-300"_qs,
};

QString pick(std::mt19937 &random, const QStringList &choices)
{
    return choices[std::uniform_int_distribution<int>(0, int(choices.size()) - 1)(random)];
}

// Half the answers are shaped like numbers, so that both outcomes are well explored.
// \a lastChar bounds the odd characters mixed in: a screen need not show every script.
QString randomAnswer(std::mt19937 &random, char16_t lastChar = 0xd7ff)
{
    std::uniform_int_distribution<int> length(0, 7), anyChar(1, lastChar);
    QString answer;
    if (random() % 2) {
        const QStringList blanks{u""_qs,   u""_qs,   u" "_qs,
                                 u"  "_qs, u"\t"_qs, QString(QChar(0x00a0))};
        const QStringList digits{u"76"_qs, u"076"_qs, u"7"_qs, u"0"_qs,
                                 u"75"_qs, u"760"_qs, u"1"_qs};
        answer = pick(random, blanks) + pick(random, {u""_qs, u""_qs, u"+"_qs, u"-"_qs})
                + pick(random, digits);
        if (random() % 2)
            answer += pick(random, {u","_qs, u"."_qs})
                    + pick(random, {u""_qs, u"0"_qs, u"000"_qs, u"5"_qs});
        if (random() % 4 == 0)
            answer += pick(random, {u"e"_qs, u"E"_qs}) + pick(random, {u""_qs, u"+"_qs, u"-"_qs})
                    + pick(random, {u"0"_qs, u"1"_qs, u"308"_qs, u"400"_qs});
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

std::optional<double> expectedNumber(const QString &answer, const QRegularExpression &number,
                                     bool *outOfRange)
{
    *outOfRange = false;
    const QRegularExpressionMatch match = number.match(answer.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    QString plain = match.captured(1) + match.captured(2) + match.captured(3);
    plain.replace(u',', u'.').replace(QChar(0x2212), u'-'); // the minus sign
    const QByteArray c = plain.toLatin1();
    const double value = std::strtod(c.constData(), nullptr);
    const bool nonZeroDigits = std::ranges::any_of(match.captured(2),
                                                   [](QChar c) { return c >= u'1' && c <= u'9'; });
    if (!std::isfinite(value) || (nonZeroDigits && std::fpclassify(value) != FP_NORMAL)) {
        *outOfRange = true; // beyond double precision either way
        return std::nullopt;
    }
    return value;
}

} // namespace

class TestAnswerFuzz : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::ignoreOffscreenNoise(); }
    void conversionAgreesWithTheDefinition_data();
    void conversionAgreesWithTheDefinition();
    void screenKeepsTheRunGoing_data();
    void screenKeepsTheRunGoing();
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
        bool outOfRange = false;
        const std::optional<double> expected = expectedNumber(answer, number, &outOfRange);
        const std::optional<double> actual = questions::toNumber(answer, regional);
        const QByteArray shown = answer.toUtf8().toPercentEncoding(" +-,.");
        if (actual) {
            ++accepted;
            QVERIFY2(std::isfinite(*actual), shown);
            QVERIFY2(expected && *expected == *actual,
                     shown + " read as " + QByteArray::number(*actual, 'g', 17));
        } else {
            QVERIFY2(!expected || outOfRange, shown + " rejected");
        }
    }
    qInfo("%d of %d answers were numbers", accepted, count);
}

void TestAnswerFuzz::screenKeepsTheRunGoing_data()
{
    conversionAgreesWithTheDefinition_data();
}

// Through the screen itself, on fewer answers: each message box costs a window.
void TestAnswerFuzz::screenKeepsTheRunGoing()
{
    QFETCH(QString, locale);
    QFETCH(QString, separators);
    const QRegularExpression number = numberPattern(separators);
    QLocale::setDefault(QLocale(locale));
    questions::Form3 form;
    form.window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.window()));
    auto *answerBox = form.control<QLineEdit>("Text1");
    auto *verdictBox = form.control<QLineEdit>("Text2");
    auto *check = form.control<QPushButton>("Command1");
    std::mt19937 random(unsigned(setting("QUIZ_FUZZ_SEED", 76)) + 1);
    const int count = setting("QUIZ_FUZZ_COUNT", 100'000) / 100;
    for (int i = 0; i < count; ++i) {
        const QString answer = i % 3 ? randomAnswer(random, 0x52f) : QStringLiteral(" 76 ");
        const QString before = verdictBox->text();
        answerBox->setText(answer);
        check->click();
        const QByteArray shown = answer.toUtf8().toPercentEncoding(" +-,.");
        auto *warning = form.window()->findChild<QMessageBox *>();
        bool outOfRange = false;
        const std::optional<double> value = expectedNumber(answer, number, &outOfRange);
        if (value) {
            QVERIFY2(!warning, shown);
            QCOMPARE(verdictBox->text(), *value == 76 ? u"верно"_qs : u"не верное"_qs);
        } else {
            QVERIFY2(warning, shown);
            QCOMPARE(verdictBox->text(), before);
            delete warning;
        }
        QCOMPARE(answerBox->text(), answer);
        QVERIFY(form.window()->isVisible());
    }
    QLocale::setDefault(QLocale::c());
}

QTEST_MAIN(TestAnswerFuzz)
#include "tst_answerfuzz.moc"
