// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#pragma once

#include "screens/screen.h"

QT_BEGIN_NAMESPACE
class QLineEdit;
class QRadioButton;
QT_END_NAMESPACE

namespace questions {

// Question 1: the surface area of a 6 x 8 x 4 cm box, one of four numbers.
class Form1 : public screens::Screen
{
    Q_OBJECT
public:
    static const screens::ScreenDescription &description();
    Form1(screens::BuiltWindow built, screens::BuildKey);

signals:
    void nextQuestion();

private slots:
    void showVerdict();
    void revealAnswer();

private:
    QRadioButton *m_option208;
    QLineEdit *m_verdict;
    QLineEdit *m_answer;
};

} // namespace questions
