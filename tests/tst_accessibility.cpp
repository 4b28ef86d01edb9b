// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
// What a screen reader finds on each screen: a role and a spoken name for every control, and
// what it is told to say at once.

#include "questions/form3.h"
#include "testsupport.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

using namespace testsupport;

class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    void rolesAndNames_data();
    void rolesAndNames();
    void screenIsDescribedByItsQuestion_data() { addScreenRows(); }
    void screenIsDescribedByItsQuestion();
    void focusIsDrawnFromTheStart_data();
    void focusIsDrawnFromTheStart();
    void outlinesStandOutFromTheScreen_data() { addScreenRows(); }
    void outlinesStandOutFromTheScreen();
    void verdictIsReadAsTheBoxValue();
    void boxTextIsReadWhole();
    void characterRectanglesFollowTheScroll();
    void warningIsNamedWhole();
    void verdictsAndAnswerAreSaidAtOnce_data();
    void verdictsAndAnswerAreSaidAtOnce();
};

namespace {

// What the screen readers are told to say at once: Qt 6.8's announcements, as they are sent; on
// Qt 6.4, whose offscreen platform sends no accessibility events, the name of the notification
// the window shows after each click.
QStringList heard;

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
void hear(QAccessibleEvent *event)
{
    // A window's own announcement, its question as it becomes active (the web's platform
    // activates the screen behind a warning), is not a click's.
    const QAccessibleInterface *source = event->accessibleInterface();
    if (event->type() == QAccessible::Announcement && source
        && source->role() != QAccessible::Window)
        heard << static_cast<QAccessibleAnnouncementEvent *>(event)->message();
}
#endif

void clickAndListen(const screens::Screen &screen, const QString &name)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessible::installUpdateHandler(hear);
    control<QAbstractButton>(screen, name)->click();
    QAccessible::installUpdateHandler(nullptr);
#else
    // Found as a screen reader walks the tree: among the window's children, naming it as its
    // parent.
    const auto notification = [&screen]() -> QAccessibleInterface * {
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(screen.window());
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface *accessible = window->child(i);
            if (accessible && accessible->role() == QAccessible::Notification)
                return accessible->parent() == window && window->indexOfChild(accessible) == i
                        ? accessible
                        : nullptr;
        }
        return nullptr;
    };
    const QAccessibleInterface *before = notification();
    const QString said = before ? before->text(QAccessible::Name) : QString();
    control<QAbstractButton>(screen, name)->click();
    if (const QAccessibleInterface *after = notification();
        after && after->text(QAccessible::Name) != said)
        heard << after->text(QAccessible::Name);
#endif
}

} // namespace

// Each row runs as a test of its own, tagged like "Form1.Label1", so one wrong name does not hide
// the others. The object names repeat between screens with different meanings: Text1 holds the
// verdict on screens 1 and 2 but the answer on screen 3, hence the screen number in each row.
void TestAccessibility::rolesAndNames_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("control");
    // The role travels as a plain int, and the test casts the actual role the same way before
    // comparing.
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
    // Object names are ASCII, so Latin-1 is enough for them; the spoken names are Cyrillic and
    // must be read as UTF-8.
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
    // Each row gets a fresh screen, and it has to stay alive to the end of the test: the widget
    // and the accessible interfaces below belong to it.
    const auto built = makeScreen(screen);
    QWidget *widget = built->window()->findChild<QWidget *>(control);
    QVERIFY(widget);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(int(accessible->role()), role);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    // Between the control and its window stand only the unnamed parts of the scrolling area.
    QAccessibleInterface *window = accessible->parent();
    // Stops at the first ancestor with the Window role, or at null if the chain runs out. A named
    // ancestor on the way fails the test, since a screen reader could speak that name in addition
    // to the control's own.
    while (window && window->role() != QAccessible::Window) {
        QVERIFY2(window->text(QAccessible::Name).isEmpty(),
                 qPrintable(window->text(QAccessible::Name)));
        window = window->parent();
    }
    // Tells the two ways out of the loop apart: null here means that the control is not attached
    // to a window.
    QVERIFY(window);
    QCOMPARE(window->text(QAccessible::Name), built->window()->windowTitle());
}

// What a screen reader says as a screen opens, with its title: its question.
void TestAccessibility::screenIsDescribedByItsQuestion()
{
    QFETCH(int, screen);
    const auto built = makeScreen(screen);
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(built->window());
    QCOMPARE(window->text(QAccessible::Description), control<QLabel>(*built, u"Label1"_s)->text());
}

namespace {
double luminance(QColor colour)
{
    const auto linear = [](float c) {
        return c <= 0.04045f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
            + 0.0722 * linear(colour.blueF());
}

double contrast(QColor a, QColor b)
{
    const double first = luminance(a), second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The darkest colour drawn in `area` of `image`: a control's outline, where it holds no text.
QColor darkest(const QImage &image, QRect area)
{
    QColor found = Qt::white;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (luminance(image.pixelColor(x, y)) < luminance(found))
                found = image.pixelColor(x, y);
    return found;
}
} // namespace

void TestAccessibility::focusIsDrawnFromTheStart_data()
{
    // The screens whose first control draws its focus only as a frame (a text box has its caret).
    QTest::addColumn<int>("screen");
    QTest::newRow("question 1") << 1;
    QTest::newRow("question 2") << 2;
}

void TestAccessibility::focusIsDrawnFromTheStart()
{
    // Space acts on the focused control before any key has moved the focus: the student who
    // has only a keyboard sees which one it is.
    QFETCH(int, screen);
    const auto built = makeScreen(screen);
    QWidget *window = built->window();
    QVERIFY(showExposed(window));
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        QSKIP("this platform does not activate a window in a unit test");
    QWidget *focused = window->focusWidget();
    QVERIFY(focused && focused->hasFocus());
    const QImage drawn = focused->grab().toImage();
    focused->clearFocus();
    const QImage unfocused = focused->grab().toImage();
    QVERIFY2(unfocused != drawn, "the focused control looks as if it had none");

    // Round the caption, right of the circle or box (whose own edge the style may tint), a
    // frame with nothing inside it changed (a tinted box reads as a marked answer), and dark
    // enough to find on the screen's colour.
    QStyleOptionButton option;
    option.initFrom(focused);
    const auto element = qobject_cast<QRadioButton *>(focused) ? QStyle::SE_RadioButtonIndicator
                                                               : QStyle::SE_CheckBoxIndicator;
    const qreal scale = drawn.devicePixelRatio();
    const int captionLeft =
            int(std::ceil((focused->style()->subElementRect(element, &option, focused).right() + 1)
                          * scale));
    QRect changed;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = captionLeft; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != unfocused.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    QVERIFY2(changed.isValid(), "no frame round the caption");
    const int edge = int(std::ceil(scale)) + 1;
    const QRect inside = changed.adjusted(edge, edge, -edge, -edge);
    QColor frame = Qt::white;
    for (int y = changed.top(); y <= changed.bottom(); ++y)
        for (int x = changed.left(); x <= changed.right(); ++x) {
            if (drawn.pixel(x, y) == unfocused.pixel(x, y))
                continue;
            QVERIFY2(!inside.contains(x, y),
                     qPrintable(u"changed at (%1, %2), inside the frame %3"_s.arg(x).arg(y).arg(
                             QDebug::toString(changed))));
            if (luminance(drawn.pixelColor(x, y)) < luminance(frame))
                frame = drawn.pixelColor(x, y);
        }
    const QColor screenColour = window->palette().color(QPalette::Window);
    QVERIFY2(contrast(frame, screenColour) >= 3.0,
             qPrintable(u"the frame %1 on %2 stands at %3:1"_s.arg(frame.name(), screenColour.name())
                                .arg(contrast(frame, screenColour), 0, 'f', 1)));
}


void TestAccessibility::outlinesStandOutFromTheScreen()
{
    // The edge of every option circle, check box and text box stands out 3:1 from the screen's
    // colour beside it, so that a student with low vision finds the control.
    const auto *style = qobject_cast<const QProxyStyle *>(QApplication::style());
    if (!style || style->baseStyle()->name().compare(u"fusion"_s, Qt::CaseInsensitive) != 0)
        QSKIP("the outlines are the system theme's (Windows), which Wine's does not stand for");
    QFETCH(int, screen);
    const auto built = makeScreen(screen);
    QWidget *window = built->window();
    QVERIFY(showExposed(window));
    window->setFocus(); // no caret in a text box
    const QImage drawn = window->grab().toImage();
    const qreal scale = drawn.devicePixelRatio();
    for (QWidget *control : window->findChildren<QWidget *>()) {
        QRect area; // in the control
        QStyleOptionButton option;
        option.initFrom(control);
        if (qobject_cast<QRadioButton *>(control))
            area = control->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option,
                                                    control);
        else if (qobject_cast<QCheckBox *>(control))
            area = control->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, control);
        else if (qobject_cast<QLineEdit *>(control))
            area = control->rect();
        else
            continue;
        const QPoint origin = control->mapTo(window, QPoint());
        const QRect inWindow = area.translated(origin);
        const QColor beside
                = drawn.pixelColor(QPoint(inWindow.left() - 2, inWindow.center().y()) * scale);
        const QColor edge
                = darkest(drawn, QRect(inWindow.topLeft() * scale, inWindow.size() * scale));
        QVERIFY2(contrast(edge, beside) >= 3.0,
                 qPrintable(u"%1: %2 on %3, %4:1"_s
                                    .arg(control->objectName(), edge.name(), beside.name())
                                    .arg(contrast(edge, beside), 0, 'f', 2)));
    }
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

// A screen reader joins the text's attribute runs into the line it reads: every offset lies in
// one run over the whole text, and the line and the selection are the whole text.
void TestAccessibility::boxTextIsReadWhole()
{
    const auto form = make<questions::Form3>();
    auto *box = control<QLineEdit>(*form, "Text1");
    box->setText(u"abc"_s);
    box->selectAll();
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(box)->textInterface();
    QVERIFY(text);
    for (int offset = 0; offset < 3; ++offset) {
        int start = -1, end = -1;
        text->attributes(offset, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, 3));
    }
    int start = -1, end = -1;
    QCOMPARE(text->textAtOffset(-2, QAccessible::LineBoundary, &start, &end), u"abc"_s);
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, 3));
}

// A magnifier or a screen reader that shows where a character is finds it where the box draws
// it, also once a long answer has scrolled the box's text: where the caret stands before it.
void TestAccessibility::characterRectanglesFollowTheScroll()
{
    const auto form = make<questions::Form3>();
    QVERIFY(showExposed(form->window()));
    auto *box = control<QLineEdit>(*form, "Text1");
    const QString answer = u"12345678901234567890123456789"_s;
    box->setText(answer);
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(box)->textInterface();
    const int last = int(answer.size()) - 1;
    box->setCursorPosition(last + 1); // scrolled to the end, as after typing
    box->grab();                      // the box scrolls its text as it paints
    QVERIFY(box->inputMethodQuery(Qt::ImCursorRectangle).toRect().right() <= box->width());
    // Characters in view, where the caret before each is drawn (moving the caret among them
    // scrolls nothing)...
    for (int offset : {last, last - 3}) {
        const QRect shown = text->characterRect(offset);
        box->setCursorPosition(offset);
        const QRect caret = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int caretX = box->mapToGlobal(QPoint(caret.left() + caret.width() / 2, 0)).x();
        QVERIFY2(std::abs(shown.left() - caretX) <= 1,
                 qPrintable(u"character %1 at x %2, its caret at %3"_s.arg(offset)
                                    .arg(shown.left())
                                    .arg(caretX)));
    }
    // ...and the first, scrolled out of view, left of the box.
    QVERIFY(text->characterRect(0).right() < box->mapToGlobal(QPoint(0, 0)).x());
}

// The warning that an answer is not a number: every part a screen reader stops at has a name.
void TestAccessibility::warningIsNamedWhole()
{
    const auto form = make<questions::Form3>();
    control<QLineEdit>(*form, "Text1")->setText(u"abc"_s);
    control<QAbstractButton>(*form, "Command1")->click();
    auto *warning = form->window()->findChild<QMessageBox *>();
    QVERIFY(warning);
    QStringList unnamed;
    const std::function<void(QAccessibleInterface *)> visit = [&](QAccessibleInterface *node) {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface *child = node->child(i);
            if (child->role() != QAccessible::Grouping && child->role() != QAccessible::Pane
                && child->text(QAccessible::Name).isEmpty())
                unnamed << child->object()->objectName();
            visit(child);
        }
    };
    visit(QAccessible::queryAccessibleInterface(warning));
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_s)));
    warning->close();
}

void TestAccessibility::verdictsAndAnswerAreSaidAtOnce_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("said");
    QTest::addRow("208, результат") << 1 << QStringList{u"Option2"_s, u"Command1"_s} << QString()
                                    << QStringList{u"Результат: Верно"_s};
    QTest::addRow("202, результат, ответ")
            << 1 << QStringList{u"Command1"_s, u"Command2"_s} << QString()
            << QStringList{u"Результат: Ошибка"_s, u"Правильный ответ: 208"_s};
    QTest::addRow("no tick") << 2 << QStringList{u"Command1"_s} << QString()
                             << QStringList{u"Результат: не верно"_s};
    QTest::addRow("76") << 3 << QStringList{u"Command1"_s} << u"76"_s
                        << QStringList{u"Результат: верно"_s};
    // Not a number: no verdict, and the warning is an alert of its own, whose words only a
    // Windows reader has to be told.
    QStringList warning;
#ifdef Q_OS_WIN
    warning << u"Ответ должен быть числом. Введите число цифрами, без единиц измерения, "
               u"например\u00a012 или\u00a0%1."_s.arg(QLocale().toString(3.5));
#endif
    QTest::addRow("letters") << 3 << QStringList{u"Command1"_s} << u"abc"_s << warning;
}

void TestAccessibility::verdictsAndAnswerAreSaidAtOnce()
{
    QFETCH(int, screen);
    QFETCH(QStringList, clicks);
    QFETCH(QString, typed);
    QFETCH(QStringList, said);
    const auto built = makeScreen(screen);
    if (!typed.isEmpty())
        control<QLineEdit>(*built, "Text1")->setText(typed);
    heard.clear();
    for (const QString &name : clicks)
        clickAndListen(*built, name);
    QVERIFY2(heard == said, qPrintable(heard.join(u" | "_s)));
}

QUIZ_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
