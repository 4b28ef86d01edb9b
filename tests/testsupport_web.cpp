// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "testsupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWidget>

#include <emscripten.h>

namespace testsupport {

// The program ends a run on the web by calling the page's window.quizEnded(exitCode).
int runUntilEnd(const std::function<void()> &end)
{
    emscripten_run_script("window.quizExitCode = -1;"
                          "window.quizEnded = code => { window.quizExitCode = code; };");
    end();
    const QDeadlineTimer deadline(10'000);
    while (emscripten_run_script_int("window.quizExitCode") < 0 && !deadline.hasExpired())
        QCoreApplication::processEvents();
    const int code = emscripten_run_script_int("window.quizExitCode");
    return code < 0 ? 99 : code;
}

bool showExposed(QWidget *window)
{
    window->show();
    QCoreApplication::processEvents();
    return window->isVisible();
}

} // namespace testsupport
