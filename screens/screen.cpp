// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "screen.h"

namespace screens {

// Takes sole ownership of a window already built and passes showing and hiding on to it; showing
// also raises and activates a window that is already visible.
Screen::Screen(std::unique_ptr<ScreenWindow> window) : m_window(std::move(window)) { }

Screen::~Screen() = default;

void Screen::show(Placement placement)
{
    if (placement == Placement::WholeScreen)
        m_window->showFullScreen();
    else
        m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void Screen::hide()
{
    m_window->hide();
}

} // namespace screens
