// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
// The second baseline of the start-up benchmark: the question 1 screen written plainly in Qt,
// as one would by hand (same controls, faces, sizes and picture), sharing no code with the quiz.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace {
// Serves the question, the options and the buttons; the two line edits take a sans face instead.
// The size is a double because 14.25 points does not fit an integer size: at 96 dpi it is 14.25 *
// 96 / 72 = 19 pixels.
QFont serif(double points, bool bold)
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
} // namespace

// No button is connected to anything, so the run only shows the window and waits until closing it
// ends the event loop.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("вопрос 1"));
    window.resize(735, 601);
    QPalette green = window.palette();
    green.setColor(QPalette::Window, QColor(192, 255, 192));
    window.setPalette(green);
    window.setAutoFillBackground(true);

    // Like the other controls below, the label is a child of the window, which deletes it.
    auto *question
            = new QLabel(QStringLiteral("Чему равна площадь поверхности прямоугольного "
                                        "параллепипеда, если его измерения равны 6, 8 и 4 см?"),
                         &window);
    question->setWordWrap(true);
    question->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    question->setFont(serif(18, true));
    // Positions are the quiz's twips divided by 15, so a change to its table has to be repeated
    // here: 360, 120, 10335, 735 become 24, 8, 689, 49.
    question->setGeometry(24, 8, 689, 49);

    const struct
    {
        const char *caption;
        int left, width;
    } options[] = {{"202", 24, 65}, {"208", 104, 57}, {"192", 176, 65}, {"104", 256, 57}};
    // Radio buttons with the same parent exclude one another by default, so no button group is
    // needed.
    for (const auto &option : options) {
        auto *button = new QRadioButton(QString::fromLatin1(option.caption), &window);
        button->setFont(serif(14.25, true));
        button->setGeometry(option.left, 80, option.width, 41);
    }
    // The captions are UTF-16 here because Cyrillic does not fit the Latin-1 conversion used for
    // the digits above.
    const struct
    {
        const char16_t *caption;
        QRect rect;
    } buttons[] = {{u"результат", {336, 80, 105, 49}},
                   {u"ответ", {520, 80, 97, 49}},
                   {u"следующий вопрос", {496, 248, 201, 49}}};
    for (const auto &button : buttons) {
        auto *push = new QPushButton(QString::fromUtf16(button.caption), &window);
        push->setFont(serif(14.25, false));
        push->setGeometry(button.rect);
    }
    QFont sans(QStringLiteral("Liberation Sans"));
    sans.setPointSizeF(18);
    for (const QRect &rect : {QRect(336, 144, 121, 45), QRect(520, 140, 113, 45)}) {
        auto *box = new QLineEdit(&window);
        box->setFont(sans);
        box->setGeometry(rect);
    }
    auto *picture = new QLabel(&window);
    picture->setPixmap(QPixmap(QStringLiteral(":/question1.jpg")));
    picture->setGeometry(40, 160, 174, 182);

    window.show();
    return QApplication::exec();
}
