// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "screenwindow.h"

#include "announcement.h"

#include <QAccessibleWidget>
#include <QInputDevice>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QScroller>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace screens {

namespace {

// Before a window is mapped its frame is unknown, and a desktop's title bar is often taller than
// the style's (30 to 40 pixels on common desktops, about 20 in Fusion): twice the style's stands
// for the title bar with the frame's borders.
constexpr int titleBarsPerFrame = 2;

// A window that scrolls may be made smaller than its whole client area, down to this share of
// the room and no further: a smaller one would show too little of a question to answer it.
constexpr int smallestShareOfRoom = 2;

bool hasTouchScreen()
{
    const QList<const QInputDevice *> devices = QInputDevice::devices();
    return std::any_of(devices.begin(), devices.end(), [](const QInputDevice *device) {
        return device->type() == QInputDevice::DeviceType::TouchScreen;
    });
}

// A screen's window as a screen reader walks it: its widgets, then the objects of its own that
// speak for it and name it as their parent (the notice a verdict appears in, on Qt 6.4).
class AccessibleScreenWindow : public QAccessibleWidget
{
public:
    explicit AccessibleScreenWindow(QWidget *window) : QAccessibleWidget(window, QAccessible::Window)
    {
    }

    int childCount() const override
    {
        return QAccessibleWidget::childCount() + int(speakers().size());
    }
    QAccessibleInterface *child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        const QList<QAccessibleInterface *> others = speakers();
        return index - widgets < others.size() ? others.at(index - widgets) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (const int widget = QAccessibleWidget::indexOfChild(child); widget >= 0)
            return widget;
        const QList<QAccessibleInterface *> others = speakers();
        const auto found = std::find(others.begin(), others.end(), child);
        return found == others.end() ? -1
                                     : QAccessibleWidget::childCount() + int(found - others.begin());
    }

private:
    QList<QAccessibleInterface *> speakers() const
    {
        QList<QAccessibleInterface *> found;
        for (QObject *child : widget()->children()) {
            if (child->isWidgetType())
                continue;
            if (QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(child))
                found << accessible;
        }
        return found;
    }
};

} // namespace

QAccessibleInterface *accessibleScreenWindow(const QString &className, QObject *object)
{
    if (className == QLatin1StringView(ScreenWindow::staticMetaObject.className()))
        return new AccessibleScreenWindow(static_cast<QWidget *>(object));
    return nullptr;
}

ClientArea::ClientArea(QColor background) : m_background(background)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientArea::paintEvent(QPaintEvent *event)
{
    QPainter(this).fillRect(event->rect(), m_background);
}

ScreenWindow::ScreenWindow(QColor background, QSize clientSize)
    : m_client(new ClientArea(background))
{
    m_client->setMinimumSize(clientSize);
    setMinimumSize(clientSize);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_client);
}

void ScreenWindow::fitInto(QSize room)
{
    const QSize whole = m_client->minimumSize();
    if (whole.width() <= room.width() && whole.height() <= room.height()) {
        if (!isFullScreen()) // a whole screen's size is the screen's
            resize(size().boundedTo(room));
        return;
    }
    if (!m_scroll) {
        QWidget *focused = focusWidget();
        m_scroll = new QScrollArea(this);
        m_scroll->setFrameShape(QFrame::NoFrame);
        m_scroll->setFocusPolicy(Qt::NoFocus); // Tab goes from the last control to the first
        m_scroll->setWidgetResizable(true); // the background fills a window larger than the reach
        // A swipe scrolls where there is a touch screen (a phone's, a tablet's, the web's);
        // the mouse and the scroll bars scroll as ever.
        if (hasTouchScreen())
            QScroller::grabGesture(m_scroll->viewport(), QScroller::TouchGesture);
        // Where the controls stand once scrolled, for a screen reader that reads what is
        // under a finger (a phone's, a tablet's).
        for (QScrollBar *bar : {m_scroll->horizontalScrollBar(), m_scroll->verticalScrollBar()}) {
            connect(bar, &QScrollBar::valueChanged, this, [this] {
                QAccessibleEvent moved(m_client, QAccessible::LocationChanged);
                QAccessible::updateAccessibility(&moved);
            });
        }
        layout()->removeWidget(m_client);
        m_scroll->setWidget(m_client);
        layout()->addWidget(m_scroll);
        if (focused)
            focused->setFocus();
    }
    setMinimumSize(whole.boundedTo(room / smallestShareOfRoom));
    // Room for the one scroll bar, so that scrolling one way does not need the other.
    QSize wanted = size();
    if (whole.height() > room.height())
        wanted.setWidth(qMax(wanted.width(),
                             whole.width() + m_scroll->verticalScrollBar()->sizeHint().width()));
    if (whole.width() > room.width())
        wanted.setHeight(
                qMax(wanted.height(),
                     whole.height() + m_scroll->horizontalScrollBar()->sizeHint().height()));
    if (!isFullScreen())
        resize(wanted.boundedTo(room));
}

void ScreenWindow::startAt(QWidget *control)
{
    m_start = control;
    control->setFocus();
}

void ScreenWindow::setVisible(bool visible)
{
    const bool showing = visible && !isVisible();
    QWidget::setVisible(visible);
    if (showing && m_start)
        m_start->setFocus();
}

void ScreenWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_introduced) {
        m_introduced = true;
        introduce(this);
    }
    QWidget::changeEvent(event);
}

void ScreenWindow::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        m_introduced = false;
        // The focus frame drawn from the start, as after a key: Space acts on the focused
        // control before any Tab, and a keyboard's student must see which it is.
        setAttribute(Qt::WA_KeyboardFocusChange);
        fitIntoScreen();
        connect(screen(), &QScreen::availableGeometryChanged, this, &ScreenWindow::fitIntoScreen,
                Qt::UniqueConnection);
    }
    QWidget::showEvent(event);
}

void ScreenWindow::fitIntoScreen()
{
    if (!isVisible()) // a hidden screen is fitted as it shows
        return;
    if (isFullScreen()) {
        fitInto(screen()->size());
    } else {
        const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
        fitInto(screen()->availableSize() - QSize(0, titleBarsPerFrame * titleBar));
    }
}

} // namespace screens
