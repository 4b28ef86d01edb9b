// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#pragma once

// What differs between the systems the quiz runs on.
namespace platform {

// Before the application object exists.
void prepare();

} // namespace platform
