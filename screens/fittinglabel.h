// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#pragma once

#include <QLabel>

namespace screens {

// A word-wrapped label that keeps every line of its caption whole inside its rectangle. Where
// the lines fit at the font's own spacing it paints as any QLabel; where they would not, the
// first line starts at the top of its ink and the lines close up just enough, so that no
// descender or comma is cut off at the bottom edge.
class FittingLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace screens
