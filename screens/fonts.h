#pragma once

#include "description.h"

#include <QFont>
#include <QStringList>

namespace screens {

// The faces asked for, in order: the named face where the system has it, then a metric-compatible
// face with Cyrillic that Linux systems have (Liberation, from fonts-liberation2).
QStringList familiesFor(Face face);

QFont fontFor(const FontSpec &spec);

} // namespace screens
