// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "platform.h"

namespace platform {

// Windows needs nothing set before the application object: no bus to keep from starting.
void prepare() { }

} // namespace platform
