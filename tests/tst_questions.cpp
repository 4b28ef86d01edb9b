// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
// The answer checks of the three questions, as pure functions, and the screens' handlers that
// read the controls and write the verdicts.

#include "questions/form1.h"
#include "questions/form2.h"
#include "questions/form3.h"
#include "questions/judging.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace testsupport;

namespace {
// Fills the verdict column for an answer that must not convert, so that one comparison covers both
// outcomes. It has to differ from every real verdict text, or a refused answer could pass as a
// judged one.
const QString notANumber = u"<not a number>"_s;

void click(QWidget *widget)
{
    // With no position given, the click lands on the centre of the widget.
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Replaces what the student has typed into \a box, as typing would.
void typeInto(QLineEdit *box, const QString &text)
{
    box->setFocus();
    // Selecting everything first lets the single Delete empty the box, whatever it held and
    // wherever the cursor stood. An empty text therefore leaves the box empty.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    typeText(box, text);
}
} // namespace

// The first group of cases calls the judging functions directly, with no window. The screen cases
// build a real form, work it by mouse and keyboard, and read the verdict back from its text boxes,
// which they find by object name.
class TestQuestions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ignoreOffscreenNoise(); }
    void cleanup();

    void question1Verdict();
    void question2Verdict_data();
    void question2Verdict();
    void question3Verdict_data();
    void question3Verdict();
    void idleZerosAreDropped_data();
    void idleZerosAreDropped();

    void question1ScreenJudgesTheChoiceAtTheClick_data();
    void question1ScreenJudgesTheChoiceAtTheClick();
    void question1ScreenRevealsTheAnswer();
    void question2ScreenJudgesTheTicks();
    void question3ScreenJudgesTheTypedAnswer();
    void question3NotANumberKeepsTheRun();
    void textBoxesTakeALongPasteWhole_data();
    void textBoxesTakeALongPasteWhole();
};

void TestQuestions::cleanup()
{
    // The default locale belongs to the whole process, and two of the screen cases make it
    // Russian. Qt Test runs this after each case and each data row, failed ones included, so no
    // case inherits the locale of the one before.
    QLocale::setDefault(QLocale::c());
}

void TestQuestions::question1Verdict()
{
    QCOMPARE(questions::question1Verdict(true), "Верно");
    QCOMPARE(questions::question1Verdict(false), "Ошибка");
}

// Every combination of ticks; only the first and the fourth statements are true.
void TestQuestions::question2Verdict_data()
{
    QTest::addColumn<int>("ticks"); // bit i: Check(i+1) ticked
    QTest::addColumn<QString>("verdict");
    // Bits 0 and 3, that is Check1 and Check4. The tag below is built from bit 0 upwards, so this
    // row is named "x--x-", the reverse of how the binary literal reads.
    constexpr int rightTicks = 0b01001;
    // Five boxes give 2^5 = 32 combinations, 0 to 31, of which exactly one is right.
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
    std::array<bool, 5> boxes{};
    // Undoes the packing of the data function: for ticks = 9, i = 3 gives 9 >> 3 & 1 = 1, so
    // boxes[3], the fourth statement, is ticked.
    for (int i = 0; i < 5; ++i)
        boxes[std::size_t(i)] = ticks >> i & 1;
    QCOMPARE(questions::question2Verdict(boxes), verdict);
}

// A row with a null verdict holds an answer that must be refused as a number, which is not the
// same as a wrong one: "-000076,0000" converts to -76 and is judged wrong, while "76 см" is not
// judged at all. The same text can change sides with the locale: "76.0" is right in ru_RU but
// refused in de_DE, where the point groups digits. Tags recur between locales, so the locale is
// put in front of each row's name.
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
    const std::optional<double> number = questions::toNumber(answer, QLocale(locale));
    // The verdict is asked for only when there is a number, since reading an empty optional is
    // undefined.
    QCOMPARE(number ? questions::question3Verdict(*number) : notANumber, verdict);
}

// Zeros may go only where the value stays the same, and at least one digit stays where there was
// one: "76,000" keeps a zero after the separator.
void TestQuestions::idleZerosAreDropped_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("shorter");
    QTest::newRow("leading zeros") << "00076"
                                   << ","
                                   << "76";
    QTest::newRow("trailing decimals") << "76,000"
                                       << ","
                                       << "76,0";
    // The sign is kept, and the zeros to drop are the ones right after it.
    QTest::newRow("both, signed") << "-0076,500"
                                  << ","
                                  << "-76,5";
    // No zero is put before the separator; the text only gets shorter.
    QTest::newRow("only decimals") << ",000"
                                   << ","
                                   << ",0";
    QTest::newRow("zero itself") << "000"
                                 << "."
                                 << "0";
    // The zeros of 7600 and the two after the point carry value. Only the last one is idle.
    QTest::newRow("zeros inside") << "7600.0060"
                                  << "."
                                  << "7600.006";
    // The decimals end at the "e", so their zeros go although they are not at the end of the text.
    // The exponent keeps its own leading zero.
    QTest::newRow("before an exponent") << "07.600e01"
                                        << "."
                                        << "7.6e01";
    QTest::newRow("nothing to drop") << "76"
                                     << "."
                                     << "76";
}

// A pasted answer of millions of zeros is judged in milliseconds only because they are dropped.
void TestQuestions::idleZerosAreDropped()
{
    QFETCH(QString, number);
    QFETCH(QString, decimal);
    QFETCH(QString, shorter);
    // Texts are compared, not values: "76" in place of "76,0" would fail here although the number
    // is equal.
    QCOMPARE(questions::withoutIdleZeros(number, decimal), shorter);
}

void TestQuestions::question1ScreenJudgesTheChoiceAtTheClick_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("verdict");
    // A null option means that no button is clicked before the verdict is asked for.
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

// The verdict replaces what the student typed, describes the choice made when "результат" was
// pressed, and stays until it is pressed again.
void TestQuestions::question1ScreenJudgesTheChoiceAtTheClick()
{
    QFETCH(QString, option);
    QFETCH(QString, verdict);
    const auto form = make<questions::Form1>();
    QVERIFY(showActive(form->window()));
    auto *verdictBox = control<QLineEdit>(*form, u"Text1"_s);
    typeInto(verdictBox, u"что-то своё"_s);
    if (!option.isEmpty())
        click(control<QRadioButton>(*form, option));
    // The second press must write the same verdict again, neither adding to the text nor clearing
    // it.
    for (int press = 0; press < 2; ++press) {
        click(control<QPushButton>(*form, u"Command1"_s));
        QCOMPARE(verdictBox->text(), verdict);
    }
    // Judging a choice must not give away the answer in the other box.
    QVERIFY(control<QLineEdit>(*form, u"Text2"_s)->text().isEmpty());

    // Picked so that the right verdict changes in each row: from Option2 to a wrong option, from
    // anything else to Option2. An unchanged text after this click is then surely the old verdict,
    // not a new one that happens to match.
    const QString other = option == u"Option2" ? u"Option3"_s : u"Option2"_s;
    click(control<QRadioButton>(*form, other));
    QCOMPARE(verdictBox->text(), verdict);
    click(control<QPushButton>(*form, u"Command1"_s));
    QCOMPARE(verdictBox->text(), other == u"Option2" ? "Верно" : "Ошибка");
}

void TestQuestions::question1ScreenRevealsTheAnswer()
{
    const auto form = make<questions::Form1>();
    QVERIFY(showActive(form->window()));
    auto *answerBox = control<QLineEdit>(*form, u"Text2"_s);
    typeInto(answerBox, u"100"_s);
    click(control<QPushButton>(*form, u"Command2"_s));
    // Pressed twice over a typed "100", so that text added to the box instead of replacing it
    // would show.
    click(control<QPushButton>(*form, u"Command2"_s));
    QCOMPARE(answerBox->text(), "208");
    QVERIFY(control<QLineEdit>(*form, u"Text1"_s)->text().isEmpty());
    // Revealing the answer must not choose it for the student, so the press of Command1 below
    // still finds no choice and judges it wrong.
    for (auto *option : form->window()->findChildren<QRadioButton *>())
        QVERIFY(!option->isChecked());
    click(control<QPushButton>(*form, u"Command1"_s));
    QCOMPARE(control<QLineEdit>(*form, u"Text1"_s)->text(), "Ошибка");
}

// The screen reads its five boxes in order: the right two ticked, then one more.
void TestQuestions::question2ScreenJudgesTheTicks()
{
    const auto form = make<questions::Form2>();
    QVERIFY(showActive(form->window()));
    auto *verdictBox = control<QLineEdit>(*form, u"Text1"_s);
    auto *result = control<QPushButton>(*form, u"Command1"_s);
    // The box starts with the right verdict typed in, so the wrong one can only come from the
    // click.
    typeInto(verdictBox, u"верно"_s);
    click(result);
    QCOMPARE(verdictBox->text(), "не верно");
    click(control<QCheckBox>(*form, u"Check1"_s));
    click(control<QCheckBox>(*form, u"Check4"_s));
    // Ticking alone leaves the old verdict standing until the button is pressed.
    QCOMPARE(verdictBox->text(), "не верно");
    click(result);
    QCOMPARE(verdictBox->text(), "верно");
    // Both true statements are still ticked; one false statement beside them is enough to make the
    // answer wrong.
    click(control<QCheckBox>(*form, u"Check5"_s));
    click(result);
    QCOMPARE(verdictBox->text(), "не верно");
}

void TestQuestions::question3ScreenJudgesTheTypedAnswer()
{
    // Set before the form exists, so that it meets the Russian locale whenever it reads the
    // default. In the C locale the comma in "76,0" would not be a decimal separator.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const auto form = make<questions::Form3>();
    QVERIFY(showActive(form->window()));
    auto *answerBox = control<QLineEdit>(*form, u"Text1"_s);
    auto *verdictBox = control<QLineEdit>(*form, u"Text2"_s);
    auto *result = control<QPushButton>(*form, u"Command1"_s);
    typeInto(verdictBox, u"прежнее"_s);
    typeInto(answerBox, u" 76,0"_s);
    click(result);
    QCOMPARE(verdictBox->text(), "верно");
    typeInto(answerBox, u"76,5"_s);
    // Editing the answer does not touch the verdict on the previous one.
    QCOMPARE(verdictBox->text(), "верно");
    click(result);
    QCOMPARE(verdictBox->text(), "не верное");
    QCOMPARE(answerBox->text(), "76,5");
}

// A slip such as the unit after the number is told to the student, and no verdict stands
// beside it; the run goes on.
void TestQuestions::question3NotANumberKeepsTheRun()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const auto form = make<questions::Form3>();
    QVERIFY(showActive(form->window()));
    auto *answerBox = control<QLineEdit>(*form, u"Text1"_s);
    auto *verdictBox = control<QLineEdit>(*form, u"Text2"_s);
    // A right verdict is put on the screen first, so that the empty box checked below proves it
    // was taken away.
    typeText(answerBox, u"76"_s);
    click(control<QPushButton>(*form, u"Command1"_s));
    QCOMPARE(verdictBox->text(), "верно");

    typeInto(answerBox, u"76 см"_s);
    QTest::keyClick(answerBox, Qt::Key_Tab);
    QCOMPARE(focusName(), u"Command1"_s);
    // The button is pressed from the keyboard, which leaves the focus on it when the warning
    // opens. The press has to return while the warning is still open: a handler that waited for
    // the dialog to close would hold the test here, as the closing key is sent further down.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

    // The dialog may become active only after more events are handled, so this waits. The pointer
    // is fetched again below once it is known to be there.
    QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
    auto *warning = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    QCOMPARE(verdictBox->text(), QString());
    QCOMPARE(warning->text(), "Ответ должен быть числом.");
    // The examples stay with the words before them, wherever the dialog breaks its lines.
    QCOMPARE(warning->informativeText(),
             u"Введите число цифрами, без единиц измерения, например\u00a012 или\u00a03,5."_s);
    QCOMPARE(warning->parentWidget(), form->window());
    // Checked before the first button is read from the list.
    QCOMPARE(warning->buttons().size(), 1);
    QCOMPARE(warning->buttons().first()->text(), "ОК");
    QTest::keyClick(warning, Qt::Key_Return);

    QTRY_VERIFY(!QApplication::activeModalWidget());
    // The focus goes to the answer to be mended, not back to the button that had it before the
    // warning.
    QTRY_COMPARE(focusName(), u"Text1"_s);
    QVERIFY(form->window()->isVisible());
    QCOMPARE(answerBox->text(), "76 см");

    // The student mends the answer and goes on.
    answerBox->selectAll();
    // The refused text is selected, so the typed digits replace it.
    QTest::keyClicks(answerBox, u"76"_s);
    click(control<QPushButton>(*form, u"Command1"_s));
    QCOMPARE(verdictBox->text(), "верно");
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
    const auto form = make<questions::Form3>();
    QVERIFY(showActive(form->window()));
    auto *pasteInto = control<QLineEdit>(*form, box);
    // 99,998 zeros and two digits make 100,000 characters, with the digits that matter at the very
    // end.
    const QString answer = QString(99'998, u'0') + u"76"_s;
    QApplication::clipboard()->setText(answer);
    pasteInto->setFocus();
    QTest::keyClick(pasteInto, Qt::Key_V, Qt::ControlModifier);
    // Comparing sizes keeps a failure message to two numbers instead of two texts of 100,000
    // characters.
    QCOMPARE(pasteInto->text().size(), answer.size());
    // Only the answer box is judged. In the verdict box the pasted text merely has to fit, and a
    // press would write over it.
    if (box == u"Text1") {
        click(control<QPushButton>(*form, u"Command1"_s));
        QCOMPARE(control<QLineEdit>(*form, u"Text2"_s)->text(), "верно");
    }
}

QUIZ_TEST_MAIN(TestQuestions)
#include "tst_questions.moc"
