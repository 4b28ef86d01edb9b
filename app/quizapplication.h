// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#pragma once

#include <QApplication>

#include <exception>

// The application object. A failure that escapes any event handler ends here: the student is
// told what failed, and the run ends with a non-zero exit code.
class QuizApplication : public QApplication
{
    Q_OBJECT
public:
    QuizApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // The light palette the screens were designed with, whatever the desktop's scheme.
    static void useDesignPalette();

    // Shows the failure to the student, then ends the run.
    static void reportFailure(std::exception_ptr failure);

    static constexpr int failureExitCode = 1;

private:
    static int &prepared(int &argc);
};
