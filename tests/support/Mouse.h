// SPDX-License-Identifier: GPL-3.0-or-later
// Mouse gestures sent to the real widgets the way the platform delivers them.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace testing_support {

inline void sendMouse(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButton button,
                      Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = {}) {
    QMouseEvent e(type, QPointF(local), QPointF(target->mapToGlobal(local)), button, buttons,
                  modifiers);
    QApplication::sendEvent(target, &e);
}

// Qt's order of a double click: press, release, press, double click,
// release; the last release goes to whatever lies under the mouse by then
// (`fallback` when nothing does).
inline void doubleClick(QWidget* widget, QWidget* fallback, QPoint at = {5, 5}) {
    const QPoint global = widget->mapToGlobal(at);
    sendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    sendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    QWidget* under = QApplication::widgetAt(global);
    QWidget* target = under ? under : fallback;
    sendMouse(target, QEvent::MouseButtonRelease, target->mapFromGlobal(global), Qt::LeftButton,
              Qt::NoButton);
}

} // namespace testing_support
