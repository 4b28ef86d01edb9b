// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#pragma once

#include <QString>

QT_BEGIN_NAMESPACE
class QLineEdit;
class QMessageBox;
class QWidget;
QT_END_NAMESPACE

namespace screens {

// Has a screen reader say \a message at once, wherever its user is, as a status message is said:
// a verdict that appears in a box the focus is not on, the question of a screen that opens.
// \a source is the control or window the message is of.
void announce(QWidget *source, const QString &message);

// Has a screen reader say the question of a \a window that has just become active, where its
// description (the question) is not read with its title by itself.
void introduce(QWidget *window);

// Has a screen reader say the words of a message \a box that has just opened, where it does not
// read them itself: Qt shows a message box to UI Automation as a plain window, of which Windows'
// readers say the title and the focused button; Orca reads an alert whole.
void sayAlert(QMessageBox *box);

// Shows \a text in the output \a box, scrolled into view where the screen scrolls, and says it,
// with the box's name («Результат: Верно»).
void showStatus(QLineEdit *box, const QString &text);

} // namespace screens
