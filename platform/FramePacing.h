// SPDX-License-Identifier: GPL-3.0-or-later
// A loop of the game that lets pending events through at every step (the
// computer's opening rows, the quick start) would have its window drawn and
// sent to the screen at every step. While a FramePacing stands, the
// window's repaints are held to at most one a frame: each step still lets
// every pending event through, and what the steps changed is drawn with the
// next frame, the rest when the pacing ends.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace platform {

class FramePacing final : public QObject {
public:
    // A frame of the screen.
    static constexpr int kFrameMs = 16;

    explicit FramePacing(QWidget* window, int frameMs = kFrameMs);
    // The repaint held back last is made now.
    ~FramePacing() override;
    FramePacing(const FramePacing&) = delete;
    FramePacing& operator=(const FramePacing&) = delete;

    // A step of the loop, before it lets the events through: a repaint held
    // back is let through once its frame is due.
    void step();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool frameDue() const;
    void askForRepaint();

    QPointer<QWidget> window_;
    int frameMs_;
    QElapsedTimer lastFrame_;
    bool owed_ = false;
};

} // namespace platform
