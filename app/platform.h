// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#pragma once

#include "screens/screen.h"

#include <QIcon>

// What differs between the systems the quiz runs on.
namespace platform {

// Before the application object exists.
void prepare();

// Where the question screens stand.
screens::Screen::Placement screenPlacement();

// Gives every window the icon \a makeIcon makes: at once where a window must have its icon
// before it is shown (the desktop); on the web, where no screen shows it and each window's
// title bar encodes it afresh, once the first screen is on the page, for the boxes after it.
void setWindowIcon(QIcon (*makeIcon)());

// Ends the run with \a exitCode. On the web, where a page cannot close itself, the screens go
// away and the page says that the test is over.
void endRun(int exitCode);

} // namespace platform
