// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#pragma once

#include <functional>

// The start of the program, and of its tests and benchmarks, so that they see the application
// as a student's run does: the desktop's palette and fonts left out, the platform's and the
// fonts' preparations made, then the application object. Where no window can be shown, the
// program's own Russian sentence is all that is said, and the process ends with
// QuizApplication::noDisplayExitCode. Returns what \a run returns.
int runWithApplication(int &argc, char **argv, const std::function<int()> &run);
