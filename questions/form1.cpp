// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "form1.h"

#include "judging.h"
#include "screens/announcement.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>

using namespace Qt::StringLiterals;

namespace questions {

using namespace screens;

namespace {

// Shared by the window and by the label and options on it, so that they blend into the background.
// A change here reaches them all.
constexpr Rgb green{192, 255, 192};
constexpr FontSpec question{.face = Face::TimesNewRoman, .points = 18, .weight = Weight::Bold};
constexpr FontSpec option{.face = Face::TimesNewRoman, .points = 14.25, .weight = Weight::Bold};
constexpr FontSpec button{.face = Face::TimesNewRoman, .points = 14.25, .weight = Weight::Regular};
constexpr FontSpec box{.face = Face::MsSansSerif, .points = 18, .weight = Weight::Regular};

// clang-format off
constexpr std::array controls{
    ControlRecord{.name = "Label1", .kind = ControlKind::Label,
                  .caption = u"Чему равна площадь поверхности прямоугольного параллепипеда, если его измерения равны 6, 8 и 4 см?",
                  .left = 360, .top = 120, .width = 10335, .height = 735, .tabIndex = 0,
                  .font = question, .back = green, .fore = Rgb{0, 0, 0}},
    ControlRecord{.name = "Option1", .kind = ControlKind::OptionButton, .caption = u"202",
                  .left = 360, .top = 1200, .width = 975, .height = 615, .tabIndex = 2,
                  .font = option, .back = green},
    ControlRecord{.name = "Option2", .kind = ControlKind::OptionButton, .caption = u"208",
                  .left = 1560, .top = 1200, .width = 855, .height = 615, .tabIndex = 3,
                  .font = option, .back = green},
    ControlRecord{.name = "Option3", .kind = ControlKind::OptionButton, .caption = u"192",
                  .left = 2640, .top = 1200, .width = 975, .height = 615, .tabIndex = 4,
                  .font = option, .back = green},
    ControlRecord{.name = "Option4", .kind = ControlKind::OptionButton, .caption = u"104",
                  .left = 3840, .top = 1200, .width = 855, .height = 615, .tabIndex = 5,
                  .font = option, .back = green},
    ControlRecord{.name = "Command1", .kind = ControlKind::PushButton, .caption = u"результат",
                  .left = 5040, .top = 1200, .width = 1575, .height = 735, .tabIndex = 6,
                  .font = button},
    ControlRecord{.name = "Text1", .kind = ControlKind::TextBox,
                  .left = 5040, .top = 2160, .width = 1815, .height = 675, .tabIndex = 7,
                  .font = box, .accessibleName = u"Результат"},
    ControlRecord{.name = "Command2", .kind = ControlKind::PushButton, .caption = u"ответ",
                  .left = 7800, .top = 1200, .width = 1455, .height = 735, .tabIndex = 8,
                  .font = button},
    ControlRecord{.name = "Text2", .kind = ControlKind::TextBox,
                  .left = 7800, .top = 2100, .width = 1695, .height = 675, .tabIndex = 9,
                  .font = box, .accessibleName = u"Правильный ответ"},
    ControlRecord{.name = "Command3", .kind = ControlKind::PushButton,
                  .caption = u"следующий вопрос",
                  .left = 7440, .top = 3720, .width = 3015, .height = 735, .tabIndex = 10,
                  .font = button},
    ControlRecord{.name = "Image1", .kind = ControlKind::Image,
                  .left = 600, .top = 2400, .width = 2610, .height = 2730,
                  .picture = u":/resources/question1.jpg",
                  .accessibleName = u"Рисунок: прямоугольный параллелепипед с измерениями 6, 8 и 4 см"},
};

// Sizes are in twips, 15 to a pixel at 96 dpi: 11025 x 9015 is 735 x 601 pixels, the size the
// empty benchmark windows start with. The controls reach less far than that, so the design size
// leaves a margin to the right and below.
constexpr ScreenDescription description{
    .window = {.name = "Form1", .title = u"вопрос 1", .designWidth = 11025,
               .designHeight = 9015, .background = green},
    .controls = controls,
};
// clang-format on

static_assert(isWellFormed(description));
// The furthest edges of the table: Label1 ends at 360 + 10335 = 10695 on the right, Image1 at 2400
// + 2730 = 5130 at the bottom. Moving or resizing a control so that either edge changes stops the
// build until these numbers follow.
static_assert(controlsReach(controls) == TwipsSize{10695, 5130});

// The controls the handlers use, found in the table while building.
constexpr auto option208 = indexOf<ControlKind::OptionButton>(controls, "Option2");
constexpr auto verdictBox = indexOf<ControlKind::TextBox>(controls, "Text1");
// Names mean something only within their own table: Text2 holds the correct answer here, while the
// handler benchmark reads the third screen's verdict from a Text2.
constexpr auto answerBox = indexOf<ControlKind::TextBox>(controls, "Text2");
constexpr auto resultButton = indexOf<ControlKind::PushButton>(controls, "Command1");
constexpr auto answerButton = indexOf<ControlKind::PushButton>(controls, "Command2");
constexpr auto nextButton = indexOf<ControlKind::PushButton>(controls, "Command3");

} // namespace

const ScreenDescription &Form1::description()
{
    // The qualifier is needed: inside the member function the bare name would find the function
    // itself, not the table. The table has static storage, so the reference stays valid for the
    // whole run.
    return questions::description;
}

// The base takes the window first; the members and the connections then still ask \a built for
// controls, so only its window may be moved from. The index constants carry the kind of control,
// which gives each pointer its widget type without a cast.
Form1::Form1(BuiltWindow built, BuildKey)
    : Screen(std::move(built.window)), m_option208(built.control(option208)),
      m_verdict(built.control(verdictBox)), m_answer(built.control(answerBox))
{
    connect(built.control(resultButton), &QPushButton::clicked, this, &Form1::showVerdict);
    connect(built.control(answerButton), &QPushButton::clicked, this, &Form1::revealAnswer);
    // A signal connected to a signal: the click is passed on as nextQuestion, for Quiz to act on.
    // No answer need be chosen or judged before it.
    connect(built.control(nextButton), &QPushButton::clicked, this, &Form1::nextQuestion);
}

// Only the state of option 208 counts: another option and no option at all both pass false. The
// area is 2 * (6*8 + 6*4 + 8*4) = 2 * (48 + 24 + 32) = 208. Choosing another option later leaves
// the shown verdict standing until the next click, since no handler here follows the options.
void Form1::showVerdict()
{
    showStatus(m_verdict, question1Verdict(m_option208->isChecked()));
}

void Form1::revealAnswer()
{
    // The same number as the caption of Option2, written a second time. New measurements in the
    // question would have to change both, along with the label, the picture and its accessible
    // name. The student's choice is left as it is.
    showStatus(m_answer, u"208"_s);
}

} // namespace questions
