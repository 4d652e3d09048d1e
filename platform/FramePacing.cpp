// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FramePacing.h"

#include <QCoreApplication>
#include <QEvent>

namespace platform {

FramePacing::FramePacing(QWidget* window) : window_(window) {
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
    return !lastFrame_.isValid() || lastFrame_.elapsed() >= kFrameMs;
}

void FramePacing::askForRepaint() {
    QCoreApplication::postEvent(window_, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

void FramePacing::step() {
    if (window_ && owed_ && frameDue()) askForRepaint();
}

bool FramePacing::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_ || event->type() != QEvent::UpdateRequest) return false;
    if (frameDue()) {
        lastFrame_.start();
        owed_ = false;
        return false;
    }
    owed_ = true;
    return true;
}

} // namespace platform
