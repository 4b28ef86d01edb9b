// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "fittinglabel.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace screens {

// One layout serves both the check and the painting: shaping the caption is most of what
// painting a label costs, and QLabel would shape it again.
void FittingLabel::paintEvent(QPaintEvent *)
{
    const QRectF area = contentsRect();
    const QFontMetricsF metrics(font());
    // Laid out left-aligned; each line is placed on its own below, as QLabel places it.
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(Qt::LeftToRight);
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
        // QLabel's own placement: each line at the next whole pixel below the one before.
        qreal top = 0;
        for (int i = 0; i < lines; ++i) {
            QTextLine line = layout.lineAt(i);
            line.setPosition({0, std::ceil(top)});
            top = std::ceil(top) + line.ascent() + line.descent() + metrics.leading();
        }
    } else {
        auto inkOf = [&](int index) {
            const QTextLine line = layout.lineAt(index);
            return metrics.tightBoundingRect(text().mid(line.textStart(), line.textLength()));
        };
        // Baselines: the first at its line's ink top, the last with its ink clear of the
        // bottom row.
        const qreal firstBaseline = -inkOf(0).top();
        const qreal lastInkBelow = inkOf(lines - 1).bottom();
        const qreal room = area.height() - 1 - firstBaseline - lastInkBelow;
        const qreal spacing = std::min(metrics.lineSpacing(), room / (lines - 1));
        for (int i = 0; i < lines; ++i) {
            QTextLine line = layout.lineAt(i);
            line.setPosition({0, firstBaseline + i * spacing - line.ascent()});
        }
    }

    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    for (int i = 0; i < lines; ++i) {
        const QTextLine line = layout.lineAt(i);
        qreal left = 0;
        if (horizontal & Qt::AlignRight)
            left = area.width() - line.horizontalAdvance();
        else if (horizontal & Qt::AlignHCenter)
            left = (area.width() - line.horizontalAdvance()) / 2;
        line.draw(&painter, area.topLeft() + QPointF(left, 0));
    }
}

} // namespace screens
