// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FramePacing.h"

#include <QApplication>
#include <QEvent>

namespace platform {

FramePacing::FramePacing(QWidget* window, int frameMs) : window_(window), frameMs_(frameMs) {
    if (window_) window_->installEventFilter(this);
}

FramePacing::~FramePacing() {
    if (!window_) return;
    window_->removeEventFilter(this);
    // Widgets changed while their repaint was held back wait for one that
    // nothing asks for any more: it is asked for here.
    if (owed_) askForRepaint();
}

bool FramePacing::frameDue() const {
    return !lastFrame_.isValid() || lastFrame_.elapsed() >= frameMs_;
}

void FramePacing::askForRepaint() {
    QApplication::postEvent(window_, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

void FramePacing::step() {
    if (window_ && owed_ && frameDue()) askForRepaint();
}

bool FramePacing::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_ || event->type() != QEvent::UpdateRequest) return false;
    // A dialog opened from within the loop runs a loop of its own, which
    // does not step this one: the window is drawn as usual meanwhile.
    if (frameDue() || QApplication::activeModalWidget()) {
        lastFrame_.start();
        owed_ = false;
        return false;
    }
    owed_ = true;
    return true;
}

} // namespace platform
