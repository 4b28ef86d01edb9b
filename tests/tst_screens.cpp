// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
// The three screens as built: rectangles, fonts, colours, wrapping, option group, focus, reach.

#include "questions/form1.h"
#include "questions/form2.h"
#include "questions/form3.h"
#include "screens/fonts.h"
#include "screens/screenwindow.h"
#include "screens/wrappingcheckbox.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QDebug>
#include <QFile>
#include <QFontDatabase>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QWheelEvent>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

using namespace testsupport;

namespace {

QWidget *child(const screens::Screen &screen, const QString &name)
{
    return screen.clientArea()->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
}

// The build-time checks of a table fail on tiny bad ones.
// clang-format off
namespace badtables {
using namespace screens;
constexpr ControlRecord text1{.name = "Text1", .kind = ControlKind::TextBox, .tabIndex = 0};
constexpr ControlRecord text2{.name = "Text2", .kind = ControlKind::TextBox, .tabIndex = 1};
constexpr ControlRecord good[] = {text1, text2};
static_assert(hasUniqueNames(good) && hasUniqueTabIndexes(good) && liesOnWholePixels(good));

constexpr ControlRecord repeatedName[] = {text1, {.name = "Text1", .kind = ControlKind::TextBox, .tabIndex = 1}};
static_assert(!hasUniqueNames(repeatedName));
constexpr ControlRecord repeatedTabIndex[] = {text1, {.name = "Text2", .kind = ControlKind::TextBox, .tabIndex = 0}};
static_assert(!hasUniqueTabIndexes(repeatedTabIndex));
constexpr ControlRecord imageWithTabIndex[] = {text1, {.name = "Image1", .kind = ControlKind::Image, .tabIndex = 1}};
static_assert(!hasUniqueTabIndexes(imageWithTabIndex));
constexpr ControlRecord halfPixel[] = {text1, {.name = "Text2", .kind = ControlKind::TextBox, .left = 7, .tabIndex = 1}};
static_assert(!liesOnWholePixels(halfPixel));
constexpr ScreenDescription badScreen{.window = {.name = "Form9", .title = u"x", .background = {}},
                                      .controls = repeatedName};
static_assert(!isWellFormed(badScreen));
} // namespace badtables
// clang-format on

const QColor green(192, 255, 192);
const QColor yellow(255, 255, 128);
const QColor magenta(255, 192, 255);
const QColor darkBlue(0, 0, 192);

} // namespace

class TestScreens : public QObject
{
    Q_OBJECT
private slots:
    void rectangles_data();
    void rectangles();
    void windowSizeHoldsControlsReach_data();
    void windowSizeHoldsControlsReach();
    void shortScreenScrollsToEveryControl_data();
    void shortScreenScrollsToEveryControl();
    void wordsWrittenAreScrolledIntoView_data();
    void wordsWrittenAreScrolledIntoView();
    void scrollingWindowShrinksToHalfTheRoom_data();
    void scrollingWindowShrinksToHalfTheRoom();
    void fonts_data();
    void fonts();
    void facesCoverCyrillic();
    void colours_data();
    void colours();
    void buttonsAndTextBoxesKeepSystemColours();
    void captionsWrapBetweenWords_data();
    void captionsWrapBetweenWords();
    void question1HeadingBreaksAfterItsFirstLine();
    void labelsStandWhereTheirAlignmentSays_data();
    void labelsStandWhereTheirAlignmentSays();
    void fittingCaptionsLookAsAnyLabel_data();
    void fittingCaptionsLookAsAnyLabel();
    void pictureIsUnscaledAndSharp();
    void startingState_data();
    void startingState();
    void optionButtonsFormOneGroup();
    void arrowKeysMoveTheChoice();
    void checkBoxToggles();
    void focusOrder_data();
    void focusOrder();
    void enterAndEscapePressNoButton_data();
    void enterAndEscapePressNoButton();
};

// Pixels at 96 dpi, worked out by hand from the twips of each record: the tests' one table of
// them (tests/controls.json), which the end-to-end tests click by as well.
void TestScreens::rectangles_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("expected");

    QFile table(u":/tests/controls.json"_s);
    QVERIFY(table.open(QIODevice::ReadOnly));
    const QJsonObject forms = QJsonDocument::fromJson(table.readAll()).object();
    for (int screen : {1, 2, 3}) {
        const QJsonObject controls = forms.value(u"Form%1"_s.arg(screen)).toObject();
        QVERIFY(!controls.isEmpty());
        for (auto control = controls.begin(); control != controls.end(); ++control) {
            const QJsonArray r = control.value().toArray();
            QTest::addRow("Form%d.%s", screen, qPrintable(control.key()))
                    << screen << control.key()
                    << QRect(r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt());
        }
    }
}

void TestScreens::rectangles()
{
    QFETCH(int, screen);
    QFETCH(QString, control);
    QFETCH(QRect, expected);
    const auto built = makeScreen(screen);
    QWidget *widget = child(*built, control);
    QVERIFY2(widget, qPrintable(control));
    QCOMPARE(widget->geometry(), expected);
}

void TestScreens::windowSizeHoldsControlsReach_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QSize>("opening");
    QTest::addColumn<QSize>("client"); // the controls' reach and a margin of 24 pixels
    QTest::newRow("Form1") << 1 << QSize(737, 601) << QSize(737, 366);
    QTest::newRow("Form2") << 2 << QSize(729, 545) << QSize(729, 545);
    QTest::newRow("Form3") << 3 << QSize(721, 393) << QSize(721, 393);
}

// A screen opens at its full size where the screen has room, and never larger than the
// screen's available area; its client area holds every control whole, with the margin.
void TestScreens::windowSizeHoldsControlsReach()
{
    QFETCH(int, screen);
    QFETCH(QSize, opening);
    QFETCH(QSize, client);
    const auto built = makeScreen(screen);
    QWidget *window = built->window();
    QVERIFY(showExposed(window));
    const QSize available = window->screen()->availableSize();
    QVERIFY2(window->width() <= available.width() && window->height() <= available.height(),
             qPrintable(u"%1x%2"_s.arg(window->width()).arg(window->height())));
    // Where the platform shows every window maximized (the web), the screen fills the page.
    if (window->size() != opening && window->size() != available)
        QVERIFY2(opening.width() > available.width() || opening.height() > available.height() - 40,
                 "smaller than its full size on a screen with room for it");
    QVERIFY(!window->isModal());
    // Before it is mapped, a window leaves room for the frame a desktop adds: more than the
    // style's title bar, since a desktop's own is often taller (met where the screen is short,
    // as at scales 1.5 and 2). The web has no frames: there a screen fills the page.
    if (QGuiApplication::platformName() != u"wasm") {
        const int titleBar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
        QVERIFY2(window->height() + titleBar < available.height(),
                 qPrintable(u"%1 + %2 of %3"_s.arg(window->height())
                                    .arg(titleBar)
                                    .arg(available.height())));
    }

    QWidget *area = built->clientArea();
    window->resize(opening);
    QTRY_COMPARE(area->size(), opening);
    QCOMPARE(area->minimumSize(), client);
    const QList<QWidget *> controls = area->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *control : controls) {
        const QRect withMargin = control->geometry().adjusted(0, 0, 24, 24);
        QVERIFY2(area->rect().contains(withMargin), qPrintable(control->objectName()));
        for (QWidget *other : controls)
            QVERIFY2(other == control || !other->geometry().intersects(control->geometry()),
                     qPrintable(control->objectName() + u'/' + other->objectName()));
    }
    // Where the screen has room, no scroll bar takes room from the controls.
    if (window->minimumSize() == client)
        for (auto *bar : window->findChildren<QScrollBar *>())
            QVERIFY(!bar->isVisible());
}

// On a short screen the window is smaller than the controls' reach: the mouse wheel and the
// scroll bars reach every control, and Tab scrolls the focused one into view.
// A window that scrolls may be made smaller, but no smaller than half the room: a smaller one
// would show too little of a question to answer it.
void TestScreens::scrollingWindowShrinksToHalfTheRoom_data()
{
    addScreenRows();
}

void TestScreens::scrollingWindowShrinksToHalfTheRoom()
{
    QFETCH(int, screen);
    const auto built = makeScreen(screen);
    built->window()->fitInto(QSize(400, 300));
    QCOMPARE(built->window()->minimumSize(), QSize(200, 150));
}

void TestScreens::wordsWrittenAreScrolledIntoView_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("typed"); // into question 3's answer box first
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("box");
    QTest::newRow("question 1, результат") << 1 << QString() << u"Command1"_s << u"Text1"_s;
    QTest::newRow("question 1, ответ") << 1 << QString() << u"Command2"_s << u"Text2"_s;
    QTest::newRow("question 2, результат") << 2 << QString() << u"Command1"_s << u"Text1"_s;
    QTest::newRow("question 3, результат") << 3 << u"76"_s << u"Command1"_s << u"Text2"_s;
}

void TestScreens::wordsWrittenAreScrolledIntoView()
{
    // On a phone the screen scrolls both ways; the student has scrolled back to its top left
    // corner, where the question is, and pressed the button.
    QFETCH(int, screen);
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(QString, box);
    const auto built = makeScreen(screen);
    QWidget *window = built->window();
    QVERIFY(showActive(window));
    window->showNormal(); // a web screen fills the page, whose size a unit test does not set
    built->window()->fitInto(QSize(390, 400));
    auto *scroll = window->findChild<QScrollArea *>();
    QVERIFY(scroll);
    if (!typed.isEmpty())
        control<QLineEdit>(*built, u"Text1"_s)->setText(typed);
    auto *written = control<QLineEdit>(*built, box);
    QTRY_VERIFY(scroll->viewport()->width() > 300 && scroll->horizontalScrollBar()->maximum() > 0);
    scroll->horizontalScrollBar()->setValue(0);
    scroll->verticalScrollBar()->setValue(0);
    const QRect before(written->mapTo(scroll->viewport(), QPoint(0, 0)), written->size());
    QVERIFY2(!scroll->viewport()->rect().contains(before), "the box was in view already");
    control<QAbstractButton>(*built, button)->click();
    QVERIFY(!written->text().isEmpty());
    const QRect after(written->mapTo(scroll->viewport(), QPoint(0, 0)), written->size());
    QVERIFY2(scroll->viewport()->rect().contains(after), qPrintable(QDebug::toString(after)));
}

void TestScreens::shortScreenScrollsToEveryControl_data()
{
    addScreenRows();
}

void TestScreens::shortScreenScrollsToEveryControl()
{
    QFETCH(int, screen);
    const auto built = makeScreen(screen);
    QWidget *window = built->window();
    QVERIFY(showActive(window));
    // As on a 1024 x 600 netbook at 125 %: wide enough, not high enough.
    const int width = qMin(800, window->screen()->availableSize().width());
    built->window()->fitInto(QSize(width, 300));
    auto *scroll = window->findChild<QScrollArea *>();
    QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
    if (width == 800)
        QTRY_VERIFY(!scroll->horizontalScrollBar()->isVisible());

    QWidget *viewport = scroll->viewport();
    // As much of the control in view as the view can hold; of a text box, where one types.
    auto wholeInView = [&](QWidget *control) {
        QRect inViewport(control->mapTo(viewport, QPoint(0, 0)), control->size());
        if (qobject_cast<QLineEdit *>(control))
            inViewport = control->inputMethodQuery(Qt::ImCursorRectangle)
                                 .toRect()
                                 .translated(inViewport.topLeft());
        const QRect shown = inViewport & viewport->rect();
        return shown.width() >= qMin(inViewport.width(), viewport->width())
                && shown.height() >= qMin(inViewport.height(), viewport->height());
    };
    const QString first = focusName();
    QStringList visited;
    do {
        QWidget *focused = QApplication::focusWidget();
        QVERIFY2(wholeInView(focused), qPrintable(focused->objectName()));
        visited << focused->objectName();
        QTest::keyClick(focused, Qt::Key_Tab);
    } while (focusName() != first && visited.size() < 20);
    QVERIFY(visited.size() > 3);

    // The wheel scrolls the client area. The web's platform takes the browser's wheel events
    // its own way, and a wheel event made here does not reach the scroll bar there; the
    // browser tests scroll with the browser's wheel instead (e2e_web_devices).
    if (QGuiApplication::platformName() == u"wasm")
        return;
    QScrollBar *bar = scroll->verticalScrollBar();
    bar->setValue(0);
    const QPoint centre = viewport->rect().center();
    QWheelEvent down(centre, viewport->mapToGlobal(centre), {}, {0, -120}, Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &down);
    QVERIFY(bar->value() > 0);
}

void TestScreens::fonts_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("serif");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");

    // clang-format off
    const struct { int screen; const char *control; bool serif; int pixels; bool bold, italic; } rows[] = {
        {1, "Label1", true, 24, true, false},    {1, "Option1", true, 19, true, false},
        {1, "Option4", true, 19, true, false},   {1, "Command1", true, 19, false, false},
        {1, "Text1", false, 24, false, false},   {1, "Command3", true, 19, false, false},
        {2, "Label1", true, 24, true, false},    {2, "Check2", true, 19, false, false},
        {2, "Command2", true, 19, false, false}, {2, "Text1", false, 24, false, false},
        {3, "Label1", true, 24, true, false},    {3, "Label2", true, 21, true, false},
        {3, "Text1", false, 24, false, false},   {3, "Command1", true, 19, false, false},
        {3, "Text2", false, 24, false, false},   {3, "Command3", true, 24, true, true},
    };
    // clang-format on
    for (const auto &row : rows)
        QTest::addRow("Form%d.%s", row.screen, row.control)
                << row.screen << QString::fromLatin1(row.control) << row.serif << row.pixels
                << row.bold << row.italic;
}

// The face actually used is the metric-compatible stand-in for the one the screens name.
void TestScreens::fonts()
{
    QFETCH(int, screen);
    QFETCH(QString, control);
    QFETCH(bool, serif);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    const auto built = makeScreen(screen);
    const QFontInfo used(child(*built, control)->font());
    QCOMPARE(used.family(), serif ? "Geometry Quiz Serif" : "Geometry Quiz Sans");
    QCOMPARE(used.pixelSize(), pixels);
    QCOMPARE(used.bold(), bold);
    QCOMPARE(used.italic(), italic);
}

void TestScreens::facesCoverCyrillic()
{
    const QString alphabet = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя"
                                            "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ0123456789?:,-");
    for (screens::Face face : {screens::Face::TimesNewRoman, screens::Face::MsSansSerif}) {
        for (bool bold : {false, true}) {
            for (bool italic : {false, true}) {
                const QFont font = screens::fontFor(
                        {.face = face,
                         .points = 18,
                         .weight = bold ? screens::Weight::Bold : screens::Weight::Regular,
                         .italic = italic});
                const QFontMetrics metrics(font);
                for (QChar c : alphabet)
                    QVERIFY2(metrics.inFont(c), qPrintable(QFontInfo(font).family() + u' ' + c));
            }
        }
    }
}

void TestScreens::colours_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QColor>("text"); // invalid: the system's button text colour

    QTest::newRow("Form1.Label1") << 1 << "Label1" << green << QColor(Qt::black);
    QTest::newRow("Form1.Option2") << 1 << "Option2" << green << QColor();
    QTest::newRow("Form2.Label1") << 2 << "Label1" << yellow << QColor();
    QTest::newRow("Form2.Check5") << 2 << "Check5" << yellow << QColor();
    QTest::newRow("Form3.Label1") << 3 << "Label1" << magenta << darkBlue;
    QTest::newRow("Form3.Label2") << 3 << "Label2" << magenta << darkBlue;
}

// What the student sees: the rectangle filled with the back colour, the caption in its colour.
void TestScreens::colours()
{
    QFETCH(int, screen);
    QFETCH(QString, control);
    QFETCH(QColor, back);
    QFETCH(QColor, text);
    const auto built = makeScreen(screen);
    QWidget *widget = child(*built, control);
    const QImage image = widget->grab().toImage();
    const QRect all = image.rect();
    QCOMPARE(image.pixelColor(all.topRight()), back);
    QCOMPARE(image.pixelColor(all.bottomRight()), back);
    if (!text.isValid())
        text = QApplication::palette().color(QPalette::ButtonText);
    QVERIFY2(containsColor(image, all, text), qPrintable(text.name()));

    // The window shows its own background wherever no control stands.
    const QImage window = built->window()->grab().toImage();
    QCOMPARE(window.pixelColor(window.rect().bottomRight() - QPoint(2, 2)), back);
}

// The window paints its background itself, so its colour must not leak into the controls
// that show the system's colours.
void TestScreens::buttonsAndTextBoxesKeepSystemColours()
{
    for (int screen : {1, 2, 3}) {
        const auto built = makeScreen(screen);
        const QPalette system = QApplication::palette();
        for (auto *button : built->window()->findChildren<QPushButton *>()) {
            QCOMPARE(button->palette().color(QPalette::Button), system.color(QPalette::Button));
            QCOMPARE(button->palette().color(QPalette::ButtonText),
                     system.color(QPalette::ButtonText));
        }
        for (auto *box : built->window()->findChildren<QLineEdit *>()) {
            QCOMPARE(box->palette().color(QPalette::Base), system.color(QPalette::Base));
            QCOMPARE(box->palette().color(QPalette::Text), system.color(QPalette::Text));
        }
    }
}

void TestScreens::captionsWrapBetweenWords_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("lines");
    QTest::newRow("Form1.Label1") << 1 << "Label1" << 2;
    QTest::newRow("Form1.Option1") << 1 << "Option1" << 1;
    QTest::newRow("Form2.Label1") << 2 << "Label1" << 1;
    QTest::newRow("Form2.Check1") << 2 << "Check1" << 1;
    QTest::newRow("Form2.Check2") << 2 << "Check2" << 2;
    QTest::newRow("Form2.Check3") << 2 << "Check3" << 2;
    QTest::newRow("Form2.Check4") << 2 << "Check4" << 1;
    QTest::newRow("Form2.Check5") << 2 << "Check5" << 2;
    QTest::newRow("Form3.Label1") << 3 << "Label1" << 2;
    QTest::newRow("Form3.Label2") << 3 << "Label2" << 1;
}

// Counted on the rendered control: a wrong face or a lost wrap changes what the student reads.
void TestScreens::captionsWrapBetweenWords()
{
    QFETCH(int, screen);
    QFETCH(QString, control);
    QFETCH(int, lines);
    const auto built = makeScreen(screen);
    QWidget *widget = child(*built, control);
    QRect caption = widget->rect();
    if (auto *box = qobject_cast<screens::WrappingCheckBox *>(widget))
        caption = box->captionRect();
    // At a display scale the picture has more pixels than the widget has logical ones.
    const QImage image = widget->grab().toImage();
    const qreal scale = image.devicePixelRatio();
    const QRect region(QPoint(qCeil(caption.left() * scale), qCeil(caption.top() * scale)),
                       QPoint(qFloor((caption.right() + 1) * scale) - 1,
                              qFloor((caption.bottom() + 1) * scale) - 1));
    const QColor back = image.pixelColor(image.rect().topRight());
    QCOMPARE(inkedLineCount(image, region, back), lines);
    // Nothing cut off at the bottom edge: a descender or a comma's tail that reaches the last
    // row of the rectangle has lost the rest of itself below it.
    const QRect lastRow(region.left(), image.height() - 1, region.width(), 1);
    QCOMPARE(inkedLineCount(image, lastRow, back), 0);
}

// The heading keeps its words on their lines: the first ends with "прямоугольного".
void TestScreens::question1HeadingBreaksAfterItsFirstLine()
{
    const auto form = make<questions::Form1>();
    auto *label = control<QLabel>(*form, "Label1");
    const QImage image = label->grab().toImage();
    const qreal scale = image.devicePixelRatio();
    const QColor back = image.pixelColor(image.rect().topRight());
    // The ink's right end on the first line's rows, against the width of its words.
    int right = -1;
    for (int y = 0; y < int(22 * scale); ++y)
        for (int x = image.width() - 1; x > right; --x)
            if (inkedLineCount(image, QRect(x, y, 1, 1), back))
                right = x;
    const qreal words = QFontMetricsF(label->font())
                                .horizontalAdvance(QStringLiteral(
                                        "Чему равна площадь поверхности прямоугольного"));
    QVERIFY2(qAbs(right / scale - words) < 4, qPrintable(QString::number(right / scale)));
}

void TestScreens::fittingCaptionsLookAsAnyLabel_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("control");
    QTest::newRow("Form2.Label1") << 2 << "Label1";
    QTest::newRow("Form3.Label1") << 3 << "Label1";
    QTest::newRow("Form3.Label2") << 3 << "Label2";
}

// Where its lines fit, a caption is drawn pixel for pixel as a plain QLabel of the same
// caption, font, colours, alignment and size draws it.
void TestScreens::fittingCaptionsLookAsAnyLabel()
{
    QFETCH(int, screen);
    QFETCH(QString, control);
    const auto built = makeScreen(screen);
    auto *label = qobject_cast<QLabel *>(child(*built, control));
    QVERIFY(label);
    const QFontMetricsF metrics(label->font());
    const QRectF natural
            = metrics.boundingRect(QRectF(label->contentsRect()), Qt::TextWordWrap, label->text());
    if (natural.height() > label->height())
        QSKIP("the lines are closed up at this scale");

    QLabel plain(label->text());
    plain.setTextFormat(Qt::PlainText);
    plain.setWordWrap(true);
    plain.setAlignment(label->alignment());
    plain.setFont(label->font());
    plain.setPalette(label->palette());
    plain.setAutoFillBackground(true);
    plain.resize(label->size());
    const QImage expected = plain.grab().toImage();
    const QImage drawn = label->grab().toImage();
    QCOMPARE(drawn.size(), expected.size());
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            differing += drawn.pixel(x, y) != expected.pixel(x, y);
    QCOMPARE(differing, 0);
}

void TestScreens::labelsStandWhereTheirAlignmentSays_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("alignment");
    QTest::newRow("Form1.Label1") << 1 << "Label1"
                                  << "left";
    QTest::newRow("Form2.Label1") << 2 << "Label1"
                                  << "centre";
    QTest::newRow("Form3.Label1") << 3 << "Label1"
                                  << "left";
    QTest::newRow("Form3.Label2") << 3 << "Label2"
                                  << "right";
}

// Measured on the ink: the blank columns left and right of the caption. «Ответ:», the one
// right-aligned caption, fills its label to within a pixel either way, so only its alignment
// can be read.
void TestScreens::labelsStandWhereTheirAlignmentSays()
{
    QFETCH(int, screen);
    QFETCH(QString, control);
    QFETCH(QString, alignment);
    const auto built = makeScreen(screen);
    if (alignment == u"right") {
        QCOMPARE(qobject_cast<QLabel *>(child(*built, control))->alignment()
                         & Qt::AlignHorizontal_Mask,
                 Qt::AlignRight);
        return;
    }
    const QImage image = child(*built, control)->grab().toImage();
    const QColor back = image.pixelColor(image.rect().topRight());
    auto inked = [&](int x) {
        return inkedLineCount(image, QRect(x, 0, 1, image.height()), back) > 0;
    };
    int left = 0;
    while (left < image.width() && !inked(left))
        ++left;
    int right = 0;
    while (right < image.width() && !inked(image.width() - 1 - right))
        ++right;
    // The ink starts and ends inside the first and last letters' own side bearings.
    auto *label = qobject_cast<QLabel *>(child(*built, control));
    const QFontMetricsF metrics(label->font());
    const qreal scale = image.devicePixelRatio();
    const qreal leftMargin = left / scale - metrics.leftBearing(label->text().front());
    const qreal rightMargin = right / scale - metrics.rightBearing(label->text().back());
    const QByteArray margins
            = QByteArray::number(leftMargin) + " / " + QByteArray::number(rightMargin);
    if (alignment == u"left")
        QVERIFY2(leftMargin < 3 && rightMargin > 10, margins);
    else
        QVERIFY2(qAbs(leftMargin - rightMargin) < 2.5 && leftMargin > 10, margins);
}

// Picture pixels map one to one onto logical pixels, with as many device pixels as the screen has.
void TestScreens::pictureIsUnscaledAndSharp()
{
    const auto form = make<questions::Form1>();
    auto *image = control<QLabel>(*form, "Image1");
    const QPixmap picture = image->pixmap();
    // To the nearest logical pixel: at 1.25 the picture has no whole number of device pixels.
    QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(174, 182));
    QCOMPARE(picture.devicePixelRatio(), form->window()->devicePixelRatio());
    QCOMPARE(image->frameShape(), QFrame::NoFrame);
    QCOMPARE(image->alignment(), Qt::AlignLeft | Qt::AlignTop);
}

void TestScreens::startingState_data()
{
    addScreenRows();
}

void TestScreens::startingState()
{
    QFETCH(int, screen);
    const auto built = makeScreen(screen);
    QVERIFY(!built->window()->isVisible());
    for (auto *box : built->window()->findChildren<QLineEdit *>())
        QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
    for (auto *box : built->window()->findChildren<QCheckBox *>()) {
        QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
        QVERIFY(!box->isTristate());
    }
    for (auto *option : built->window()->findChildren<QRadioButton *>())
        QVERIFY2(!option->isChecked(), qPrintable(option->objectName()));
}

void TestScreens::optionButtonsFormOneGroup()
{
    const auto form = make<questions::Form1>();
    QVERIFY(showActive(form->window()));
    auto *option1 = control<QRadioButton>(*form, "Option1");
    auto *option3 = control<QRadioButton>(*form, "Option3");
    const QList<QRadioButton *> options = form->window()->findChildren<QRadioButton *>();
    auto chosen = [&] {
        QStringList names;
        for (auto *option : options)
            if (option->isChecked())
                names << option->objectName();
        return names;
    };
    QCOMPARE(chosen(), QStringList());
    QTest::mouseClick(option1, Qt::LeftButton);
    QCOMPARE(chosen(), QStringList{"Option1"});
    QTest::mouseClick(option3, Qt::LeftButton);
    QCOMPARE(chosen(), QStringList{"Option3"});
    QTest::mouseClick(option3, Qt::LeftButton);
    QCOMPARE(chosen(), QStringList{"Option3"});
}

// Qt's way inside the group: receiving the focus chooses nothing, Space chooses, and once one
// is chosen the arrow keys move the focus and the choice together.
void TestScreens::arrowKeysMoveTheChoice()
{
    const auto form = make<questions::Form1>();
    QVERIFY(showActive(form->window()));
    auto chosen = [&](const char *name) { return control<QRadioButton>(*form, name)->isChecked(); };
    QCOMPARE(focusName(), u"Option1"_s);
    QVERIFY(!chosen("Option1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(focusName(), u"Option2"_s);
    QVERIFY(!chosen("Option2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(chosen("Option2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(focusName(), u"Option3"_s);
    QVERIFY(chosen("Option3") && !chosen("Option2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QVERIFY(chosen("Option2") && !chosen("Option3"));

    // Tab leaves the group; Shift+Tab comes back to the chosen one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusName(), u"Command1"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(focusName(), u"Option2"_s);
}

void TestScreens::checkBoxToggles()
{
    const auto form = make<questions::Form2>();
    QVERIFY(showActive(form->window()));
    auto *box = control<screens::WrappingCheckBox>(*form, "Check3");
    // On the second line of the caption, well past the end of the first line's words.
    const QPoint secondLine(box->captionRect().right() - 10, box->height() - 8);
    // Two states only: no click or key reaches the greyed one.
    const QList<Qt::CheckState> expected{Qt::Checked, Qt::Unchecked, Qt::Checked, Qt::Unchecked};
    QList<Qt::CheckState> states;
    QTest::mouseClick(box, Qt::LeftButton, {}, secondLine);
    states << box->checkState();
    QCOMPARE(focusName(), u"Check3"_s);
    QTest::mouseClick(box, Qt::LeftButton, {}, secondLine);
    states << box->checkState();
    QTest::keyClick(box, Qt::Key_Space);
    states << box->checkState();
    QTest::keyClick(box, Qt::Key_Space);
    states << box->checkState();
    QCOMPARE(states, expected);
}

void TestScreens::focusOrder_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QStringList>("order");
    // The option buttons are one stop of the order, as in every Qt program.
    QTest::newRow("Form1") << 1 << QStringList{"Option1",  "Command1", "Text1",
                                               "Command2", "Text2",    "Command3"};
    QTest::newRow("Form2") << 2 << QStringList{"Check1", "Check2",   "Check3", "Check4",
                                               "Check5", "Command1", "Text1",  "Command2"};
    QTest::newRow("Form3") << 3 << QStringList{"Text1", "Command1", "Text2", "Command3"};
}

void TestScreens::focusOrder()
{
    QFETCH(int, screen);
    QFETCH(QStringList, order);
    const auto built = makeScreen(screen);
    QVERIFY(showActive(built->window()));

    QStringList forward{focusName()};
    for (qsizetype i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << focusName();
    }
    QCOMPARE(forward, order + QStringList{order.first()});

    QStringList backward{focusName()};
    for (qsizetype i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        backward << focusName();
    }
    QStringList reversed{order.first()};
    for (auto it = order.crbegin(); it != order.crend(); ++it)
        reversed << *it;
    QCOMPARE(backward, reversed);
}

void TestScreens::enterAndEscapePressNoButton_data()
{
    addScreenRows();
}

void TestScreens::enterAndEscapePressNoButton()
{
    QFETCH(int, screen);
    const auto built = makeScreen(screen);
    QVERIFY(showActive(built->window()));
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (auto *button : built->window()->findChildren<QPushButton *>())
        spies.push_back(std::make_unique<QSignalSpy>(button, &QPushButton::clicked));
    for (auto *box : built->window()->findChildren<QLineEdit *>()) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Enter);
        QTest::keyClick(box, Qt::Key_Escape);
    }
    for (const auto &spy : spies)
        QCOMPARE(spy->count(), 0);
    QVERIFY(built->window()->isVisible());
}

QUIZ_TEST_MAIN(TestScreens)
#include "tst_screens.moc"
