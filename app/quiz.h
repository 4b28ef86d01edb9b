// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#pragma once

#include <QObject>

#include <memory>

namespace questions {
class Form1;
class Form2;
class Form3;
} // namespace questions

// The run of the quiz: the single shared instance of each screen, created on first use and kept
// until the end, and the fixed order question 1, question 2, question 3.
class Quiz : public QObject
{
    Q_OBJECT
public:
    Quiz();
    ~Quiz() override;

    // Shows the first question.
    void start();

    // The screen's one instance, created on first use; null when it could not be built, after
    // the failure has been reported.
    questions::Form1 *form1();
    questions::Form2 *form2();
    questions::Form3 *form3();

private slots:
    void leaveQuestion1();
    void leaveQuestion2();
    void end();

private:
    // Fills an empty slot. A screen that cannot be built is reported where it fails, and the
    // report ends the run. Whether the slot was filled now.
    template<typename Form>
    bool fill(std::unique_ptr<Form> &slot);

    QMetaObject::Connection m_endWhenClosed;
    std::unique_ptr<questions::Form1> m_form1;
    std::unique_ptr<questions::Form2> m_form2;
    std::unique_ptr<questions::Form3> m_form3;
};
