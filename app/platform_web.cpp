// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "platform.h"

#include <QApplication>
#include <QWidget>

#include <emscripten/val.h>

namespace platform {

void prepare() { }

screens::Screen::Placement screenPlacement()
{
    return screens::Screen::Placement::WholeScreen;
}

void endRun(int exitCode)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    // The page's own words for the end of the test (index.html).
    const emscripten::val pageEnd = emscripten::val::global("quizEnded");
    if (pageEnd.typeOf().as<std::string>() == "function")
        pageEnd(exitCode);
    QCoreApplication::exit(exitCode);
}

} // namespace platform
