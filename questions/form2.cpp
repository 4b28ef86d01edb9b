// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "form2.h"

#include "judging.h"
#include "screens/announcement.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace questions {

using namespace screens;

namespace {

constexpr Rgb yellow{255, 255, 128};
constexpr FontSpec heading{.face = Face::TimesNewRoman, .points = 18, .weight = Weight::Bold};
// The statements and, through the next constant, the buttons share this font, so a change here
// alters both.
constexpr FontSpec statement{
        .face = Face::TimesNewRoman, .points = 14.25, .weight = Weight::Regular};
constexpr FontSpec button = statement;
constexpr FontSpec box{.face = Face::MsSansSerif, .points = 18, .weight = Weight::Regular};

// clang-format off
constexpr std::array controls{
    ControlRecord{.name = "Label1", .kind = ControlKind::Label,
                  .caption = u"Какие из следующих утверждений верны:",
                  .left = 360, .top = 240, .width = 10215, .height = 855, .tabIndex = 0,
                  .font = heading, .back = yellow, .alignment = Alignment::Centre},
    ControlRecord{.name = "Check1", .kind = ControlKind::CheckBox, .caption = u"у куба 12 ребер",
                  .left = 360, .top = 1440, .width = 4815, .height = 735, .tabIndex = 1,
                  .font = statement, .back = yellow},
    ControlRecord{.name = "Check2", .kind = ControlKind::CheckBox,
                  .caption = u"куб не является прямоугольным параллелепипедом",
                  .left = 360, .top = 2520, .width = 4815, .height = 735, .tabIndex = 2,
                  .font = statement, .back = yellow},
    ControlRecord{.name = "Check3", .kind = ControlKind::CheckBox,
                  .caption = u"у прямоугольного параллелепипеда 12 вершин",
                  .left = 360, .top = 3600, .width = 4815, .height = 735, .tabIndex = 3,
                  .font = statement, .back = yellow},
    ControlRecord{.name = "Check4", .kind = ControlKind::CheckBox,
                  .caption = u"грань  куба - квадрат",
                  .left = 360, .top = 4680, .width = 4815, .height = 735, .tabIndex = 4,
                  .font = statement, .back = yellow},
    ControlRecord{.name = "Check5", .kind = ControlKind::CheckBox,
                  .caption = u"у прямоугольного параллепипеда 8 граней",
                  .left = 360, .top = 5760, .width = 4815, .height = 855, .tabIndex = 5,
                  .font = statement, .back = yellow},
    ControlRecord{.name = "Command1", .kind = ControlKind::PushButton, .caption = u"результат",
                  .left = 600, .top = 6960, .width = 2895, .height = 855, .tabIndex = 6,
                  .font = button},
    ControlRecord{.name = "Text1", .kind = ControlKind::TextBox,
                  .left = 6120, .top = 6120, .width = 2295, .height = 495, .tabIndex = 7,
                  .font = box, .accessibleName = u"Результат"},
    ControlRecord{.name = "Command2", .kind = ControlKind::PushButton,
                  .caption = u"следующий вопрос",
                  .left = 4200, .top = 7080, .width = 3975, .height = 735, .tabIndex = 8,
                  .font = button},
};

// The design size is smaller than the area the controls need: the check boxes alone end at 360 +
// 4815 = 5175 twips, beyond 4680. The window that shows them all is the reach asserted below,
// 10575 x 7815 twips, or 705 x 521 pixels at 15 twips each, the size the move benchmark gives its
// second window.
constexpr ScreenDescription description{
    .window = {.name = "Form2", .title = u"вопрос2", .designWidth = 4680,
               .designHeight = 3090, .background = yellow},
    .controls = controls,
};
// clang-format on

static_assert(isWellFormed(description));
// The right edge is Label1's, 360 + 10215 = 10575. Two controls share the bottom edge, Command1
// with 6960 + 855 and Command2 with 7080 + 735, both 7815, so raising one of them alone does not
// change the reach.
static_assert(controlsReach(controls) == TwipsSize{10575, 7815});

// The controls the handlers use, found in the table while building.
constexpr std::array statements{
        indexOf<ControlKind::CheckBox>(controls, "Check1"),
        indexOf<ControlKind::CheckBox>(controls, "Check2"),
        indexOf<ControlKind::CheckBox>(controls, "Check3"),
        indexOf<ControlKind::CheckBox>(controls, "Check4"),
        indexOf<ControlKind::CheckBox>(controls, "Check5"),
};
constexpr auto verdictBox = indexOf<ControlKind::TextBox>(controls, "Text1");
constexpr auto resultButton = indexOf<ControlKind::PushButton>(controls, "Command1");
// Command2 leads on to the next question here, whereas on the first screen the button of that name
// reveals the answer. This screen has no such button.
constexpr auto nextButton = indexOf<ControlKind::PushButton>(controls, "Command2");

} // namespace

const ScreenDescription &Form2::description()
{
    // Qualified for the same reason as in Form1: the member function hides the table's name.
    return questions::description;
}

Form2::Form2(BuiltWindow built, BuildKey)
    : Screen(std::move(built.window)), m_verdict(built.control(verdictBox))
{
    // Keeps the order of the table: position 0 is Check1, position 4 is Check5. The judging knows
    // a statement by its position alone, so this order must not change by itself.
    for (std::size_t i = 0; i < statements.size(); ++i)
        m_statements[i] = built.control(statements[i]);
    connect(built.control(resultButton), &QPushButton::clicked, this, &Form2::showVerdict);
    // Quiz answers this signal by hiding the screen, not deleting it, so the button whose click is
    // still being handled outlives the slot.
    connect(built.control(nextButton), &QPushButton::clicked, this, &Form2::nextQuestion);
}

// Reads the boxes afresh on each click and judges them together, so toggling a box does not alter
// a verdict already shown. With no box ticked, five false values are judged like any other answer.
void Form2::showVerdict()
{
    // One flag for each statement, in the order of the screen. Ticking the two statements that
    // hold in geometry, the cube's 12 edges and its square faces, gives true, false, false, true,
    // false. The length 5 must match the number of check boxes listed in statements.
    std::array<bool, 5> ticks{};
    for (std::size_t i = 0; i < ticks.size(); ++i)
        ticks[i] = m_statements[i]->isChecked();
    showStatus(m_verdict, question2Verdict(ticks));
}

} // namespace questions
