// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#pragma once

#include "screens/screen.h"

namespace questions {

// Question 2: which of five statements about the cube and the box are true.
class Form2 : public screens::Screen
{
    Q_OBJECT
public:
    Form2();

signals:
    void nextQuestion();

private slots:
    void command1Clicked();
};

} // namespace questions
