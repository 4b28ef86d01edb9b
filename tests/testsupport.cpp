// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "testsupport.h"

#include "questions/form1.h"
#include "questions/form2.h"
#include "questions/form3.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>

using namespace Qt::StringLiterals;

namespace testsupport {

// Helpers for tests of the question screens: they build a screen by number, supply data rows,
// measure rendered images pixel by pixel, and send focus and keys to widgets. The image functions
// share the small colour helpers between them and read only the picture they are given. Here 1 and
// 2 pick their forms and any other number gives the third.
std::unique_ptr<screens::Screen> makeScreen(int number)
{
    switch (number) {
    case 1:
        return make<questions::Form1>();
    case 2:
        return make<questions::Form2>();
    default:
        return make<questions::Form3>();
    }
}

void addScreenRows()
{
    QTest::addColumn<int>("screen");
    for (int screen : {1, 2, 3})
        QTest::addRow("Form%d", screen) << screen;
}

// The fallback also applies when the variable is set but does not parse as an integer; a set 0 is
// kept.
int setting(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

namespace {
// Sums the differences of the three channels, so faint smoothing at glyph edges is ignored: 20 in
// each channel makes 60, which does not yet count.
bool standsOut(QRgb pixel, QColor background)
{
    constexpr int threshold = 60;
    return std::abs(qRed(pixel) - background.red()) + std::abs(qGreen(pixel) - background.green())
            + std::abs(qBlue(pixel) - background.blue())
            > threshold;
}
} // namespace

int inkedLineCount(const QImage &image, QRect region, QColor background)
{
    // Accents such as the breve of "й" stand a pixel or two above their letter; lines lie further
    // apart.
    constexpr int rowsBetweenLines = 3;
    int lines = 0;
    // Starts as if enough blank rows had passed, so ink in the region's very first row counts as a
    // line. Later, ink after two blank rows continues the line, and after three it begins a new
    // one.
    int blankRows = rowsBetweenLines;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        bool inked = false;
        for (int x = region.left(); x <= region.right() && !inked; ++x)
            inked = standsOut(image.pixel(x, y), background);
        if (inked && blankRows >= rowsBetweenLines)
            ++lines;
        blankRows = inked ? 0 : blankRows + 1;
    }
    return lines;
}

namespace {
double luminance(QRgb pixel)
{
    // Undoes the sRGB transfer curve, since the channel weights below apply to linear light.
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel))
            + 0.0722 * linear(qBlue(pixel));
}

// The order of the colours does not matter: black and white give 1.05 / 0.05 = 21 either way, and
// equal colours give 1.
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
} // namespace

double textContrast(const QImage &image)
{
    // Alpha is forced to opaque, so pixels that differ only in alpha count as one colour. The
    // image needs at least one pixel for there to be a commonest colour.
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000];
    const QRgb background
            = std::max_element(counts.begin(), counts.end(), [](const auto &a, const auto &b) {
                  return a.second < b.second;
              })->first;
    double best = 1;
    for (const auto &[pixel, count] : counts)
        best = std::max(best, contrast(pixel, background));
    return best;
}

bool containsColor(const QImage &image, QRect region, QColor color)
{
    // Both sides compare through rgb(), which drops alpha.
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (image.pixelColor(x, y).rgb() == color.rgb())
                return true;
    return false;
}

bool showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

void typeText(QWidget *widget, const QString &text)
{
    // A character beyond ASCII has no Latin key to click, so it travels as the text of an unknown
    // key, which is what a text box inserts.
    for (QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void ignoreOffscreenNoise()
{
    // Static because a message handler is a plain function pointer: the lambda can capture
    // nothing, yet must pass other messages on to the previous handler.
    static QtMessageHandler next = nullptr;
    next = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
                if (message.startsWith(u"This plugin does not support"))
                    return;
                next(type, context, message);
            });
}

QString focusName()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : u"(none)"_s;
}

} // namespace testsupport
