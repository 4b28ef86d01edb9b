// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "screenwindow.h"

#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>

namespace screens {

QAccessibleInterface *accessibleScreenWindow(const QString &className, QObject *object)
{
    if (className == QLatin1StringView(ScreenWindow::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

ScreenWindow::ScreenWindow(QColor background) : m_background(background)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScreenWindow::paintEvent(QPaintEvent *event)
{
    QPainter(this).fillRect(event->rect(), m_background);
}

} // namespace screens
