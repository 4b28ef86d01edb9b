// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "startup.h"

#include "platform.h"
#include "quizapplication.h"
#include "screens/fonts.h"

#include <algorithm>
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

bool heldMessageSays(const char *words)
{
    return std::any_of(held.cbegin(), held.cend(), [words](const HeldMessage &message) {
        return message.text.contains(QLatin1StringView(words));
    });
}

void replayHeldMessages()
{
    for (const HeldMessage &message : held)
        qtHandler(
                message.type,
                QMessageLogContext(message.file, message.line, message.function, message.category),
                message.text);
    held.clear();
}

// Where no window can be shown, Qt ends the process with an abort and tells the user to
// reinstall the program. The teacher reads what is wrong instead, and the run ends with an exit
// code rather than a crash. Where a display is named, or a plugin or library is missing, Qt's
// own words follow the program's, since they name what to mend.
void holdOrReportNoDisplay(QtMsgType type, const QMessageLogContext &context,
                           const QString &message)
{
    if (type != QtFatalMsg) {
        held.push_back(
                {type, context.file, context.line, context.function, context.category, message});
        return;
    }
    const QByteArray display = qgetenv("DISPLAY");
    const bool noSession = display.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
            && !heldMessageSays("Could not find the Qt platform plugin");
    if (noSession) {
        std::fputs("geometry-quiz: не удалось открыть окно — нужен графический сеанс (не заданы "
                   "DISPLAY и WAYLAND_DISPLAY или экран недоступен).\n",
                   stderr);
    } else {
        if (!display.isEmpty() && heldMessageSays("could not connect to display"))
            std::fprintf(stderr,
                         "geometry-quiz: не удалось открыть окно: экран «%s» недоступен (он не "
                         "запущен или не пускает программу). Сообщение Qt:\n",
                         display.constData());
        else
            std::fputs("geometry-quiz: не удалось открыть окно: Qt не смог загрузить модуль "
                       "платформы или нужную ему библиотеку. Сообщение Qt:\n",
                       stderr);
        replayHeldMessages();
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    std::fflush(stderr);
    std::_Exit(QuizApplication::noDisplayExitCode);
}

void passHeldMessagesOn()
{
    qInstallMessageHandler(qtHandler);
    replayHeldMessages();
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
