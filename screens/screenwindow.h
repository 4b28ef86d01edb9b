// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#pragma once

#include <QColor>
#include <QScrollArea>
#include <QSize>
#include <QWidget>

QT_BEGIN_NAMESPACE
class QAccessibleInterface;
QT_END_NAMESPACE

namespace screens {

// The client area of a question screen, where its controls stand. It paints its own background
// rather than setting the palette, so that push buttons and text boxes keep the system's
// colours instead of inheriting it.
class ClientArea : public QWidget
{
    Q_OBJECT
public:
    explicit ClientArea(QColor background);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_background;
};

// A question screen's top-level window. Its client area scrolls where the screen is smaller
// than the controls' reach, as a short one: every control stays within reach of the mouse,
// and Tab scrolls the focused one into view. Where it fits, the client area fills the window.
class ScreenWindow : public QWidget
{
    Q_OBJECT
public:
    // \a clientSize: the smallest client area that shows every control whole, with a margin.
    ScreenWindow(QColor background, QSize clientSize);

    ClientArea *clientArea() const { return m_client; }

    // No larger than \a room. Where the whole client area does not fit, it scrolls, and the
    // window may be made smaller still; where it fits, the window holds it whole, as designed.
    void fitInto(QSize room);

    // The control the focus is on when the window shows, wherever the focus went while the
    // window was hidden (the web's platform moves it on from a control not yet visible).
    void startAt(QWidget *control);
    void setVisible(bool visible) override;

protected:
    // Fitted into the available area of the screen it opens on, and again whenever that
    // changes while it is shown (a page zoomed, a display's resolution changed).
    void showEvent(QShowEvent *event) override;
    // Its question said to a screen reader the first time it is active after it opens.
    void changeEvent(QEvent *event) override;

private:
    // Fitted into its screen as it is now.
    void fitIntoScreen();

    ClientArea *m_client;
    QScrollArea *m_scroll = nullptr; // made only where the client area does not fit
    QWidget *m_start = nullptr;
    bool m_introduced = false;
};

// For QAccessible::installFactory: a plain QWidget reads as a "filler" to screen readers; a
// screen is a window with a title.
QAccessibleInterface *accessibleScreenWindow(const QString &className, QObject *object);

} // namespace screens
