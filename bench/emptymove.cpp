// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
// The baseline of the move benchmark: what Qt and the X server alone take to move on. A button
// where the quiz has its "следующий вопрос" hides an empty window and shows a new empty one of
// the second screen's size, created on the click, as the quiz creates its screens.

#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget first;
    first.setWindowTitle(QStringLiteral("пустое окно"));
    first.resize(735, 601);
    auto *next = new QPushButton(QStringLiteral("следующий вопрос"), &first);
    next->setGeometry(496, 248, 201, 49);
    std::unique_ptr<QWidget> second;
    QObject::connect(next, &QPushButton::clicked, [&] {
        first.hide();
        second = std::make_unique<QWidget>();
        second->setWindowTitle(QStringLiteral("второе пустое окно"));
        second->resize(705, 521);
        second->show();
    });
    first.show();
    return QApplication::exec();
}
