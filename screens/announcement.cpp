// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "announcement.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace screens {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

// Qt's own announcement: AT-SPI's Announcement event, UI Automation's notification on Windows.
void announce(QWidget *source, const QString &message)
{
    QAccessibleAnnouncementEvent event(source, message);
    QAccessible::updateAccessibility(&event);
}

namespace {

// A screen that opened before any screen reader asked for the program's controls was introduced
// to no one: on Windows, Qt serves UI Automation only from a reader's first request on, and a
// reader that is already running asks only once the first screen is there. Once a reader is
// there (on Linux too, when one starts in the middle of a run), it hears that screen's question.
class LateIntroduction : public QAccessible::ActivationObserver
{
public:
    LateIntroduction() { QAccessible::installActivationObserver(this); }

    QPointer<QWidget> unheard;

    void accessibilityActiveChanged(bool active) override
    {
        if (!active || !unheard)
            return;
        // Queued: Qt passes events on only once the request that switched it on is answered.
        QTimer::singleShot(0, unheard, [window = unheard] {
            if (window && window->isActiveWindow())
                introduce(window);
        });
        unheard = nullptr;
    }
};

} // namespace

// The screen readers that hear announcements (Orca 48) read no window's description as it
// opens; those of Qt 6.4's time (Orca 43) do, and hear no announcement.
void introduce(QWidget *window)
{
    static LateIntroduction late;
    late.unheard = QAccessible::isActive() ? nullptr : window;
    announce(window, window->accessibleDescription());
}

#else

namespace {

// Qt 6.4 has no announcements, and the screen readers of its time (Orca 43) none to hear: what
// they say at once, wherever the focus is, is a notification that appears. Each window has one,
// made at its first message, that appears anew with each.
class Notice : public QObject
{
public:
    // Found again among the window's children by this name.
    static constexpr QLatin1StringView name{"quiz-notice"};

    explicit Notice(QObject *window) : QObject(window) { setObjectName(name); }
    QString message;
};

class AccessibleNotice : public QAccessibleObject
{
public:
    explicit AccessibleNotice(Notice *notice) : QAccessibleObject(notice) { }

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<Notice *>(object())->message : QString();
    }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
};

} // namespace

void announce(QWidget *source, const QString &message)
{
    QWidget *window = source->window();
    auto *notice = static_cast<Notice *>(
            window->findChild<QObject *>(Notice::name, Qt::FindDirectChildrenOnly));
    if (!notice) {
        notice = new Notice(window);
        QAccessible::registerAccessibleInterface(new AccessibleNotice(notice));
    }
    notice->message = message;
    QAccessibleEvent event(QAccessible::queryAccessibleInterface(notice), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

// The screen readers of Qt 6.4's time read a window's description (its question) with its
// title as it opens.
void introduce(QWidget *) { }

#endif

void sayAlert(QMessageBox *box)
{
#ifdef Q_OS_WIN
    announce(box, box->text() + u' ' + box->informativeText());
#else
    Q_UNUSED(box)
#endif
}

void showStatus(QLineEdit *box, const QString &text)
{
    box->setText(text);
    if (text.isEmpty())
        return;
    // Where the screen scrolls (a phone, a short screen, a page zoomed), the box comes into
    // view: the student sees the words appear, wherever the button that asked stood.
    for (QWidget *above = box->parentWidget(); above; above = above->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(above)) {
            // The whole box, with a little of the screen round it: ensureWidgetVisible()
            // would bring only its text cursor.
            const QRect shown(box->mapTo(area->widget(), QPoint(0, 0)), box->size());
            constexpr int room = 8;
            area->ensureVisible(shown.center().x(), shown.center().y(),
                                shown.width() / 2 + room, shown.height() / 2 + room);
            break;
        }
    }
    announce(box, u"%1: %2"_s.arg(box->accessibleName(), text));
}

} // namespace screens
