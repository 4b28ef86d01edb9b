// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
// What a screen reader finds on each screen: a role and a spoken name for every control.

#include "questions/form3.h"
#include "testsupport.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace testsupport;

class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    void rolesAndNames_data();
    void rolesAndNames();
    void verdictIsReadAsTheBoxValue();
};

void TestAccessibility::rolesAndNames_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");

    const struct
    {
        int screen;
        const char *control;
        QAccessible::Role role;
        const char *name;
    } rows[] = {
            {1, "Label1", QAccessible::StaticText,
             "Чему равна площадь поверхности прямоугольного параллепипеда, если его измерения равны 6, 8 и 4 см?"},
            {1, "Option1", QAccessible::RadioButton, "202"},
            {1, "Option2", QAccessible::RadioButton, "208"},
            {1, "Option3", QAccessible::RadioButton, "192"},
            {1, "Option4", QAccessible::RadioButton, "104"},
            {1, "Command1", QAccessible::Button, "результат"},
            {1, "Text1", QAccessible::EditableText, "Результат"},
            {1, "Command2", QAccessible::Button, "ответ"},
            {1, "Text2", QAccessible::EditableText, "Правильный ответ"},
            {1, "Command3", QAccessible::Button, "следующий вопрос"},
            {1, "Image1", QAccessible::Graphic,
             "Рисунок: прямоугольный параллелепипед с измерениями 6, 8 и 4 см"},
            {2, "Label1", QAccessible::StaticText, "Какие из следующих утверждений верны:"},
            {2, "Check1", QAccessible::CheckBox, "у куба 12 ребер"},
            {2, "Check2", QAccessible::CheckBox, "куб не является прямоугольным параллелепипедом"},
            {2, "Check3", QAccessible::CheckBox, "у прямоугольного параллелепипеда 12 вершин"},
            {2, "Check4", QAccessible::CheckBox, "грань  куба - квадрат"},
            {2, "Check5", QAccessible::CheckBox, "у прямоугольного параллепипеда 8 граней"},
            {2, "Command1", QAccessible::Button, "результат"},
            {2, "Text1", QAccessible::EditableText, "Результат"},
            {2, "Command2", QAccessible::Button, "следующий вопрос"},
            {3, "Label1", QAccessible::StaticText,
             "Найти сумму длин всех ребер параллелепипеда, если длина 9 см, ширина 3 см, высота 7 см"},
            {3, "Label2", QAccessible::StaticText, "Ответ:"},
            {3, "Text1", QAccessible::EditableText, "Ответ"},
            {3, "Command1", QAccessible::Button, "результат"},
            {3, "Text2", QAccessible::EditableText, "Результат"},
            {3, "Command3", QAccessible::Button, "выход"},
    };
    for (const auto &row : rows)
        QTest::addRow("Form%d.%s", row.screen, row.control)
                << row.screen << QString::fromLatin1(row.control) << int(row.role)
                << QString::fromUtf8(row.name);
}

void TestAccessibility::rolesAndNames()
{
    QFETCH(int, screen);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    const auto built = makeScreen(screen);
    QWidget *widget = built->window()->findChild<QWidget *>(control);
    QVERIFY(widget);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(int(accessible->role()), role);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    // Between the control and its window stand only the unnamed parts of the scrolling area.
    QAccessibleInterface *window = accessible->parent();
    while (window && window->role() != QAccessible::Window) {
        QVERIFY2(window->text(QAccessible::Name).isEmpty(),
                 qPrintable(window->text(QAccessible::Name)));
        window = window->parent();
    }
    QVERIFY(window);
    QCOMPARE(window->text(QAccessible::Name), built->window()->windowTitle());
}

void TestAccessibility::verdictIsReadAsTheBoxValue()
{
    if (QGuiApplication::platformName() == u"wasm")
        QSKIP("the press action waits on a timer, which cannot fire inside a test on Qt's "
              "thread-less web platform; e2e_screen_reader presses it on Linux");
    const auto form = make<questions::Form3>();
    control<QLineEdit>(*form, "Text1")->setText(u"76"_s);
    QAccessibleInterface *button
            = QAccessible::queryAccessibleInterface(control<QWidget>(*form, "Command1"));
    QVERIFY(button->actionInterface());
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QAccessibleInterface *verdict
            = QAccessible::queryAccessibleInterface(control<QLineEdit>(*form, "Text2"));
    // The press action animates the click, so the verdict comes a moment later.
    QTRY_COMPARE(verdict->text(QAccessible::Value), "верно");
}

QUIZ_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
