// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
// The run as a whole: single shared instances, the order of the screens, the end of the run
// and the top-level error report.

#include "app/platform.h"
#include "app/quiz.h"
#include "app/quizapplication.h"
#include "questions/form1.h"
#include "questions/form2.h"
#include "questions/form3.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace testsupport;

namespace {

// Adds the name once per window that bears it, so the list's size is the number of instances.
// Hidden windows count too, which tells a hidden screen from one not yet built.
QStringList windowsNamed(const QString &name)
{
    QStringList found;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == name)
            found << name;
    return found;
}

// Takes in top-level windows of whatever name, message boxes included, so comparing the result
// with a one-name list also proves that nothing else is on view.
QStringList visibleScreens()
{
    QStringList names;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            names << window->objectName();
    return names;
}

void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

} // namespace

// Tests that need a run make their own Quiz as a local variable. The helpers above search the
// windows of the whole application, so a screen that outlived its test would be counted by the
// next one. Qt Test calls a _data slot before its test to fill the rows.
class TestQuiz : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ignoreOffscreenNoise(); }
    void identityAndIcon();
    void qtTextsAreRussian();
    void startShowsOnlyQuestion1();
    void movingOnHidesThenShowsTheNextScreen();
    void exitEndsTheRun();
    void closingAnyScreenEndsTheRun_data();
    void closingAnyScreenEndsTheRun();
    void failureIsReportedThenEndsTheRun_data();
    void failureIsReportedThenEndsTheRun();
    void readableUnderADarkDesktop_data();
    void readableUnderADarkDesktop();
};

void TestQuiz::identityAndIcon()
{
    QCOMPARE(QCoreApplication::applicationVersion(), "1.00");
    QCOMPARE(QGuiApplication::desktopFileName(), "org.example.geometryquiz");
    // Each size built in is the drawing the icon theme installs, pixel for pixel.
    if (platform::screenPlacement() == screens::Screen::Placement::WholeScreen)
        QSKIP("on the web the icon comes once the first screen is drawn, for the boxes over it "
              "(tests/web/test_web_runs.py)");
    const QIcon icon = QApplication::windowIcon();
    for (int size : {16, 32, 48}) {
        // QIcon::pixmap() may scale another size down to the one asked for, so the size itself
        // must be present before its pixels are compared.
        QVERIFY2(icon.availableSizes().contains(QSize(size, size)),
                 qPrintable(QString::number(size)));
        const QImage theme(u":/theme/%1.png"_s.arg(size));
        // Images of different formats compare as unequal, so both are brought to one. RGB32 has no
        // alpha, so transparency is not compared.
        QCOMPARE(icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_RGB32),
                 theme.convertToFormat(QImage::Format_RGB32));
    }
}

void TestQuiz::qtTextsAreRussian()
{
    QLineEdit box;
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    int checked = 0;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        const QString text = action->text();
        // One Cyrillic letter is enough, because a caption may carry its shortcut in Latin
        // letters. A caption without text fails, which is why separators are passed over first.
        const bool cyrillic = std::any_of(text.begin(), text.end(), [](QChar c) {
            return c.script() == QChar::Script_Cyrillic;
        });
        QVERIFY2(cyrillic, qPrintable(action->text()));
        ++checked;
    }
    // A menu with no captions would pass the loop without a single check.
    QVERIFY(checked >= 5);
}

void TestQuiz::startShowsOnlyQuestion1()
{
    Quiz quiz;
    quiz.start();
    // Keyboard focus belongs to the active window, so focusName() below depends on this wait.
    QVERIFY(QTest::qWaitForWindowActive(quiz.form1()->window()));
    QCOMPARE(visibleScreens(), QStringList{"Form1"});
    QVERIFY(windowsNamed("Form2").isEmpty());
    QVERIFY(windowsNamed("Form3").isEmpty());
    QCOMPARE(quiz.form1()->window()->windowTitle(), "вопрос 1");
    QCOMPARE(focusName(), u"Option1"_s);
}

void TestQuiz::movingOnHidesThenShowsTheNextScreen()
{
    Quiz quiz;
    quiz.start();
    // The checks after the move read the hidden screen through this reference, so the screen has
    // to outlive its hiding.
    questions::Form1 &form1 = *quiz.form1();
    QVERIFY(QTest::qWaitForWindowActive(form1.window()));
    click(control<QRadioButton>(form1, "Option3"));
    click(control<QPushButton>(form1, "Command1"));
    click(control<QPushButton>(form1, "Command3"));

    questions::Form2 &form2 = *quiz.form2();
    QVERIFY(QTest::qWaitForWindowActive(form2.window()));
    QCOMPARE(visibleScreens(), QStringList{"Form2"});
    QCOMPARE(form2.window()->windowTitle(), "вопрос2");
    QCOMPARE(focusName(), u"Check1"_s);
    // The hidden screen keeps its state.
    QVERIFY(control<QRadioButton>(form1, "Option3")->isChecked());
    QCOMPARE(control<QLineEdit>(form1, "Text1")->text(), "Ошибка");
    for (auto *box : form2.window()->findChildren<QCheckBox *>())
        QVERIFY(!box->isChecked());

    click(control<QCheckBox>(form2, "Check2"));
    click(control<QPushButton>(form2, "Command2"));
    questions::Form3 &form3 = *quiz.form3();
    QVERIFY(QTest::qWaitForWindowActive(form3.window()));
    QCOMPARE(visibleScreens(), QStringList{"Form3"});
    QCOMPARE(form3.window()->windowTitle(), "вопрос 3");
    QCOMPARE(focusName(), u"Text1"_s);
    QVERIFY(control<QCheckBox>(form2, "Check2")->isChecked());
    // Control names repeat between screens: question 1's Text1 holds «Ошибка» by now, so an empty
    // box here shows the two are separate.
    QVERIFY(control<QLineEdit>(form3, "Text1")->text().isEmpty());

    for (const char *name : {"Form1", "Form2", "Form3"})
        QCOMPARE(windowsNamed(name).size(), 1);
    QCOMPARE(quiz.form2(), &form2);
}

void TestQuiz::exitEndsTheRun()
{
    Quiz quiz;
    quiz.start();
    control<QPushButton>(*quiz.form1(), "Command3")->click();
    control<QPushButton>(*quiz.form2(), "Command2")->click();
    // The result is the exit code of the run: 0 for a normal end, failureExitCode in the failure
    // test.
    QCOMPARE(runUntilEnd([&] { click(control<QPushButton>(*quiz.form3(), "Command3")); }), 0);
}

void TestQuiz::closingAnyScreenEndsTheRun_data()
{
    addScreenRows();
}

void TestQuiz::closingAnyScreenEndsTheRun()
{
    QFETCH(int, screen);
    if (QGuiApplication::platformName() == u"wasm")
        QSKIP("on the web a screen fills the page with no frame to close, and a closed tab ends "
              "the run; exitEndsTheRun and e2e_web_student_runs end it with «выход»");
    Quiz quiz;
    quiz.start();
    QWidget *visible = quiz.form1()->window();
    // Row 3 passes here as well, because question 3 is reached through question 2. Row 1 skips
    // both steps and closes the first screen.
    if (screen >= 2) {
        control<QPushButton>(*quiz.form1(), "Command3")->click();
        visible = quiz.form2()->window();
    }
    if (screen == 3) {
        control<QPushButton>(*quiz.form2(), "Command2")->click();
        visible = quiz.form3()->window();
    }
    // In row 3 two hidden screens remain when the visible one closes, and they must not keep the
    // run going.
    QCOMPARE(runUntilEnd([visible] { visible->close(); }), 0);
}

void TestQuiz::failureIsReportedThenEndsTheRun_data()
{
    QTest::addColumn<bool>("closed");
    QTest::newRow("ok") << false;
    QTest::newRow("closed") << true;
}

// A screen that cannot be built is reported where that is found, without an exception, and
// the report ends the run as failed once the student has read it, by «ОК» or by closing it.
void TestQuiz::failureIsReportedThenEndsTheRun()
{
    QFETCH(bool, closed);
    // The question 1 picture gone, as from a damaged program file.
    Q_CLEANUP_RESOURCE(pictures);
    QString shown;
    Quiz quiz;
    const int exitCode = runUntilEnd([&] {
        quiz.start();
        // start() has to return while the report is still open. A box run by a blocking exec()
        // would not let it return until answered.
        auto *report = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(report);
        shown = report->text() + u'\n' + report->informativeText();
        if (closed)
            report->close();
        else
            report->buttons().first()->click();
    });
    // Resources are registered for the whole process. This precedes the comparisons because a
    // failed one returns at once, leaving later tests without the picture.
    Q_INIT_RESOURCE(pictures);
    QCOMPARE(exitCode, QuizApplication::failureExitCode);
    QCOMPARE(shown, u"Не удалось загрузить рисунок в окне «вопрос 1».\nПрограмма будет закрыта."_s);
    QVERIFY(visibleScreens().isEmpty());
}

namespace {

// A desktop's dark scheme, as Qt receives it from the platform theme.
QPalette darkDesktopPalette()
{
    QPalette dark(QColor(49, 54, 59), QColor(35, 38, 41));
    for (auto role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::BrightText})
        dark.setColor(role, QColor(252, 252, 252));
    dark.setColor(QPalette::Base, QColor(27, 30, 32));
    return dark;
}

// Where the text of \a control is drawn: beside the indicator of a check box or an option
// button, inside the frame of a button or a text box, the whole of a label.
QRect textArea(QWidget *control)
{
    // A push button is a QAbstractButton too, so it is ruled out here and reaches the framed case
    // at the end.
    if (auto *button = qobject_cast<QAbstractButton *>(control);
        button && !qobject_cast<QPushButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const auto element = qobject_cast<QRadioButton *>(control) ? QStyle::SE_RadioButtonIndicator
                                                                   : QStyle::SE_CheckBoxIndicator;
        const QRect indicator = control->style()->subElementRect(element, &option, control);
        // QRect::right() is the last column inside the rectangle: an indicator over columns 0 to
        // 12 gives 12, so the text area starts at 14, one column clear of it.
        return control->rect().adjusted(indicator.right() + 2, 0, 0, 0);
    }
    if (qobject_cast<QLabel *>(control))
        return control->rect();
    // A control of 100 x 30 leaves 90 x 20 at (5, 5). Frame pixels would add contrast that is not
    // the text's.
    return control->rect().adjusted(5, 5, -5, -5);
}

} // namespace

void TestQuiz::readableUnderADarkDesktop_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("control");
    for (int screen : {1, 2, 3}) {
        const auto built = makeScreen(screen);
        for (QWidget *control :
             built->clientArea()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (control->objectName() != u"Image1")
                QTest::addRow("Form%d.%s", screen, qPrintable(control->objectName()))
                        << screen << control->objectName();
    }
}

// The screens are a fixed light design: a dark desktop scheme must leave every caption, button
// and text box readable (WCAG's 4.5 : 1 for text), and the controls in the design's colours.
void TestQuiz::readableUnderADarkDesktop()
{
    QFETCH(int, screen);
    QFETCH(QString, control);
    // The dark palette goes in first, so the test shows that useDesignPalette() overrides a scheme
    // already in force.
    QApplication::setPalette(darkDesktopPalette());
    QuizApplication::useDesignPalette();
    const auto built = makeScreen(screen);
    QWidget *widget = built->window()->findChild<QWidget *>(control);
    // A text box starts empty and would give no text to measure.
    if (auto *box = qobject_cast<QLineEdit *>(widget))
        box->setText(u"не верное"_s);
    QVERIFY(showExposed(built->window()));
    const QImage image = widget->grab().toImage();
    const qreal scale = image.devicePixelRatio();
    const QRect area = textArea(widget);
    // The area is in logical pixels, the image in device pixels: at scale 2, 90 x 20 at (5, 5)
    // becomes 180 x 40 at (10, 10).
    const QImage text = image.copy(QRectF(area.topLeft() * scale, area.size() * scale).toRect());
    const double ratio = textContrast(text);
    QVERIFY2(ratio >= 4.5, qPrintable(u"contrast %1 : 1"_s.arg(ratio, 0, 'f', 2)));
    if (qobject_cast<QPushButton *>(widget) || qobject_cast<QLineEdit *>(widget)) {
        // Contrast alone would accept light text on a dark face, so the face is sampled too, in
        // the middle column 3 logical pixels from the top. The dark scheme's button colour (49,
        // 54, 59) has lightness (59 + 49) / 2 = 54 and fails the limit of 200.
        const QColor face = image.pixelColor(image.width() / 2, int(3 * scale));
        QVERIFY2(face.lightness() > 200, qPrintable(face.name()));
    }
}

QUIZ_TEST_MAIN(TestQuiz)

#include "tst_quiz.moc"
