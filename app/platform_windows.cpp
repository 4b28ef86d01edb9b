// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "platform.h"

namespace platform {

void prepare() { }

} // namespace platform
