// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "quiz.h"
#include "quizapplication.h"
#include "startup.h"

int main(int argc, char *argv[])
{
    return runWithApplication(argc, argv, [] {
        Quiz quiz;
        quiz.start();
        return QuizApplication::exec();
    });
}
