// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#pragma once

#include "screens/screen.h"

#include <array>

QT_BEGIN_NAMESPACE
class QCheckBox;
class QLineEdit;
QT_END_NAMESPACE

namespace questions {

// Question 2: which of five statements about the cube and the box are true.
class Form2 : public screens::Screen
{
    Q_OBJECT
public:
    static const screens::ScreenDescription &description();
    Form2(screens::BuiltWindow built, screens::BuildKey);

signals:
    void nextQuestion();

private slots:
    void showVerdict();

private:
    std::array<QCheckBox *, 5> m_statements;
    QLineEdit *m_verdict;
};

} // namespace questions
