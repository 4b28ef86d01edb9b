// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "quiz.h"

#include "platform.h"
#include "questions/form1.h"
#include "questions/form2.h"
#include "questions/form3.h"
#include "quizapplication.h"

// Closing the visible screen ends the run, as «выход» does.
Quiz::Quiz() : m_endWhenClosed(connect(qApp, &QGuiApplication::lastWindowClosed, this, &Quiz::end))
{ }

template<typename Form>
bool Quiz::fill(std::unique_ptr<Form> &slot)
{
    if (slot)
        return false;
    screens::Creation<Form> created = screens::create<Form>();
    if (!created.screen) {
        // The report alone ends the run now, as failed, however it is dismissed: closing it
        // as the last window must not end the run as if the student had finished.
        disconnect(m_endWhenClosed);
        QuizApplication::reportFailure(created.failure);
    }
    slot = std::move(created.screen);
    return bool(slot);
}

Quiz::~Quiz() = default;

void Quiz::start()
{
    if (questions::Form1 *first = form1())
        first->show(platform::screenPlacement());
}

questions::Form1 *Quiz::form1()
{
    if (fill(m_form1))
        connect(m_form1.get(), &questions::Form1::nextQuestion, this, &Quiz::leaveQuestion1);
    return m_form1.get();
}

questions::Form2 *Quiz::form2()
{
    if (fill(m_form2))
        connect(m_form2.get(), &questions::Form2::nextQuestion, this, &Quiz::leaveQuestion2);
    return m_form2.get();
}

questions::Form3 *Quiz::form3()
{
    if (fill(m_form3))
        connect(m_form3.get(), &questions::Form3::exitRequested, this, &Quiz::end);
    return m_form3.get();
}

// Hide first, then show: exactly one screen is ever visible.
void Quiz::leaveQuestion1()
{
    m_form1->hide();
    if (questions::Form2 *next = form2())
        next->show(platform::screenPlacement());
}

void Quiz::leaveQuestion2()
{
    m_form2->hide();
    if (questions::Form3 *next = form3())
        next->show(platform::screenPlacement());
}

void Quiz::end()
{
    platform::endRun(0);
}
