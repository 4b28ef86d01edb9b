// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#pragma once

#include "description.h"

#include <QFont>

namespace screens {

// The faces the screens are drawn with, carried by the program: Liberation Serif (metric-
// compatible with Times New Roman, which the screens were designed with) and Liberation Sans.
// Registers them with Qt, once however often it is called; false if any of them cannot be loaded.
bool registerOwnFaces();

// The font of a record: one family, so that no fallback list is sorted for a face never used.
QFont fontFor(const FontSpec &wanted);

} // namespace screens
