#pragma once

#include "description.h"

#include <QFont>
#include <QStringList>

namespace screens {

// The faces asked for, in order: a face with Cyrillic that every supported system has
// (Liberation, from fonts-liberation2; the serif is metric-compatible with Times New Roman), so
// that captions wrap the same everywhere, then the face the screens were designed with. Naming a
// face that exists first also spares fontconfig a search for a missing one at start-up.
QStringList familiesFor(Face face);

QFont fontFor(const FontSpec &wanted);

} // namespace screens
