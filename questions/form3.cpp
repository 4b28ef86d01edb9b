// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "form3.h"

#include "judging.h"
#include "screens/announcement.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <array>

using namespace Qt::StringLiterals;

namespace questions {

using namespace screens;

namespace {

constexpr Rgb magenta{255, 192, 255};
constexpr Rgb darkBlue{0, 0, 192};
constexpr FontSpec box{.face = Face::MsSansSerif, .points = 18, .weight = Weight::Regular};

// clang-format off
constexpr std::array controls{
    ControlRecord{.name = "Label1", .kind = ControlKind::Label,
                  .caption = u"Найти сумму длин всех ребер параллелепипеда, если длина 9 см, ширина 3 см, высота 7 см",
                  .left = 480, .top = 360, .width = 9975, .height = 855, .tabIndex = 0,
                  .font = {.face = Face::TimesNewRoman, .points = 18, .weight = Weight::Bold}, .back = magenta, .fore = darkBlue},
    ControlRecord{.name = "Label2", .kind = ControlKind::Label, .caption = u"Ответ:",
                  .left = 480, .top = 1560, .width = 975, .height = 735, .tabIndex = 1,
                  .font = {.face = Face::TimesNewRoman, .points = 15.75, .weight = Weight::Bold}, .back = magenta, .fore = darkBlue,
                  .alignment = Alignment::Right},
    ControlRecord{.name = "Text1", .kind = ControlKind::TextBox,
                  .left = 1920, .top = 1680, .width = 1455, .height = 735, .tabIndex = 2,
                  .font = box, .accessibleName = u"Ответ"},
    ControlRecord{.name = "Command1", .kind = ControlKind::PushButton, .caption = u"результат",
                  .left = 4080, .top = 1680, .width = 3255, .height = 735, .tabIndex = 3,
                  .font = {.face = Face::TimesNewRoman, .points = 14.25, .weight = Weight::Regular}},
    ControlRecord{.name = "Text2", .kind = ControlKind::TextBox,
                  .left = 7680, .top = 1680, .width = 2295, .height = 735, .tabIndex = 4,
                  .font = box, .accessibleName = u"Результат"},
    ControlRecord{.name = "Command3", .kind = ControlKind::PushButton, .caption = u"выход",
                  .left = 3720, .top = 4680, .width = 3015, .height = 855, .tabIndex = 5,
                  .font = {.face = Face::TimesNewRoman, .points = 18, .weight = Weight::Bold, .italic = true}},
};

constexpr ScreenDescription description{
    .window = {.name = "Form3", .title = u"вопрос 3", .designWidth = 4680,
               .designHeight = 3090, .background = magenta},
    .controls = controls,
};
// clang-format on

static_assert(isWellFormed(description));
static_assert(controlsReach(controls) == TwipsSize{10455, 5535});

// The controls the handlers use, found in the table while building.
constexpr auto answerBox = indexOf<ControlKind::TextBox>(controls, "Text1");
constexpr auto verdictBox = indexOf<ControlKind::TextBox>(controls, "Text2");
constexpr auto resultButton = indexOf<ControlKind::PushButton>(controls, "Command1");
constexpr auto exitButton = indexOf<ControlKind::PushButton>(controls, "Command3");

} // namespace

const ScreenDescription &Form3::description()
{
    return questions::description;
}

Form3::Form3(BuiltWindow built, BuildKey)
    : Screen(std::move(built.window)), m_answer(built.control(answerBox)),
      m_verdict(built.control(verdictBox))
{
    connect(built.control(resultButton), &QPushButton::clicked, this, &Form3::showVerdict);
    connect(built.control(exitButton), &QPushButton::clicked, this, &Form3::exitRequested);
}

void Form3::showVerdict()
{
    const std::optional<double> number = toNumber(m_answer->text(), QLocale());
    if (!number) {
        // No verdict stands beside an answer that is not a number.
        m_verdict->clear();
        warnNotANumber();
        return;
    }
    showStatus(m_verdict, question3Verdict(*number));
}

// Not a number is a slip to correct, not a reason to end the run: say so and go back.
void Form3::warnNotANumber()
{
    auto *warning
            = new QMessageBox(QMessageBox::Warning, window()->windowTitle(),
                              u"Ответ должен быть числом."_s, QMessageBox::NoButton, window());
    warning->addButton(u"ОК"_s, QMessageBox::AcceptRole);
    // No-break spaces keep each example with the words before it, whatever the dialog's face.
    warning->setInformativeText(
            u"Введите число цифрами, без единиц измерения, например\u00a012 или\u00a0%1."_s.arg(
                    QLocale().toString(3.5)));
    // Its icon, the one label that shows a picture, is read as a picture, which a screen
    // reader names by its accessible name.
    for (QLabel *label : warning->findChildren<QLabel *>())
        if (!label->pixmap().isNull())
            label->setAccessibleName(u"Предупреждение"_s);
    warning->setAttribute(Qt::WA_DeleteOnClose);
    warning->setWindowModality(Qt::WindowModal);
    QLineEdit *answer = m_answer;
    connect(warning, &QDialog::finished, answer, [answer] { answer->setFocus(); });
    // Shown as QDialog::open() shows it, but never maximized where the platform shows
    // windows so (the web): a message stays a box over the screen.
    warning->setVisible(true);
    sayAlert(warning);
}

} // namespace questions
