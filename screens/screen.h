// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#pragma once

#include "builder.h"

#include <QObject>
#include <QWidget>

#include <memory>

namespace screens {

// A question screen: owns its window, built once from its description. A screen class keeps
// typed pointers to the controls its handlers use, taken from the builder when it is built.
class Screen : public QObject
{
    Q_OBJECT
public:
    ~Screen() override;

    QWidget *window() const { return m_window.get(); }
    // Where the controls stand, inside the window (it scrolls where the window is smaller).
    QWidget *clientArea() const;

    // Visible, in front and active, not modal and with no owner window.
    void show();
    void hide();

protected:
    explicit Screen(std::unique_ptr<QWidget> window);

private:
    std::unique_ptr<QWidget> m_window;
};

// A screen built from its description, or what kept it from being built.
template<typename Form>
struct Creation
{
    std::unique_ptr<Form> screen;
    QString failure;
};

template<typename Form>
Creation<Form> create()
{
    BuiltWindow built = buildWindow(Form::description());
    if (!built.window)
        return {nullptr, built.failure};
    return {std::make_unique<Form>(std::move(built)), {}};
}

} // namespace screens
