// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#pragma once

#include <QLineEdit>

QT_BEGIN_NAMESPACE
class QAccessibleInterface;
QT_END_NAMESPACE

namespace screens {

// A screen's text box: a QLineEdit in all but what a screen reader is told of its text.
class TextBox : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
};

// For QAccessible::installFactory: a text box's text as one run of (no) attributes. Qt's own
// interface reports a run of no length at each offset, which Orca 43 joins into a line one
// character short («Верн» for «Верно», «ab» for «abc»).
QAccessibleInterface *accessibleTextBox(const QString &className, QObject *object);

} // namespace screens
