// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "outlinestyle.h"

#include <QPainter>
#include <QStyleOption>

namespace screens {

namespace {
// Fusion's outline is the window colour made darker by 140 %: from this grey it comes out at
// about (96, 96, 96), and a check box's, 10 % lighter, at about (105, 105, 105).
const QColor outlineBase(134, 134, 134);
// A dark blue, 6:1 and more against every screen's colour, and unlike any text's or tick's.
const QColor focusFrame(20, 60, 160);

template<typename Option>
void drawWithOutline(const QStyle *base, QStyle::PrimitiveElement element, const Option &option,
                     QPainter *painter, const QWidget *widget)
{
    Option darker(option);
    darker.palette.setColor(QPalette::Window, outlineBase);
    base->drawPrimitive(element, &darker, painter, widget);
}
} // namespace

void OutlineStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                 QPainter *painter, const QWidget *widget) const
{
    // Copied as the kind of option the style reads, or it would draw nothing.
    switch (element) {
    case PE_IndicatorRadioButton:
    case PE_IndicatorCheckBox:
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            drawWithOutline(baseStyle(), element, *button, painter, widget);
            return;
        }
        drawWithOutline(baseStyle(), element, *option, painter, widget);
        return;
    case PE_FrameFocusRect:
        // As Fusion: only once the keyboard has moved the focus (from the start on a screen).
        if (option->state & State_KeyboardFocusChange) {
            painter->save();
            painter->setPen(focusFrame);
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
            painter->restore();
        }
        return;
    case PE_PanelLineEdit:
    case PE_FrameLineEdit:
        if (const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option)) {
            drawWithOutline(baseStyle(), element, *frame, painter, widget);
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

} // namespace screens
