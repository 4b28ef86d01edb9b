// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
// The baseline of the start-up benchmark: an empty Qt Widgets top-level window, built with
// the same flags as the quiz.

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("пустое окно"));
    window.resize(735, 601);
    window.show();
    return QApplication::exec();
}
