// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "fittinglabel.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace screens {

// Lays the caption out a second time, word-wrapped to the contents width, to learn how many lines
// it takes and whether they fit at the font's own spacing. If they do, or there is only one line,
// QLabel paints; otherwise the lines are drawn here on closer baselines.
void FittingLabel::paintEvent(QPaintEvent *event)
{
    const QRectF area = contentsRect();
    const QFontMetricsF metrics(font());
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WordWrap);
    QTextLayout layout(text(), font(), this);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(area.width());
    layout.endLayout();

    const int lines = layout.lineCount();
    const qreal natural
            = (lines - 1) * metrics.lineSpacing() + metrics.ascent() + metrics.descent();
    if (lines < 2 || natural <= area.height()) {
        QLabel::paintEvent(event);
        return;
    }

    auto inkOf = [&](int index) {
        const QTextLine line = layout.lineAt(index);
        return metrics.tightBoundingRect(text().mid(line.textStart(), line.textLength()));
    };
    // Baselines: the first at its line's ink top, the last with its ink clear of the bottom row.
    const qreal firstBaseline = -inkOf(0).top();
    const qreal lastInkBelow = inkOf(lines - 1).bottom();
    const qreal room = area.height() - 1 - firstBaseline - lastInkBelow;
    // Never wider than the font's own spacing. With a height of 50, ink 10 above the first
    // baseline and 3 below the last, room is 36, so three lines stand 18 apart.
    const qreal spacing = std::min(metrics.lineSpacing(), room / (lines - 1));
    for (int i = 0; i < lines; ++i) {
        QTextLine line = layout.lineAt(i);
        // A line is positioned by its top, so its ascent is taken off the wanted baseline.
        line.setPosition({0, firstBaseline + i * spacing - line.ascent()});
    }
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, area.topLeft());
}

} // namespace screens
