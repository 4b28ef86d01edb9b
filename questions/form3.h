// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#pragma once

#include "screens/screen.h"

QT_BEGIN_NAMESPACE
class QLineEdit;
QT_END_NAMESPACE

namespace questions {

// Question 3: the sum of the lengths of all edges of a 9 x 3 x 7 cm box, typed as a number.
class Form3 : public screens::Screen
{
    Q_OBJECT
public:
    static const screens::ScreenDescription &description();
    Form3(screens::BuiltWindow built, screens::BuildKey);

signals:
    void exitRequested();

private slots:
    void showVerdict();

private:
    void warnNotANumber();

    QLineEdit *m_answer;
    QLineEdit *m_verdict;
};

} // namespace questions
