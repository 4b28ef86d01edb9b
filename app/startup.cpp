// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "startup.h"

#include "platform.h"
#include "quizapplication.h"
#include "screens/fonts.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// What Qt says while the application object is made: held back until it is made, since where
// there is no display, Qt's English lines would come before the program's own sentence.
struct HeldMessage
{
    QtMsgType type;
    const char *file;
    int line;
    const char *function;
    const char *category;
    QString text;
};

QtMessageHandler qtHandler = nullptr;
std::vector<HeldMessage> held;

// Where there is no display to show windows on, Qt ends the process with an abort and tells the
// user to reinstall the program. The student's teacher reads what is wrong instead, and the
// run ends with an exit code rather than a crash.
void holdOrReportNoDisplay(QtMsgType type, const QMessageLogContext &context,
                           const QString &message)
{
    if (type != QtFatalMsg) {
        held.push_back({type, context.file, context.line, context.function, context.category,
                        message});
        return;
    }
    std::fputs("geometry-quiz: не удалось открыть окно — нужен графический сеанс (не заданы "
               "DISPLAY и WAYLAND_DISPLAY или экран недоступен).\n",
               stderr);
    std::fflush(stderr);
    std::_Exit(QuizApplication::noDisplayExitCode);
}

void passHeldMessagesOn()
{
    qInstallMessageHandler(qtHandler);
    for (const HeldMessage &message : held)
        qtHandler(message.type,
                  QMessageLogContext(message.file, message.line, message.function,
                                     message.category),
                  message.text);
    held.clear();
}

} // namespace

int runWithApplication(int &argc, char **argv, const std::function<int()> &run)
{
    // The screens are a fixed colour design: the desktop's palette and fonts must not reach
    // them (light text of a dark scheme on the light green would be unreadable).
    QApplication::setDesktopSettingsAware(false);
    platform::prepare();
    screens::prepareFonts();

    qtHandler = qInstallMessageHandler(holdOrReportNoDisplay);
    QuizApplication application(argc, argv);
    passHeldMessagesOn();
    return run();
}
