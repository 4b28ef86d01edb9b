// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#pragma once

#include "builder.h"
#include "screenwindow.h"

#include <QObject>

#include <memory>

namespace screens {

// A question screen: owns its window, built once from its description. A screen class keeps
// typed pointers to the controls its handlers use, taken from the builder when it is built.
class Screen : public QObject
{
    Q_OBJECT
public:
    ~Screen() override;

    ScreenWindow *window() const { return m_window.get(); }
    // Where the controls stand, inside the window (it scrolls where the window is smaller).
    ClientArea *clientArea() const { return m_window->clientArea(); }

    // Where a screen stands: in a window of its own, or over the whole screen (a web page,
    // where the page is the screen and a window's title bar would only take room).
    enum class Placement { OwnWindow, WholeScreen };

    // Visible, in front and active, not modal and with no owner window.
    void show(Placement placement = Placement::OwnWindow);
    void hide();

protected:
    explicit Screen(std::unique_ptr<ScreenWindow> window);

private:
    std::unique_ptr<ScreenWindow> m_window;
};

// A screen built from its description, or what kept it from being built.
template<typename Form>
struct Creation
{
    std::unique_ptr<Form> screen;
    QString failure;
};

template<typename Form>
Creation<Form> create();

// Asked for by every screen's constructor, and made by create() alone: a screen is only ever
// built from its own description, so the controls it takes by index are those of its table.
class BuildKey
{
    BuildKey() = default;
    template<typename Form>
    friend Creation<Form> create();
};

template<typename Form>
Creation<Form> create()
{
    BuiltWindow built = buildWindow(Form::description());
    if (!built.window)
        return {nullptr, built.failure};
    return {std::make_unique<Form>(std::move(built), BuildKey()), {}};
}

} // namespace screens
