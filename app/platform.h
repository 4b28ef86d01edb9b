// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#pragma once

// What differs between the systems the quiz runs on.
namespace platform {

// Before Qt starts.
void prepare();

// The program's own faces could not be loaded: the system's fonts take over.
void useSystemFonts();

} // namespace platform
