// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#pragma once

#include "screens/screen.h"

// What differs between the systems the quiz runs on.
namespace platform {

// Before the application object exists.
void prepare();

// Where the question screens stand.
screens::Screen::Placement screenPlacement();

// Ends the run with \a exitCode. On the web, where a page cannot close itself, the screens go
// away and the page says that the test is over.
void endRun(int exitCode);

} // namespace platform
