// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "quiz.h"
#include "quizapplication.h"

int main(int argc, char *argv[])
{
    QuizApplication application(argc, argv);
    Quiz quiz;
    try {
        quiz.start();
    } catch (...) {
        QuizApplication::reportFailure(std::current_exception());
        return QuizApplication::failureExitCode;
    }
    return QuizApplication::exec();
}
