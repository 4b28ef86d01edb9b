// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "platform.h"

#include <QByteArray>
#include <QFileInfo>

namespace platform {

namespace {

// Where no session bus runs, libdbus would start one of its own ("autolaunch") for Qt's
// accessibility bridge, and that bus outlives the quiz. Pointing the address at the place a
// user's bus would have (the D-Bus default, $XDG_RUNTIME_DIR/bus) makes the connection fail
// quietly instead; screen readers could not be reached without the desktop's bus anyway.
void startNoSessionBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray userBus = (runtime.isEmpty() ? QByteArray("/nonexistent") : runtime) + "/bus";
    if (!runtime.isEmpty() && QFileInfo(QString::fromLocal8Bit(userBus)).exists())
        return; // libdbus finds it there by itself
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + userBus);
}

} // namespace

void prepare()
{
    startNoSessionBus();
}

} // namespace platform
