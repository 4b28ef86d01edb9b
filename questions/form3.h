// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#pragma once

#include "screens/screen.h"

#include <QLocale>

#include <optional>

namespace questions {

// Question 3: the sum of the lengths of all edges of a 9 x 3 x 7 cm box, typed as a number.
class Form3 : public screens::Screen
{
    Q_OBJECT
public:
    Form3();

signals:
    void exitRequested();

private slots:
    void command1Clicked();
};

// The number a typed answer stands for, in the regional settings of \a locale: blanks around it
// ignored, an optional sign, a fractional part and an exponent; the decimal separator the
// regional one, or the other of point and comma where the settings do not group digits with
// it; no digit-group separators, no infinities, no NaN, nothing beyond the range of a normal
// double. Empty when it is not a number.
std::optional<double> toNumber(const QString &text, const QLocale &locale = QLocale());

} // namespace questions
