// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#pragma once

#include <QColor>
#include <QWidget>

namespace screens {

// A question screen's top-level window. It paints its own background rather than setting the
// palette, so that push buttons and text boxes keep the system's colours instead of inheriting it.
class ScreenWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ScreenWindow(QColor background);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_background;
};

} // namespace screens
