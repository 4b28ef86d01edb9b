// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#pragma once

#include <QApplication>

// The application object: the design palette, the program's identity and icon, Qt's own texts
// in Russian, and the top-level error report.
class QuizApplication : public QApplication
{
    Q_OBJECT
public:
    QuizApplication(int &argc, char **argv);

    // The light palette the screens were designed with, whatever the desktop's scheme.
    static void useDesignPalette();

    // Tells the student what failed (\a what, a sentence), then ends the run with
    // failureExitCode once the message is dismissed. Returns at once.
    static void reportFailure(const QString &what);

    static constexpr int failureExitCode = 1;
    // Started where no window can be shown.
    static constexpr int noDisplayExitCode = 2;
};
