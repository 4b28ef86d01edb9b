// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
// The faces the screens are drawn with, carried by the program: Geometry Quiz Serif and Sans,
// Liberation Serif (metric-compatible with Times New Roman, which the screens were designed
// with) and Liberation Sans (for MS Sans Serif) cut to what the quiz shows and a student types.
// Where they cannot be used, the system's fonts take over, with Liberation's faces where it has
// them.
#pragma once

#include "description.h"

#include <QByteArray>
#include <QFont>

namespace screens {

// Before the application object exists: where the program carries its faces and the user has
// chosen no font configuration, a configuration of the program's own that lists no installed
// font (fontconfig), so that Qt does not read and sort every installed font. Called again, it
// goes back to the program's own faces.
void prepareFonts();

// Fixed captions are wholly covered by their face (a test checks it), so they need no search
// for fallback faces; what the student types into a text box may need one.
enum class TextUse { Caption, Typed };

// The font of a record: one family, so that no fallback list is sorted for a face never used.
// The program's own face for it is registered with Qt the first time it is asked for.
QFont fontFor(const FontSpec &wanted, TextUse use = TextUse::Caption);

// Registers the face \a face of the program's own. A face that does not register, or that the
// program lacks, hands the whole program over to the system's fonts with one warning naming it,
// so that no caption is left in empty boxes. Whether it registered.
bool registerFace(const QString &face, const QByteArray &data);

// False once the system's fonts have taken over.
bool usingOwnFaces();

} // namespace screens
