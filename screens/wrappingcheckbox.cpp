// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "wrappingcheckbox.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace screens {

namespace {
// Draws a check box in two parts, the style's indicator and a word-wrapped caption to its right,
// and accepts clicks over the whole control. These flags serve both drawing and measuring the
// caption, so the focus frame breaks lines where the text does.
constexpr int captionFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
}

// QRect::right() is the last column inside the indicator, hence the extra 1: an indicator over
// columns 0 to 12 with a spacing of 6 puts the caption's left edge at 19.
QRect WrappingCheckBox::captionRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    const int spacing = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
    QRect caption = rect();
    caption.setLeft(indicator.right() + 1 + spacing);
    return caption;
}

void WrappingCheckBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    // A copy, so that narrowing the rectangle to the indicator leaves the full one in option.
    QStyleOptionButton indicator = option;
    indicator.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicator);

    const QRect caption = captionRect();
    painter.drawItemText(caption, captionFlags, palette(), isEnabled(), text(), foregroundRole());

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Frames the text itself, not its whole area, one pixel wider on each side but never
        // beyond the control.
        focus.rect = fontMetrics()
                             .boundingRect(caption, captionFlags, text())
                             .adjusted(-1, 0, 1, 0)
                             .intersected(rect());
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

// The whole rectangle answers a click, as the caption may lie on several lines.
bool WrappingCheckBox::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

} // namespace screens
