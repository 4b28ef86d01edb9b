// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#pragma once

#include <QColor>
#include <QWidget>

QT_BEGIN_NAMESPACE
class QAccessibleInterface;
QT_END_NAMESPACE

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

// For QAccessible::installFactory: a plain QWidget reads as a "filler" to screen readers; a
// screen is a window with a title.
QAccessibleInterface *accessibleScreenWindow(const QString &className, QObject *object);

} // namespace screens
