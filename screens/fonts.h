// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#pragma once

#include "description.h"

#include <QFont>

namespace screens {

// The faces the screens are drawn with, carried by the program: Liberation Serif (metric-
// compatible with Times New Roman, which the screens were designed with) and Liberation Sans.
// Whether all of them are there to be used.
bool haveOwnFaces();

// The font of a record: one family, so that no fallback list is sorted for a face never used.
// The program's own face for it is registered with Qt the first time it is asked for.
QFont fontFor(const FontSpec &wanted);

} // namespace screens
