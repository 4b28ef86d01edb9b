// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
// The answer checks of the three screens, driven through their controls.

#include "questions/form1.h"
#include "questions/form2.h"
#include "questions/form3.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace testsupport;

namespace {
const QString notANumber = QStringLiteral("<not a number>");

void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Replaces what the student has typed into \a box, as typing would.
void typeInto(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    typeText(box, text);
}
} // namespace

class TestQuestions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ignoreOffscreenNoise(); }
    void cleanup();

    void question1Verdict_data();
    void question1Verdict();
    void question1VerdictDescribesTheChoiceAtTheClick();
    void question1RevealsTheAnswer();

    void question2Verdict_data();
    void question2Verdict();
    void question2GreyedBoxIsWrong_data();
    void question2GreyedBoxIsWrong();

    void question3Verdict_data();
    void question3Verdict();
    void question3NotANumberKeepsTheRun();
    void textBoxesTakeALongPasteWhole_data();
    void textBoxesTakeALongPasteWhole();
};

void TestQuestions::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void TestQuestions::question1Verdict_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("none") << QString() << "Ошибка";
    QTest::newRow("202") << "Option1"
                         << "Ошибка";
    QTest::newRow("208") << "Option2"
                         << "Верно";
    QTest::newRow("192") << "Option3"
                         << "Ошибка";
    QTest::newRow("104") << "Option4"
                         << "Ошибка";
}

void TestQuestions::question1Verdict()
{
    QFETCH(QString, option);
    QFETCH(QString, verdict);
    questions::Form1 form;
    QVERIFY(showActive(form.window()));
    auto *verdictBox = form.control<QLineEdit>("Text1");
    typeInto(verdictBox, QStringLiteral("что-то своё"));
    if (!option.isEmpty())
        click(form.control<QRadioButton>(option.toLatin1()));
    for (int press = 0; press < 2; ++press) {
        click(form.control<QPushButton>("Command1"));
        QCOMPARE(verdictBox->text(), verdict);
    }
    QVERIFY(form.control<QLineEdit>("Text2")->text().isEmpty());
}

void TestQuestions::question1VerdictDescribesTheChoiceAtTheClick()
{
    questions::Form1 form;
    QVERIFY(showActive(form.window()));
    auto *verdictBox = form.control<QLineEdit>("Text1");
    click(form.control<QRadioButton>("Option2"));
    click(form.control<QPushButton>("Command1"));
    QCOMPARE(verdictBox->text(), "Верно");
    click(form.control<QRadioButton>("Option3"));
    QCOMPARE(verdictBox->text(), "Верно");
    click(form.control<QPushButton>("Command1"));
    QCOMPARE(verdictBox->text(), "Ошибка");
}

void TestQuestions::question1RevealsTheAnswer()
{
    questions::Form1 form;
    QVERIFY(showActive(form.window()));
    auto *answerBox = form.control<QLineEdit>("Text2");
    typeInto(answerBox, QStringLiteral("100"));
    click(form.control<QPushButton>("Command2"));
    click(form.control<QPushButton>("Command2"));
    QCOMPARE(answerBox->text(), "208");
    QVERIFY(form.control<QLineEdit>("Text1")->text().isEmpty());
    for (auto *option : form.window()->findChildren<QRadioButton *>())
        QVERIFY(!option->isChecked());
    click(form.control<QPushButton>("Command1"));
    QCOMPARE(form.control<QLineEdit>("Text1")->text(), "Ошибка");
}

// Every combination of ticks; only the first and the fourth statements are true.
void TestQuestions::question2Verdict_data()
{
    QTest::addColumn<int>("ticks"); // bit i: Check(i+1) ticked
    QTest::addColumn<QString>("verdict");
    constexpr int rightTicks = 0b01001;
    for (int ticks = 0; ticks < 32; ++ticks) {
        QString tag;
        for (int i = 0; i < 5; ++i)
            tag += (ticks >> i & 1) ? u'x' : u'-';
        QTest::newRow(qPrintable(tag)) << ticks << (ticks == rightTicks ? "верно" : "не верно");
    }
}

void TestQuestions::question2Verdict()
{
    QFETCH(int, ticks);
    QFETCH(QString, verdict);
    questions::Form2 form;
    QVERIFY(showActive(form.window()));
    auto *verdictBox = form.control<QLineEdit>("Text1");
    typeInto(verdictBox, QStringLiteral("верно"));
    for (int i = 0; i < 5; ++i)
        if (ticks >> i & 1)
            click(form.control<QCheckBox>(qPrintable(QStringLiteral("Check%1").arg(i + 1))));
    click(form.control<QPushButton>("Command1"));
    QCOMPARE(verdictBox->text(), verdict);
}

void TestQuestions::question2GreyedBoxIsWrong_data()
{
    QTest::addColumn<QString>("box");
    for (int i = 1; i <= 5; ++i)
        QTest::addRow("Check%d", i) << QStringLiteral("Check%1").arg(i);
}

// The student cannot grey a box, but a greyed one must not pass for either state.
void TestQuestions::question2GreyedBoxIsWrong()
{
    QFETCH(QString, box);
    questions::Form2 form;
    form.control<QCheckBox>("Check1")->setChecked(true);
    form.control<QCheckBox>("Check4")->setChecked(true);
    form.control<QCheckBox>(box.toLatin1())->setCheckState(Qt::PartiallyChecked);
    click(form.control<QPushButton>("Command1"));
    QCOMPARE(form.control<QLineEdit>("Text1")->text(), "не верно");
}

void TestQuestions::question3Verdict_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("verdict");

    // clang-format off
    const struct { const char *locale, *tag; const char16_t *answer; const char *verdict; } rows[] = {
        {"ru_RU", "76", u"76", "верно"},
        {"ru_RU", "blanks around", u"  76 ", "верно"},
        {"ru_RU", "leading zero", u"076", "верно"},
        {"ru_RU", "comma zero", u"76,0", "верно"},
        {"ru_RU", "comma zeros", u"76,000", "верно"},
        {"ru_RU", "zeros around", u"-000076,0000", "не верное"},
        {"ru_RU", "only decimals", u",000", "не верное"},
        {"ru_RU", "plus sign", u"+76", "верно"},
        {"ru_RU", "exponent", u"7,6e1", "верно"},
        {"ru_RU", "75", u"75", "не верное"},
        {"ru_RU", "760", u"760", "не верное"},
        {"ru_RU", "minus 76", u"-76", "не верное"},
        {"ru_RU", "76 comma 5", u"76,5", "не верное"},
        {"ru_RU", "point zero", u"76.0", "верно"},
        {"ru_RU", "point exponent", u"7.6e1", "верно"},
        {"ru_RU", "76 point 5", u"76.5", "не верное"},
        {"ru_RU", "both separators", u"76,0.0", nullptr},
        {"ru_RU", "empty", u"", nullptr},
        {"ru_RU", "only blanks", u"   ", nullptr},
        {"ru_RU", "word", u"семьдесят шесть", nullptr},
        {"ru_RU", "with the unit", u"76 см", nullptr},
        {"ru_RU", "digit group", u"1\u00a0076", nullptr},
        {"ru_RU", "infinity", u"inf", nullptr},
        {"ru_RU", "nan", u"nan", nullptr},
        {"ru_RU", "beyond double", u"1e400", nullptr},
        {"en_US", "76", u"76", "верно"},
        {"en_US", "point zero", u"76.0", "верно"},
        {"en_US", "76 point 5", u"76.5", "не верное"},
        {"en_US", "comma is not the separator", u"76,0", nullptr},
        {"en_US", "digit group", u"7,600", nullptr},
        {"de_DE", "comma zero", u"76,0", "верно"},
        {"de_DE", "point groups digits", u"76.0", nullptr},
        {"C", "point zero", u"76.00", "верно"},
        {"C", "minus 76", u"-76", "не верное"},
        {"C", "letters", u"abc", nullptr},
    };
    // clang-format on
    for (const auto &row : rows)
        QTest::addRow("%s: %s", row.locale, row.tag)
                << QString::fromLatin1(row.locale) << QString::fromUtf16(row.answer)
                << (row.verdict ? QString::fromUtf8(row.verdict) : notANumber);
}

void TestQuestions::question3Verdict()
{
    QFETCH(QString, locale);
    QFETCH(QString, answer);
    QFETCH(QString, verdict);
    QLocale::setDefault(QLocale(locale));
    questions::Form3 form;
    QVERIFY(showActive(form.window()));
    auto *answerBox = form.control<QLineEdit>("Text1");
    auto *verdictBox = form.control<QLineEdit>("Text2");
    typeInto(verdictBox, QStringLiteral("прежнее"));
    typeInto(answerBox, answer);
    click(form.control<QPushButton>("Command1"));
    auto *warning = form.window()->findChild<QMessageBox *>();
    if (verdict == notANumber) {
        QVERIFY2(warning, "no warning for a text that is not a number");
        QCOMPARE(verdictBox->text(), "прежнее");
        warning->close();
    } else {
        QVERIFY2(!warning, qPrintable(answer));
        QCOMPARE(verdictBox->text(), verdict);
    }
    QCOMPARE(answerBox->text(), answer);
}

// A slip such as the unit after the number is told to the student; the run goes on.
void TestQuestions::question3NotANumberKeepsTheRun()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    questions::Form3 form;
    QVERIFY(showActive(form.window()));
    auto *answerBox = form.control<QLineEdit>("Text1");
    typeText(answerBox, QStringLiteral("76 см"));
    QTest::keyClick(answerBox, Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("Command1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

    QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
    auto *warning = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    QCOMPARE(warning->text(), "Ответ должен быть числом.");
    QVERIFY(warning->informativeText().contains(u"3,5"));
    QCOMPARE(warning->parentWidget(), form.window());
    QCOMPARE(warning->buttons().size(), 1);
    QCOMPARE(warning->buttons().first()->text(), "ОК");
    QTest::keyClick(warning, Qt::Key_Return);

    QTRY_VERIFY(!QApplication::activeModalWidget());
    QTRY_COMPARE(focusName(), QStringLiteral("Text1"));
    QVERIFY(form.window()->isVisible());
    QCOMPARE(answerBox->text(), "76 см");
    QVERIFY(form.control<QLineEdit>("Text2")->text().isEmpty());

    // The student mends the answer and goes on.
    answerBox->selectAll();
    QTest::keyClicks(answerBox, QStringLiteral("76"));
    click(form.control<QPushButton>("Command1"));
    QCOMPARE(form.control<QLineEdit>("Text2")->text(), "верно");
}

void TestQuestions::textBoxesTakeALongPasteWhole_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("answer") << "Text1";
    QTest::newRow("verdict") << "Text2";
}

// Far beyond Qt's default limit of 32,767 characters: cut there, "0...076" would read as 0.
void TestQuestions::textBoxesTakeALongPasteWhole()
{
    QFETCH(QString, box);
    questions::Form3 form;
    QVERIFY(showActive(form.window()));
    auto *pasteInto = form.window()->findChild<QLineEdit *>(box);
    const QString answer = QString(99'998, u'0') + QStringLiteral("76");
    QApplication::clipboard()->setText(answer);
    pasteInto->setFocus();
    QTest::keyClick(pasteInto, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(pasteInto->text().size(), answer.size());
    if (box == u"Text1") {
        click(form.control<QPushButton>("Command1"));
        QCOMPARE(form.control<QLineEdit>("Text2")->text(), "верно");
    }
}

QTEST_MAIN(TestQuestions)
#include "tst_questions.moc"
