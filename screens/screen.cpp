// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "screen.h"

#include "builder.h"

#include <QCheckBox>

namespace screens {

Screen::Screen(const ScreenDescription &description) : m_window(buildWindow(description)) { }

Screen::~Screen() = default;

void Screen::show()
{
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void Screen::hide()
{
    m_window->hide();
}

int checkBoxState(const QCheckBox &box)
{
    switch (box.checkState()) {
    case Qt::Unchecked:
        return 0;
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    }
    return 0;
}

} // namespace screens
