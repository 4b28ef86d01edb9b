// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
// In-process figures: how long each "результат" handler takes, and whether thousands of clicks
// and toggles let the memory grow. Runs on the offscreen platform; prints figures, asserts none.

#include "app/startup.h"
#include "questions/form1.h"
#include "questions/form2.h"
#include "questions/form3.h"
#include "tests/testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using testsupport::control;

namespace {

// Takes the number from the VmRSS line: in "VmRSS:   51200 kB" mid(6) drops the label, trimmed()
// the padding, and the first word gives 51200. The result is -1 where /proc cannot be read or has
// no such line.
long residentKiB()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The whole text is read first, since a /proc file reports a size of 0 and a loop until
    // atEnd() could stop at once.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Times each click by itself. click() runs the connected slots before it returns, so the figure
// covers the handler, but not work left for the event loop, which does not run here between
// clicks. \a repeats must be at least 1, or there is no median, minimum or maximum to read.
void reportHandler(const char *what, QPushButton *button, int repeats)
{
    std::vector<qint64> times;
    times.reserve(std::size_t(repeats));
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        button->click();
        times.push_back(timer.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    // Sorted, so the ends are the extremes. For 2000 clicks the median is element 1000, the upper
    // of the two middle ones. Nanoseconds divided by 1000 give microseconds.
    std::printf("verdict %-10s median %7.1f us  min %7.1f us  max %8.1f us  (%d clicks)\n", what,
                double(times[times.size() / 2]) / 1000, double(times.front()) / 1000,
                double(times.back()) / 1000, repeats);
}

// A pasted answer of \a length characters, shown and then judged, as a student would see it.
void reportLongPaste(questions::Form3 &form, qsizetype length)
{
    auto *answer = control<QLineEdit>(form, "Text1");
    // Zeros in front fill the length: 5 gives "00076". \a length must be at least 2, the room "76"
    // takes.
    QApplication::clipboard()->setText(QString(length - 2, u'0') + u"76"_s);
    // Emptied first, so that the paste is the whole text and not an addition to an earlier one.
    answer->clear();
    answer->setFocus();
    QElapsedTimer timer;
    timer.start();
    answer->paste();
    // Drawing into a pixmap forces the painting that would otherwise wait for the event loop.
    form.window()->grab();
    const qint64 pasted = timer.nsecsElapsed();
    control<QPushButton>(form, "Command1")->click();
    // The timer is not restarted, so the paste's share is taken off.
    const qint64 judged = timer.nsecsElapsed() - pasted;
    // A QLineEdit left at its default limit of 32,767 characters would cut both lengths measured
    // here, hence the check for a whole text.
    std::printf("paste     %lld characters: taken %s, shown in %.1f ms, judged %s in %.1f ms\n",
                qlonglong(length), answer->text().size() == length ? "whole" : "CUT",
                double(pasted) / 1e6, qPrintable(control<QLineEdit>(form, "Text2")->text()),
                double(judged) / 1e6);
}

} // namespace

template<typename Form>
std::unique_ptr<Form> timedBuild(const char *what)
{
    QElapsedTimer timer;
    timer.start();
    auto form = std::move(screens::create<Form>().screen);
    const qint64 built = timer.nsecsElapsed();
    form->window()->show();
    form->window()->grab(); // paints every control once, as the first frame does
    // Both figures count from the same start: 5 ms built and 12 ms painted mean 7 ms for showing
    // and painting.
    std::printf("screen %-11s built in %5.2f ms, built and painted in %5.2f ms\n", what,
                double(built) / 1e6, double(timer.nsecsElapsed()) / 1e6);
    return form;
}

int measure()
{
    // In the order of a run, so that each screen finds the fonts the earlier ones loaded.
    const auto form1Owner = timedBuild<questions::Form1>("question 1");
    const auto form2Owner = timedBuild<questions::Form2>("question 2");
    const auto form3Owner = timedBuild<questions::Form3>("question 3");
    questions::Form1 &form1 = *form1Owner;
    questions::Form2 &form2 = *form2Owner;
    questions::Form3 &form3 = *form3Owner;
    // Lets the events left over from showing the screens run before the handlers are timed.
    QApplication::processEvents();

    control<QRadioButton>(form1, "Option2")->setChecked(true);
    control<QCheckBox>(form2, "Check1")->setChecked(true);
    control<QLineEdit>(form3, "Text1")->setText(u"76"_s);
    reportHandler("question 1", control<QPushButton>(form1, "Command1"), 2000);
    reportHandler("question 2", control<QPushButton>(form2, "Command1"), 2000);
    reportHandler("question 3", control<QPushButton>(form3, "Command1"), 2000);

    reportLongPaste(form3, 100'000);
    reportLongPaste(form3, 10'000'000);
    // Puts the short answer back, or the 10,000 clicks below would each judge ten million
    // characters.
    control<QLineEdit>(form3, "Text1")->setText(u"76"_s);

    // Warm up, then see whether 10,000 of each leave a trace.
    auto *result = control<QPushButton>(form2, "Command1");
    auto *box = control<QCheckBox>(form2, "Check3");
    // One-time allocations fall before the first reading. An even number of toggles, here and
    // below, leaves the box as it was, so both readings see the same state.
    for (int i = 0; i < 1000; ++i) {
        result->click();
        box->click();
    }
    QApplication::processEvents();
    const long before = residentKiB();
    for (int i = 0; i < 10'000; ++i)
        result->click();
    for (int i = 0; i < 10'000; ++i)
        box->click();
    for (int i = 0; i < 10'000; ++i)
        control<QPushButton>(form3, "Command1")->click();
    QApplication::processEvents();
    const long after = residentKiB();
    std::printf("memory    RSS %ld KiB before, %ld KiB after 10,000 result clicks on two screens "
                "and 10,000 check-box toggles: %+ld KiB\n",
                before, after, after - before);
    return 0;
}

int main(int argc, char *argv[])
{
    // Line by line even into a pipe or a file, so that finished figures are out before a later
    // step could end the process.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Must come before the application object, which picks its platform while it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runWithApplication(argc, argv, measure);
}
