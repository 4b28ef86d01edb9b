// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#pragma once

#include "description.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

namespace screens {

//! A window built from a screen description, with its controls in the order of the records.
struct BuiltWindow
{
    std::unique_ptr<QWidget> window; //!< null when the window could not be built
    std::vector<QWidget *> controls; //!< owned by the window
    QString failure;                 //!< what kept the window from being built, in Russian

    //! The control of record \a index, as the class its kind is built with.
    template<typename Control>
    Control *control(std::size_t index) const
    {
        auto *control = qobject_cast<Control *>(controls.at(index));
        Q_ASSERT(control);
        return control;
    }
};

/*!
 * Builds the top-level window of \a screen with all its controls, in their starting state: text
 * boxes empty, check boxes unticked, no option chosen. Every control carries its record's name as
 * its objectName. The focus order follows the tab indexes, and the first control of it holds the
 * focus when the window is first shown. The window is returned hidden.
 *
 * When a picture cannot be read, no window is returned and the failure names the picture.
 */
BuiltWindow buildWindow(const ScreenDescription &screen);

} // namespace screens
