// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#pragma once

#include "description.h"

#include <QObject>
#include <QWidget>

#include <memory>
#include <stdexcept>

QT_BEGIN_NAMESPACE
class QCheckBox;
QT_END_NAMESPACE

namespace screens {

// A question screen: owns its window, built once from its description, and reaches its
// controls by their names. It keeps nothing else.
class Screen : public QObject
{
    Q_OBJECT
public:
    explicit Screen(const ScreenDescription &description);
    ~Screen() override;

    QWidget *window() const { return m_window.get(); }

    // Visible, in front and active, not modal and with no owner window.
    void show();
    void hide();

    template<typename Control>
    Control *control(const char *name) const
    {
        auto *found = m_window->findChild<Control *>(QLatin1StringView(name),
                                                     Qt::FindDirectChildrenOnly);
        if (!found)
            throw std::logic_error(std::string("на экране нет элемента ") + name);
        return found;
    }

private:
    std::unique_ptr<QWidget> m_window;
};

// The state that the answer checks compare: 0 unticked, 1 ticked, 2 greyed.
int checkBoxState(const QCheckBox &box);

} // namespace screens
