// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "platform.h"
#include "quiz.h"
#include "quizapplication.h"
#include "screens/fonts.h"

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler qtHandler = nullptr;

// Where there is no display to show windows on, Qt ends the process with an abort and tells the
// user to reinstall the program. The student's teacher reads what is wrong instead, and the
// run ends with an exit code rather than a crash.
void reportNoDisplay(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        qtHandler(type, context, message);
        return;
    }
    std::fputs("geometry-quiz: программе нужен графический сеанс: не удалось открыть окно "
               "(нет доступного экрана, DISPLAY или WAYLAND_DISPLAY).\n",
               stderr);
    std::fflush(stderr);
    std::_Exit(QuizApplication::noDisplayExitCode);
}

} // namespace

int main(int argc, char *argv[])
{
    // The screens are a fixed colour design: the desktop's palette and fonts must not reach
    // them (light text of a dark scheme on the light green would be unreadable).
    QApplication::setDesktopSettingsAware(false);
    platform::prepare();
    screens::prepareFonts();

    qtHandler = qInstallMessageHandler(reportNoDisplay);
    QuizApplication application(argc, argv);
    qInstallMessageHandler(qtHandler);

    Quiz quiz;
    quiz.start();
    return QuizApplication::exec();
}
