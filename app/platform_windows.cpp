// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "platform.h"

#include <QApplication>

namespace platform {

void prepare() { }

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
