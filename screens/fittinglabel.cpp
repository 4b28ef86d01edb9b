// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "fittinglabel.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace screens {

// One layout serves both ways of drawing: the caption is shaped once a paint.
void FittingLabel::paintEvent(QPaintEvent *)
{
    const QRectF area = contentsRect();
    const QFontMetricsF metrics(font());
    QTextOption option(Qt::AlignLeft); // each line placed below, as a plain label places it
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
    const bool fits = lines < 2 || natural <= area.height();
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    if (fits) {
        // Where QPainter::drawText, and so a plain label, puts each line: a leading apart,
        // each on a whole pixel.
        qreal height = -metrics.leading();
        for (int i = 0; i < lines; ++i) {
            QTextLine line = layout.lineAt(i);
            height = std::ceil(height + metrics.leading());
            line.setPosition({0, height});
            height += line.ascent() + line.descent();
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
    for (int i = 0; i < lines; ++i) {
        const QTextLine line = layout.lineAt(i);
        const qreal free = area.width() - line.horizontalAdvance();
        const qreal x = horizontal & Qt::AlignRight ? free
                : horizontal & Qt::AlignHCenter     ? free / 2
                                                    : 0;
        line.draw(&painter, area.topLeft() + QPointF(x, 0));
    }
}

} // namespace screens
