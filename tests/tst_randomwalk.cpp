// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
// A seeded random walk of student events through the whole run, with the invariants of the
// run checked after every event: many short runs, each from a fresh quiz, so that every screen
// is walked on, not the last one alone. QUIZ_WALK_EVENTS, QUIZ_WALK_RUNS and QUIZ_WALK_SEED
// change its length, its number of runs and its seed.

#include "app/quiz.h"
#include "questions/form1.h"
#include "screens/screenwindow.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <map>
#include <random>

using namespace Qt::StringLiterals;

using namespace testsupport;

namespace {

const QStringList screenNames{u"Form1"_s, u"Form2"_s, u"Form3"_s};

// Returns hidden screens as well as the visible one, and leaves out other top-level windows such
// as message boxes; callers test visibility themselves.
QList<QWidget *> screenWindows()
{
    QList<QWidget *> windows;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (screenNames.contains(window->objectName()))
            windows << window;
    return windows;
}

// The buttons that leave their screen, known by screen and control name: «следующий вопрос» of
// questions 1 and 2 moves on, «выход» of question 3 ends the run.
enum class Leaves { Stays, MovesOn, EndsTheRun };

Leaves whatItLeaves(const QWidget *control)
{
    // The screen's name is part of the key because control names repeat: Command3 moves on in
    // question 1 and ends the run in question 3.
    const QString where = control->window()->objectName() + u'.' + control->objectName();
    if (where == u"Form3.Command3")
        return Leaves::EndsTheRun;
    if (where == u"Form1.Command3" || where == u"Form2.Command2")
        return Leaves::MovesOn;
    return Leaves::Stays;
}

} // namespace

// One generator and one tally pass by reference from run to run, so the runs differ from one
// another while the same seed starts the same sequence of numbers.
class TestRandomWalk : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ignoreOffscreenNoise(); }
    void invariantsHoldAfterEveryEvent();

private:
    void walkOneRun(std::mt19937 &random, int events, std::map<QString, int> &seen);
};

void TestRandomWalk::invariantsHoldAfterEveryEvent()
{
    const int events = setting("QUIZ_WALK_EVENTS", 10'000);
    // At least 1, since the events are divided by it: 10000 events in 25 runs make 400 each, and a
    // remainder is dropped.
    const int runs = qMax(1, setting("QUIZ_WALK_RUNS", 25));
    std::mt19937 random(unsigned(setting("QUIZ_WALK_SEED", 2024)));
    std::map<QString, int> seen;
    // A failed check inside walkOneRun() returns from that method alone, so the loop has to ask
    // whether to go on.
    for (int run = 0; run < runs && !QTest::currentTestFailed(); ++run)
        walkOneRun(random, events / runs, seen);
    qInfo("%d events in %d runs: %d on Form1, %d on Form2, %d on Form3; %d moves, %d warnings",
          events, runs, seen[u"Form1"_s], seen[u"Form2"_s], seen[u"Form3"_s], seen[u"move"_s],
          seen[u"warning"_s]);
}

void TestRandomWalk::walkOneRun(std::mt19937 &random, int events, std::map<QString, int> &seen)
{
    // Draws from the walk's own generator, so an extra call shifts what follows for the same seed.
    auto chance = [&](int outOf) { return random() % unsigned(outOf) == 0; };
    // One press of "следующий вопрос" in so many is let through: a run then spends about as
    // many events on each screen.
    constexpr int moveOdds = 6;

    Quiz quiz;
    quiz.start();
    QVERIFY(QTest::qWaitForWindowActive(quiz.form1()->window()));

    // What each box may hold besides text the student typed into it.
    const std::map<QString, QStringList> ownTexts{
            {u"Form1.Text1"_s, {u"Верно"_s, u"Ошибка"_s}},
            {u"Form1.Text2"_s, {u"208"_s}},
            {u"Form2.Text1"_s, {u"верно"_s, u"не верно"_s}},
            {u"Form3.Text2"_s, {u"верно"_s, u"не верное"_s}},
    };
    // True while a box may hold text typed by the student; a box not yet met reads as false. The
    // map lasts for one run because its keys point into that run's screens.
    std::map<QLineEdit *, bool> typedInto;
    const QString keys = u"0123456789,.-+e абвсм76"_s;

    for (int event = 0; event < events; ++event) {
        // An open warning blocks the screen behind it, so it is answered first. This uses up one
        // event and goes past the invariants below.
        if (auto *modal = QApplication::activeModalWidget()) {
            ++seen[u"warning"_s];
            QTest::keyClick(modal, Qt::Key_Return);
            QTRY_VERIFY(!QApplication::activeModalWidget());
            continue;
        }
        QWidget *window = nullptr;
        for (QWidget *candidate : screenWindows())
            if (candidate->isVisible())
                window = candidate;
        QVERIFY(window);
        ++seen[window->objectName()];
        QWidget *focus = QApplication::focusWidget();
        auto *focusedBox = qobject_cast<QLineEdit *>(focus);

        // Values 5 and 6 both reach default, so typing gets two events in seven and the other
        // cases one.
        switch (random() % 7) {
        case 0: { // a click on any control but "выход"
            const QList<QWidget *> controls
                    = window->findChild<screens::ClientArea *>()->findChildren<QWidget *>(
                            Qt::FindDirectChildrenOnly);
            QWidget *target = controls[qsizetype(random() % controls.size())];
            const Leaves leaves = whatItLeaves(target);
            const bool next = leaves == Leaves::MovesOn;
            // chance() is drawn only for a button that moves on. The break leaves the switch, so
            // the invariants are still checked.
            if (leaves == Leaves::EndsTheRun || (next && !chance(moveOdds)))
                break;
            QTest::mouseClick(target, Qt::LeftButton, {},
                              QPoint(target->width() / 2, target->height() / 2));
            if (next) {
                ++seen[u"move"_s];
                // The next event reads the visible screen and the focus, so it must wait until the
                // new screen is active.
                QTRY_VERIFY(QApplication::activeWindow() && QApplication::activeWindow() != window);
            }
            break;
        }
        case 1:
            if (focus)
                QTest::keyClick(focus, Qt::Key_Tab);
            break;
        case 2:
            if (focus)
                QTest::keyClick(focus, Qt::Key_Backtab);
            break;
        case 3: {
            // Space presses a focused button, so it needs the same limits as a click; in a text
            // box it types a blank, which counts as typing.
            const Leaves leaves = focus ? whatItLeaves(focus) : Leaves::Stays;
            const bool next = leaves == Leaves::MovesOn;
            if (focus && leaves != Leaves::EndsTheRun && !(next && !chance(moveOdds))) {
                QTest::keyClick(focus, Qt::Key_Space);
                if (focusedBox)
                    typedInto[focusedBox] = true;
                if (next) {
                    ++seen[u"move"_s];
                    QTRY_VERIFY(QApplication::activeWindow()
                                && QApplication::activeWindow() != window);
                }
            }
            break;
        }
        case 4:
            if (focus) {
                const Qt::Key arrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
                QTest::keyClick(focus, arrows[random() % 4]);
            }
            break;
        default:
            if (focusedBox) {
                typeText(focusedBox, QString(keys[qsizetype(random() % keys.size())]));
                if (chance(8))
                    QTest::keyClick(focusedBox, Qt::Key_Backspace);
                typedInto[focusedBox] = true;
            }
            break;
        }

        // The invariants of the run.
        QStringList visible;
        for (QWidget *candidate : screenWindows())
            if (candidate->isVisible())
                visible << candidate->objectName();
        // No visible screen, or more than one, is accepted only while a message box is open.
        QVERIFY2(visible.size() == 1 || QApplication::activeModalWidget(),
                 qPrintable(visible.join(u',') + u" after event "_s + QString::number(event)));
        for (const QString &name : screenNames) {
            int instances = 0;
            for (QWidget *candidate : screenWindows())
                instances += candidate->objectName() == name;
            // Zero is allowed, since a later screen is not built until the run gets there.
            QVERIFY2(instances <= 1, qPrintable(name));
        }
        // Hidden screens are checked too, so an event that disturbs a screen already left is
        // noticed.
        for (QWidget *screen : screenWindows()) {
            for (auto *box : screen->findChildren<QCheckBox *>())
                QVERIFY2(box->checkState() != Qt::PartiallyChecked, qPrintable(box->objectName()));
            int chosen = 0;
            for (auto *option : screen->findChildren<QRadioButton *>())
                chosen += option->isChecked();
            QVERIFY(chosen <= 1);
            for (auto *box : screen->findChildren<QLineEdit *>()) {
                // Form3.Text1 has no entry in the table: it takes the student's answer, so its
                // content is not limited.
                const auto own = ownTexts.find(screen->objectName() + u'.' + box->objectName());
                if (own == ownTexts.end())
                    continue;
                // Once the program has written its own text, earlier typing no longer excuses a
                // strange one. Typing 5 sets the flag; «Верно» from the button clears it; another
                // 5 at its end gives «Верно5» and sets it again before this check.
                if (own->second.contains(box->text()))
                    typedInto[box] = false;
                QVERIFY2(box->text().isEmpty() || own->second.contains(box->text())
                                 || typedInto[box],
                         qPrintable(own->first + u" holds "_s + box->text()));
            }
        }
    }
}

QUIZ_TEST_MAIN(TestRandomWalk)
#include "tst_randomwalk.moc"
