#include "screenwindow.h"

#include <QPainter>
#include <QPaintEvent>

namespace screens {

ScreenWindow::ScreenWindow(QColor background) : m_background(background)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScreenWindow::paintEvent(QPaintEvent *event)
{
    QPainter(this).fillRect(event->rect(), m_background);
}

} // namespace screens
