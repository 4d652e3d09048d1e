// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Panel.h"

#include "platform/DesignColour.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>

#include <algorithm>

namespace platform {

void Panel::drawBevel(QPainter& p, QRect& r, Bevel bevel, int lines) {
    if (bevel == Bevel::None) return;
    const BevelColours colours = bevelColours(buttonFace());
    // The top and left edges in one colour, the right and bottom edges
    // (with both of their corners) in the other.
    const bool raised = bevel == Bevel::Raised;
    const QColor& topLeft = raised ? colours.light : colours.shadow;
    const QColor& bottomRight = raised ? colours.shadow : colours.light;
    for (int i = 0; i < lines && r.width() > 0 && r.height() > 0; ++i) {
        p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), topLeft);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
        r.adjust(1, 1, -1, -1);
    }
}

Panel::Panel(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(false);
    // The whole rectangle is painted each time.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::setBevelInner(Bevel bevel) {
    if (bevelInner_ == bevel) return;
    bevelInner_ = bevel;
    update();
}

void Panel::setBevelOuter(Bevel bevel) {
    if (bevelOuter_ == bevel) return;
    bevelOuter_ = bevel;
    update();
}

void Panel::setBevelWidth(int width) {
    width = std::max(width, 1);
    if (bevelWidth_ == width) return;
    bevelWidth_ = width;
    update();
}

QColor Panel::buttonFace() {
    return QApplication::palette().color(QPalette::Active, QPalette::Button);
}

QColor Panel::color() const {
    return followsButtonFace_ ? buttonFace() : color_;
}

void Panel::setColor(const QColor& color) {
    // The comparison is made with the palette of this moment; a match makes the panel follow later
    // palette changes too.
    const bool follow = color == buttonFace();
    // While the panel follows the button face, color_ is not read, so a difference there needs no
    // repaint.
    if (follow == followsButtonFace_ && (follow || color == color_)) return;
    followsButtonFace_ = follow;
    color_ = color;
    update();
}

void Panel::setCaption(const QString& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    update();
}

void Panel::setAlignment(Qt::Alignment alignment) {
    if (alignment_ == alignment) return;
    alignment_ = alignment;
    update();
}

QColor Panel::fontColor() const {
    return followsPaletteText_
               ? QApplication::palette().color(QPalette::Active, QPalette::ButtonText)
               : fontColor_;
}

QColor Panel::shownFontColor() const {
    // A caption that follows the palette on a colour of the design's own is
    // the design's text on it, as it is on the design's face.
    if (followsPaletteText_)
        return followsButtonFace_ ? fontColor() : designTextOn(QColor(Qt::black), color());
    return designTextOn(fontColor_, color());
}

void Panel::setFontColor(const QColor& color) {
    // The first call goes through even when the colour looks the same, because it also ends the
    // following of the palette.
    if (!followsPaletteText_ && fontColor_ == color) return;
    followsPaletteText_ = false;
    fontColor_ = color;
    update();
}

void Panel::resetFontColor() {
    if (followsPaletteText_) return;
    followsPaletteText_ = true;
    update();
}

void Panel::setAccessibleChecked(bool checked) {
    if (accessibleChecked_ == checked) return;
    accessibleChecked_ = checked;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

QRect Panel::innerRect() const {
    int inset = 0;
    if (bevelOuter_ != Bevel::None) inset += bevelWidth_;
    if (bevelInner_ != Bevel::None) inset += bevelWidth_;
    return rect().adjusted(inset, inset, -inset, -inset);
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, color());
    drawBevel(p, r, bevelOuter_, bevelWidth_);
    drawBevel(p, r, bevelInner_, bevelWidth_);
    if (caption_.isEmpty() || r.isEmpty()) return;
    // A disabled panel is drawn like an enabled one.
    p.setClipRect(r);
    p.setFont(font());
    p.setPen(shownFontColor());
    const Qt::Alignment horizontal = alignment_ & Qt::AlignHorizontal_Mask;
    p.drawText(r,
               static_cast<int>((horizontal ? horizontal : Qt::AlignHCenter) | Qt::AlignVCenter |
                                Qt::TextSingleLine),
               caption_);
}

void Panel::mousePressEvent(QMouseEvent* event) {
    pressed_ |= event->button();
    if (event->button() == Qt::LeftButton) clickPending_ = true;
    emit mouseDown(this, event->button(), event->modifiers(), event->position().toPoint());
}

void Panel::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMove(this, event->buttons(), event->modifiers(), event->position().toPoint());
}

void Panel::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    pressed_ &= ~event->button();
    if (event->button() == Qt::LeftButton && clickPending_) {
        // Cleared before the signal, so that a handler finds the click already finished.
        clickPending_ = false;
        if (rect().contains(pos)) {
            // The click handler may free the panel; then no mouseUp follows.
            const QPointer<Panel> alive(this);
            emit clicked(this);
            if (!alive) return;
        }
    }
    emit mouseUp(this, event->button(), event->modifiers(), pos);
}

void Panel::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click counts as a press but not as the
    // start of a click. Some platforms deliver it as a press before the
    // double click; then its mouseDown has been sent already.
    const bool pressSeen = pressed_.testFlag(event->button());
    pressed_ |= event->button();
    // The release that follows then emits mouseUp without a second clicked.
    clickPending_ = false;
    if (event->button() == Qt::LeftButton) {
        const QPointer<Panel> alive(this);
        emit doubleClicked(this);
        if (!alive) return;
    }
    if (!pressSeen)
        emit mouseDown(this, event->button(), event->modifiers(), event->position().toPoint());
}

void Panel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) update();
    QFrame::changeEvent(event);
}

} // namespace platform
