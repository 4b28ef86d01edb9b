// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "quiz.h"

#include "questions/form1.h"
#include "questions/form2.h"
#include "questions/form3.h"

#include <QCoreApplication>

Quiz::Quiz() = default;

Quiz::~Quiz() = default;

void Quiz::start()
{
    form1().show();
}

questions::Form1 &Quiz::form1()
{
    if (!m_form1) {
        m_form1 = std::make_unique<questions::Form1>();
        connect(m_form1.get(), &questions::Form1::nextQuestion, this, &Quiz::leaveQuestion1);
    }
    return *m_form1;
}

questions::Form2 &Quiz::form2()
{
    if (!m_form2) {
        m_form2 = std::make_unique<questions::Form2>();
        connect(m_form2.get(), &questions::Form2::nextQuestion, this, &Quiz::leaveQuestion2);
    }
    return *m_form2;
}

questions::Form3 &Quiz::form3()
{
    if (!m_form3) {
        m_form3 = std::make_unique<questions::Form3>();
        connect(m_form3.get(), &questions::Form3::exitRequested, this, &Quiz::end);
    }
    return *m_form3;
}

// Hide first, then show: exactly one screen is ever visible.
void Quiz::leaveQuestion1()
{
    form1().hide();
    form2().show();
}

void Quiz::leaveQuestion2()
{
    form2().hide();
    form3().show();
}

void Quiz::end()
{
    QCoreApplication::exit(0);
}
