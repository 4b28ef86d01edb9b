// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#pragma once

#include "description.h"
#include "fittinglabel.h"
#include "screenwindow.h"
#include "textbox.h"
#include "wrappingcheckbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include <memory>
#include <vector>

namespace screens {

//! The Qt class that a control of kind \a Kind is built as: the builder makes each kind through
//! this mapping alone, so a screen gets each control as its class without a check at run time.
template<ControlKind Kind>
struct ControlClass;
template<>
struct ControlClass<ControlKind::Label>
{
    using type = FittingLabel;
};
template<>
struct ControlClass<ControlKind::TextBox>
{
    using type = TextBox;
};
template<>
struct ControlClass<ControlKind::PushButton>
{
    using type = QPushButton;
};
template<>
struct ControlClass<ControlKind::CheckBox>
{
    using type = WrappingCheckBox;
};
template<>
struct ControlClass<ControlKind::OptionButton>
{
    using type = QRadioButton;
};
template<>
struct ControlClass<ControlKind::Image>
{
    using type = QLabel;
};

template<ControlKind Kind>
using Control = typename ControlClass<Kind>::type;

//! A window built from a screen description, with its controls in the order of the records.
struct BuiltWindow
{
    std::unique_ptr<ScreenWindow> window; //!< null when the window could not be built
    std::vector<QWidget *> controls;      //!< owned by the window, one for each record
    QString failure;                      //!< what kept the window from being built, in Russian

    //! The control at \a index, as the class its kind is built as.
    template<ControlKind Kind>
    Control<Kind> *control(ControlIndex<Kind> index) const
    {
        return static_cast<Control<Kind> *>(controls[index.value]);
    }
};

/*!
 * Builds the top-level window of \a screen with all its controls, in their starting state: text
 * boxes empty, check boxes unticked, no option chosen. Every control carries its record's name as
 * its objectName. The focus order follows the tab indexes, and the first control of it holds the
 * focus when the window is first shown. The window is returned hidden.
 *
 * When a picture cannot be read, no window is returned and the failure names the window whose
 * picture it is, in the student's words.
 */
BuiltWindow buildWindow(const ScreenDescription &screen);

} // namespace screens
