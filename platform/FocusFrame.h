// SPDX-License-Identifier: GPL-3.0-or-later
// The frame that shows which place of a window has the keyboard's focus
// where the form library's components draw none: a two-pixel line in the
// desktop's highlight colour around a rectangle. It lies above its
// siblings, takes no mouse and is shown only while the keyboard is in use,
// so that the window keeps its look for the mouse.
#pragma once

#include <QWidget>

namespace platform {

class FocusFrame : public QWidget {
    Q_OBJECT

public:
    // The frame's line is this wide, outside the rectangle it surrounds.
    static constexpr int lineWidth = 2;

    explicit FocusFrame(QWidget* parent);

    // Shows the frame around `area` (in the parent's coordinates), in front
    // of its siblings; an empty area hides it.
    void surround(const QRect& area);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform
