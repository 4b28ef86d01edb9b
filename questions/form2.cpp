// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "form2.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace questions {

using namespace screens;

namespace {

constexpr Rgb yellow{255, 255, 128};
constexpr FontSpec heading{.face = Face::TimesNewRoman, .points = 18, .weight = Weight::Bold};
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

constexpr ScreenDescription description{
    .window = {.name = "Form2", .title = u"вопрос2", .designWidth = 4680,
               .designHeight = 3090, .background = yellow},
    .controls = controls,
};
// clang-format on

static_assert(isWellFormed(description));
static_assert(controlsReach(controls) == TwipsSize{10575, 7815});

} // namespace

Form2::Form2() : Screen(description)
{
    connect(control<QPushButton>("Command1"), &QPushButton::clicked, this, &Form2::command1Clicked);
    connect(control<QPushButton>("Command2"), &QPushButton::clicked, this, &Form2::nextQuestion);
}

void Form2::command1Clicked()
{
    // Only "у куба 12 ребер" and "грань  куба - квадрат" are true.
    constexpr std::array<std::pair<const char *, int>, 5> required{{
            {"Check1", 1},
            {"Check2", 0},
            {"Check3", 0},
            {"Check4", 1},
            {"Check5", 0},
    }};
    std::array<int, required.size()> states{};
    for (std::size_t i = 0; i < required.size(); ++i)
        states[i] = checkBoxState(*control<QCheckBox>(required[i].first));
    bool right = true;
    for (std::size_t i = 0; i < required.size(); ++i)
        right = right && states[i] == required[i].second;
    control<QLineEdit>("Text1")->setText(right ? QStringLiteral("верно")
                                               : QStringLiteral("не верно"));
}

} // namespace questions
