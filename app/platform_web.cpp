// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "platform.h"

#include <QApplication>
#include <QWidget>

#include <emscripten/html5.h>
#include <emscripten/val.h>

namespace platform {

void prepare() { }

screens::Screen::Placement screenPlacement()
{
    return screens::Screen::Placement::WholeScreen;
}

void setWindowIcon(QIcon (*makeIcon)())
{
    // Two animation frames on: Qt draws the first screen in the first, so by the second it is
    // on the page. The icon is then made in Qt's own event loop.
    static QIcon (*pending)() = nullptr;
    pending = makeIcon;
    emscripten_request_animation_frame(
            [](double, void *) -> EM_BOOL {
                emscripten_request_animation_frame(
                        [](double, void *) -> EM_BOOL {
                            if (qApp)
                                QMetaObject::invokeMethod(
                                        qApp, [] { QApplication::setWindowIcon(pending()); },
                                        Qt::QueuedConnection);
                            return EM_FALSE;
                        },
                        nullptr);
                return EM_FALSE;
            },
            nullptr);
}

void endRun(int exitCode)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    // The page's own words for the end of the test (page.js).
    const emscripten::val pageEnd = emscripten::val::global("quizEnded");
    if (pageEnd.typeOf().as<std::string>() == "function")
        pageEnd(exitCode);
    QCoreApplication::exit(exitCode);
}

} // namespace platform
