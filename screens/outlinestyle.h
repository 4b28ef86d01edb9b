// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#pragma once

#include <QProxyStyle>

namespace screens {

// The platform's style, but for the outlines of option circles, check boxes and text boxes.
// Fusion (Linux, the web) derives them from the colour behind a control, a little darker: on
// the screens' light colours they stood at about 1.6 to 2:1, too faint to find a control by. Here
// they are a dark grey, at 3:1 and more against every screen's colour. The focus is a plain dark
// frame: Fusion's tinted box round the first option of a screen read as a marked answer.
class OutlineStyle : public QProxyStyle
{
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};

} // namespace screens
