// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#pragma once

#include "screens/screen.h"

namespace questions {

// Question 1: the surface area of a 6 x 8 x 4 cm box, one of four numbers.
class Form1 : public screens::Screen
{
    Q_OBJECT
public:
    Form1();

signals:
    void nextQuestion();

private slots:
    void command1Clicked();
    void command2Clicked();
};

} // namespace questions
