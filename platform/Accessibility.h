// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads of the components the form library has and Qt
// does not: a panel's role, its name (its caption unless it is given one)
// and whether it is checked, the panels of the status bar, and places that
// show nothing but tell what lies there (a row's markers) or what just
// happened (the announcer). Qt hands all of it to the desktop's
// accessibility bus (AT-SPI on Linux), where screen readers such as Orca
// read it.
#pragma once

#include <QAccessible>
#include <QWidget>

#include <functional>

namespace platform {

// Makes the accessible interfaces of the components above known to Qt;
// once, before any of them is read. Repeated calls do nothing.
void installAccessibility();

// A place of a window that shows nothing and takes no mouse, with an
// accessible role and name.
class AccessibleArea : public QWidget {
    Q_OBJECT

public:
    AccessibleArea(QAccessible::Role role, QWidget* parent);

    QAccessible::Role role() const { return role_; }

protected:
    void paintEvent(QPaintEvent*) override {}

private:
    QAccessible::Role role_;
};

// Tells a screen reader what just happened: the text becomes its name, and
// it is shown anew, so that a reader that presents notifications as they
// appear speaks it. The accessible role is a notification; a reader may
// also follow the name's change events.
class Announcer : public AccessibleArea {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& text);
    const QString& lastAnnouncement() const { return last_; }

private:
    QString last_;
};

// A screen reader, or another client of the accessibility bus, reads the
// windows. Only then are the names worked out that the windows do not show
// (the board's cells, the status bar's panels): a player without one pays
// nothing for them.
bool screenReaderReading();

// Calls `started` whenever a screen reader starts reading, so that the
// names held back until then are given at once.
class ScreenReaderWatch final : public QAccessible::ActivationObserver {
public:
    explicit ScreenReaderWatch(std::function<void()> started);
    ~ScreenReaderWatch() override;
    ScreenReaderWatch(const ScreenReaderWatch&) = delete;
    ScreenReaderWatch& operator=(const ScreenReaderWatch&) = delete;
    void accessibilityActiveChanged(bool active) override;

private:
    std::function<void()> started_;
};

// Gives `widget` the accessible name or description `text`, unless it has
// it already: a screen reader hears of every change.
void setSpokenName(QWidget* widget, const QString& text);
void setSpokenDescription(QWidget* widget, const QString& text);

} // namespace platform
