// SPDX-License-Identifier: GPL-3.0-or-later
// A loop that lets events through at every step has its window drawn at
// most once a frame while a FramePacing stands, and what it held back is
// drawn when the pacing ends.
#include "platform/FramePacing.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class CountedWidget final : public QWidget {
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

struct Pacing : testing::Test {
    void SetUp() override {
        window.resize(200, 100);
        child.setGeometry(10, 10, 50, 50);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::processEvents();
        child.paints = 0;
    }
    // One step of a loop: the child changes, the events go through.
    void step(platform::FramePacing& pacing) {
        child.update();
        pacing.step();
        QApplication::processEvents();
    }
    QWidget window;
    CountedWidget child{&window};
};

TEST_F(Pacing, TheFirstStepIsDrawnAndTheRestWaitForTheirFrame) {
    {
        // A frame far longer than the test: nothing after the first step is due.
        platform::FramePacing pacing(&window, 60'000);
        step(pacing);
        EXPECT_EQ(child.paints, 1) << "the first step is drawn at once";
        for (int i = 0; i < 5; ++i) step(pacing);
        EXPECT_EQ(child.paints, 1) << "the steps within one frame are held back";
    }
    QApplication::processEvents();
    EXPECT_EQ(child.paints, 2) << "what was held back is drawn when the pacing ends";
    child.update();
    QApplication::processEvents();
    EXPECT_EQ(child.paints, 3) << "and the window is drawn as before afterwards";
}

TEST_F(Pacing, AStepIsDrawnOnceItsFrameIsDue) {
    platform::FramePacing pacing(&window, 1);
    step(pacing);
    QTest::qWait(5);
    step(pacing);
    QApplication::processEvents();
    EXPECT_EQ(child.paints, 2);
}

} // namespace
