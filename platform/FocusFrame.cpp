// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FocusFrame.h"

#include <QPainter>

namespace platform {

FocusFrame::FocusFrame(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // With no background filled in, the surrounded component shows through the inside of the
    // frame.
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusFrame::surround(const QRect& area) {
    if (area.isEmpty()) {
        hide();
        return;
    }
    // An area at 10,10 of 20 by 20 gives a frame at 8,8 of 24 by 24, so the line covers none of
    // it.
    setGeometry(area.adjusted(-lineWidth, -lineWidth, lineWidth, lineWidth));
    raise();
    show();
    update();
}

void FocusFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor line = palette().color(QPalette::Active, QPalette::Highlight);
    const QRect r = rect();
    p.fillRect(QRect(r.left(), r.top(), r.width(), lineWidth), line);
    // bottom() is the last row inside: 23 at height 24, so the line fills rows 22 and 23.
    p.fillRect(QRect(r.left(), r.bottom() - lineWidth + 1, r.width(), lineWidth), line);
    p.fillRect(QRect(r.left(), r.top(), lineWidth, r.height()), line);
    p.fillRect(QRect(r.right() - lineWidth + 1, r.top(), lineWidth, r.height()), line);
}

} // namespace platform
