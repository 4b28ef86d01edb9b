// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
// What Linux and Windows share: each screen in a window of its own, which closes with the run.
#include "platform.h"

#include <QApplication>

namespace platform {

void setWindowIcon(QIcon (*makeIcon)())
{
    QApplication::setWindowIcon(makeIcon());
}

void endRun(int exitCode)
{
    QCoreApplication::exit(exitCode);
}

screens::Screen::Placement screenPlacement()
{
    return screens::Screen::Placement::OwnWindow;
}

} // namespace platform
