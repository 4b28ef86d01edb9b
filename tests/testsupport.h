// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#pragma once

#include "app/quizapplication.h"
#include "app/startup.h"
#include "screens/screen.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QTest>

#include <functional>
#include <memory>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace testsupport {

// A fresh instance of a question screen, built and hidden.
template<typename Form>
std::unique_ptr<Form> make()
{
    screens::Creation<Form> created = screens::create<Form>();
    if (!created.screen)
        qFatal("%s", qPrintable(created.failure));
    return std::move(created.screen);
}

// The same for the question screen \a number (1 to 3).
std::unique_ptr<screens::Screen> makeScreen(int number);

// The control named \a name on \a screen, as a test finds it: by its objectName.
template<typename Control = QWidget>
Control *control(const screens::Screen &screen, const QString &name)
{
    auto *found = screen.clientArea()->findChild<Control *>(name, Qt::FindDirectChildrenOnly);
    if (!found)
        qFatal("no control %s of that class on %s", qPrintable(name),
               qPrintable(screen.window()->objectName()));
    return found;
}

// Does what a student does to end the run (\a end), then lets the run end; its exit code, or
// 99 when it did not end within ten seconds. The event loop of a desktop run is left when
// the run ends; the web's never returns, so there the end is seen by the page's own hook.
int runUntilEnd(const std::function<void()> &end);

// A column "screen" and a row for each question screen, tagged Form1 to Form3.
void addScreenRows();

// A whole number from the environment, for longer or other runs by hand; \a fallback if unset.
int setting(const char *name, int fallback);

// How many separate lines of text a picture shows in \a region: runs of rows with any pixel
// that stands out from \a background.
int inkedLineCount(const QImage &image, QRect region, QColor background);

// The contrast of a control's text as a student sees it: its commonest colour taken as the
// background, the pixel that stands out most from it as the text (WCAG's ratio, 1 to 21).
double textContrast(const QImage &image);

// Whether \a image holds a pixel of exactly \a color in \a region.
bool containsColor(const QImage &image, QRect region, QColor color);

// Shows \a window and waits until it is exposed, so that it is laid out and sized. A web page
// draws only between the browser's tasks, never inside a test's wait: there a window shown is
// all there is to wait for.
bool showExposed(QWidget *window);

// Shows \a window and waits until it is active, so that focus and keys behave as for a student.
bool showActive(QWidget *window);

// Types \a text key by key, Cyrillic included (QTest::keyClicks takes ASCII only).
void typeText(QWidget *widget, const QString &text);

// Drops the offscreen platform's notes on window features it lacks, which every message box
// would otherwise add to the test log.
void ignoreOffscreenNoise();

// The objectName of the focused widget, or "(none)".
QString focusName();

} // namespace testsupport

// The main() of a unit test: the tests see the application as a student's run does.
#define QUIZ_TEST_MAIN(TestObject) \
    int main(int argc, char *argv[]) \
    { \
        return runWithApplication(argc, argv, [&] { \
            TestObject test; \
            QTEST_SET_MAIN_SOURCE_PATH \
            return QTest::qExec(&test, argc, argv); \
        }); \
    }
