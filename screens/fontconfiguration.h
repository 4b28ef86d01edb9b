// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
// The part of the fonts that differs between systems: fontconfig's configuration on Unix.
#pragma once

namespace screens {

// The program's own configuration, before Qt starts (unless the user chose one).
void useOwnFontConfiguration();

// Back to the system's configuration, with every installed font listed again.
void useSystemFontConfiguration();

} // namespace screens
