// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
// Where Qt finds fonts without fontconfig, there is no configuration to choose.
#include "fontconfiguration.h"

namespace screens {

void useOwnFontConfiguration() { }

void useSystemFontConfiguration() { }

} // namespace screens
