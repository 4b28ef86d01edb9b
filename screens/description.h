// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
// Screen descriptions: constant records that every window of the quiz is built from.
#pragma once

#include <QStringView>

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

namespace screens {

// Positions and sizes are in twips: 1440 per logical inch, 15 per pixel at 96 dpi.
constexpr int twipsPerInch = 1440;
constexpr int pixelsPerLogicalInch = 96;

// The one place where twips become Qt's device-independent pixels.
constexpr int twipsToPixels(int twips)
{
    return (twips * pixelsPerLogicalInch + twipsPerInch / 2) / twipsPerInch;
}

struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;
    friend constexpr bool operator==(const Rgb &, const Rgb &) = default;
};

enum class Face { TimesNewRoman, MsSansSerif };

enum class Weight { Regular = 400, Bold = 700 };

struct FontSpec
{
    Face face = Face::TimesNewRoman;
    double points = 0;
    Weight weight = Weight::Regular;
    bool italic = false;
};

enum class ControlKind { Label, TextBox, PushButton, CheckBox, OptionButton, Image };

enum class Alignment { Left, Right, Centre };

constexpr int noTabIndex = -1;

struct ControlRecord
{
    std::string_view name;
    ControlKind kind = ControlKind::Label;
    QStringView caption = {};
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int tabIndex = noTabIndex;
    FontSpec font = {};
    std::optional<Rgb> back = {};
    std::optional<Rgb> fore = {};
    Alignment alignment = Alignment::Left;
    QStringView picture = {};        // a Qt resource path
    QStringView accessibleName = {}; // what a screen reader says for a control without a caption
};

struct WindowRecord
{
    std::string_view name;
    QStringView title;
    int designWidth = 0;
    int designHeight = 0;
    Rgb background;
};

struct ScreenDescription
{
    WindowRecord window;
    std::span<const ControlRecord> controls;
};

struct TwipsSize
{
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const TwipsSize &, const TwipsSize &) = default;
};

// The smallest client area that shows every control whole.
constexpr TwipsSize controlsReach(std::span<const ControlRecord> controls)
{
    TwipsSize reach;
    for (const ControlRecord &c : controls) {
        reach.width = std::max(reach.width, c.left + c.width);
        reach.height = std::max(reach.height, c.top + c.height);
    }
    return reach;
}

// Beyond the controls' reach, at the right and at the bottom, every screen keeps the margin
// that its designs keep at the left.
constexpr int marginBeyondReach = 360;

constexpr TwipsSize reachWithMargin(std::span<const ControlRecord> controls)
{
    const TwipsSize reach = controlsReach(controls);
    return {reach.width + marginBeyondReach, reach.height + marginBeyondReach};
}

// The size a window opens at where the screen has room: the design size, grown where the
// controls and their margin reach further.
constexpr TwipsSize openingClientSize(const ScreenDescription &screen)
{
    const TwipsSize reach = reachWithMargin(screen.controls);
    return {std::max(reach.width, screen.window.designWidth),
            std::max(reach.height, screen.window.designHeight)};
}

constexpr bool takesFocus(ControlKind kind)
{
    switch (kind) {
    case ControlKind::TextBox:
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
        return true;
    case ControlKind::Label:
    case ControlKind::Image:
        return false;
    }
    return false;
}

// Checks that let a malformed table fail the build.
constexpr bool hasUniqueNames(std::span<const ControlRecord> controls)
{
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            if (controls[i].name == controls[j].name)
                return false;
    return true;
}

constexpr bool hasUniqueTabIndexes(std::span<const ControlRecord> controls)
{
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const bool needsIndex = controls[i].kind != ControlKind::Image;
        if (needsIndex != (controls[i].tabIndex != noTabIndex))
            return false;
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            if (needsIndex && controls[i].tabIndex == controls[j].tabIndex)
                return false;
    }
    return true;
}

constexpr bool liesOnWholePixels(std::span<const ControlRecord> controls)
{
    return std::all_of(controls.begin(), controls.end(), [](const ControlRecord &c) {
        constexpr int twipsPerPixel = twipsPerInch / pixelsPerLogicalInch;
        return c.left % twipsPerPixel == 0 && c.top % twipsPerPixel == 0
                && c.width % twipsPerPixel == 0 && c.height % twipsPerPixel == 0;
    });
}

constexpr bool isWellFormed(const ScreenDescription &screen)
{
    return hasUniqueNames(screen.controls) && hasUniqueTabIndexes(screen.controls)
            && liesOnWholePixels(screen.controls);
}

// Where a control of a known kind stands among its screen's records. Its kind is part of its
// type, so the builder can hand the control over as the class that kind is built as.
template<ControlKind Kind>
struct ControlIndex
{
    std::size_t value;
};

// Not constexpr: reaching it while the build evaluates indexOf() fails the build.
inline std::size_t noSuchControl()
{
    return 0;
}

// Where the control \a name of \a Kind stands among \a controls, worked out while building, so
// that a screen can never ask for a control its table does not have, or has of another kind.
template<ControlKind Kind>
consteval ControlIndex<Kind> indexOf(std::span<const ControlRecord> controls, std::string_view name)
{
    std::size_t found = controls.size();
    for (std::size_t i = 0; i < controls.size() && found == controls.size(); ++i)
        if (controls[i].name == name && controls[i].kind == Kind)
            found = i;
    // Under a condition of its own: GCC 10 rejects a consteval function that ends in a call
    // it cannot evaluate, even one the evaluation never reaches.
    if (found == controls.size())
        noSuchControl();
    return {found};
}

} // namespace screens
