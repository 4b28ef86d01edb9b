// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#pragma once

#include <QCheckBox>

namespace screens {

// A check box whose caption continues on further lines, broken between words. It stays a real
// QCheckBox (same keys, states and accessible name); only the painting of the caption differs.
class WrappingCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

    // Where the caption is drawn: right of the indicator, the whole height of the control.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
};

} // namespace screens
