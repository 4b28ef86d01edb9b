// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "testsupport.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace testsupport {

// Runs the callback from inside a live event loop, with a ten-second guard that exits with 99, and
// shows a window until the platform reports it exposed.
int runUntilEnd(const std::function<void()> &end)
{
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(10'000);
    // Queued rather than called, because an exit requested before exec() has started would be
    // lost.
    QTimer::singleShot(0, &guard, end);
    return QCoreApplication::exec();
}

bool showExposed(QWidget *window)
{
    window->show();
    return QTest::qWaitForWindowExposed(window);
}

} // namespace testsupport
