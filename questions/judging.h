// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
// The answer checks of the three questions: what the student chose, ticked or typed in, the
// verdict out. The screens only read their controls and write the verdict.
#pragma once

#include <QLocale>
#include <QString>

#include <array>
#include <optional>

namespace questions {

// Question 1: only "208" is right.
QString question1Verdict(bool chose208);

// Question 2: the ticks of the five statements, in order; only the first and the fourth are true.
QString question2Verdict(const std::array<bool, 5> &ticks);

// Question 3: the sum of the edges of a 9 x 3 x 7 cm box, compared exactly.
QString question3Verdict(double number);

// The number a typed answer stands for, in the regional settings of \a locale: blanks around it
// ignored, an optional sign, a fractional part and an exponent; the decimal separator the
// regional one, or the other of point and comma where the settings do not group digits with
// it; no digit-group separators, no infinities, no NaN, nothing beyond the range of a normal
// double. Empty when it is not a number.
std::optional<double> toNumber(const QString &text, const QLocale &locale);

// \a number without the zeros before its first digit and after its last decimal, which change
// no value: reading millions of them would take seconds. One decimal stays (",000" -> ",0").
QString withoutIdleZeros(const QString &number, const QString &decimal);

} // namespace questions
