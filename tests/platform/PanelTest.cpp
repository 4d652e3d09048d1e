// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Panel.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using platform::Panel;

namespace {

// Checks a panel in two ways: by grabbing it into an image and reading single pixels, and by
// sending it synthetic mouse events and comparing the signals it emits. The pixel tests set a
// fixed size and colours, so an expected edge can be counted from the size and the bevel width.
// The mouse tests share one fixture, which connects the signals before a test acts and writes each
// as a line of text, so the order of the lines is the order of emission.
const QColor white(0xFF, 0xFF, 0xFF);
const QColor shadow(0x80, 0x80, 0x80);
const QColor fill(0x12, 0x34, 0x56);

// QColor compares its colour model as well as its components, so the pixel is brought to RGB, the
// model of the constants above.
QColor pixel(const QImage& image, int x, int y) {
    return image.pixelColor(x, y).toRgb();
}

// Grabbing renders a hidden widget too, so the pixel tests never show the panel. Image and widget
// coordinates agree only at a device pixel ratio of 1.
QImage paint(Panel& panel) {
    return panel.grab().toImage();
}

} // namespace

TEST(Panel, StartsAsRaisedOneLineButtonFacePanel) {
    Panel panel;
    EXPECT_EQ(panel.bevelOuter(), Panel::Bevel::Raised);
    EXPECT_EQ(panel.bevelInner(), Panel::Bevel::None);
    EXPECT_EQ(panel.bevelWidth(), 1);
    EXPECT_TRUE(panel.isButtonFace());
    EXPECT_EQ(panel.color(), Panel::buttonFace());
    EXPECT_EQ(panel.alignment(), Qt::AlignCenter);
}

// A panel of the button face, by default or set to it, is drawn in the
// button face of the palette in force, also after the palette changed; a
// panel of another colour keeps it.
TEST(Panel, ColourEqualToButtonFaceFollowsThePalette) {
    const QPalette original = QApplication::palette();
    // The palette belongs to the whole application. The destructor puts it back even when a failed
    // ASSERT leaves the test early, so later tests start from the same colours.
    struct Restore {
        QPalette palette;
        ~Restore() { QApplication::setPalette(palette); }
    } restore{original};

    Panel byDefault;
    Panel setToFace;
    setToFace.setColor(Panel::buttonFace());
    Panel coloured;
    coloured.setColor(fill);
    for (Panel* p : {&byDefault, &setToFace, &coloured}) p->resize(40, 22);
    ASSERT_TRUE(setToFace.isButtonFace());
    ASSERT_FALSE(coloured.isButtonFace());
    const QColor face = original.color(QPalette::Active, QPalette::Button);
    EXPECT_EQ(pixel(paint(byDefault), 20, 11), face);
    EXPECT_EQ(pixel(paint(setToFace), 20, 11), face);

    const QColor otherFace(0x2A, 0xB0, 0x3C);
    // Were the two colours equal, the checks after the change would pass for a panel that ignores
    // the palette.
    ASSERT_NE(face, otherFace);
    QPalette changed = original;
    // Without a colour group this sets the role for active, inactive and disabled widgets alike,
    // so the panel's state does not matter.
    changed.setColor(QPalette::Button, otherFace);
    QApplication::setPalette(changed);

    EXPECT_EQ(pixel(paint(byDefault), 20, 11), otherFace);
    EXPECT_EQ(pixel(paint(setToFace), 20, 11), otherFace);
    EXPECT_EQ(pixel(paint(coloured), 20, 11), fill);
    EXPECT_EQ(setToFace.color(), otherFace);
}

TEST(Panel, RaisedBevelOfThreeLines) {
    Panel panel;
    panel.resize(40, 22);
    panel.setColor(fill);
    panel.setBevelWidth(3);
    const QImage image = paint(panel);
    // Each round reads one line further in from all four edges: for i = 2 that is x = 2 and 37, y
    // = 2 and 19.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pixel(image, i, 11), white) << i;       // left edge
        EXPECT_EQ(pixel(image, 20, i), white) << i;       // top edge
        EXPECT_EQ(pixel(image, 39 - i, 11), shadow) << i; // right edge
        EXPECT_EQ(pixel(image, 20, 21 - i), shadow) << i; // bottom edge
    }
    EXPECT_EQ(pixel(image, 39, 0), shadow); // the top-right corner belongs to the shadow
    EXPECT_EQ(pixel(image, 3, 11), fill);
    EXPECT_EQ(pixel(image, 36, 11), fill);
    EXPECT_EQ(pixel(image, 20, 11), fill);
    // Three lines go from each side: 40 - 2 * 3 = 34 wide and 22 - 2 * 3 = 16 high.
    EXPECT_EQ(panel.innerRect(), QRect(3, 3, 34, 16));
}

TEST(Panel, LoweredInnerBevelRightInsideTheOuter) {
    Panel panel;
    panel.resize(30, 20);
    panel.setColor(fill);
    panel.setBevelInner(Panel::Bevel::Lowered);
    const QImage image = paint(panel);
    EXPECT_EQ(pixel(image, 0, 10), white);  // outer, raised
    EXPECT_EQ(pixel(image, 1, 10), shadow); // inner, lowered: dark at the left
    EXPECT_EQ(pixel(image, 28, 10), white); // and light at the right
    EXPECT_EQ(pixel(image, 29, 10), shadow);
    EXPECT_EQ(pixel(image, 15, 10), fill);
    // Two bevels of one line each take 2 from every side: 30 - 4 = 26 and 20 - 4 = 16.
    EXPECT_EQ(panel.innerRect(), QRect(2, 2, 26, 16));
}

TEST(Panel, NoBevelIsAllFillAndDisabledPaintsTheSame) {
    Panel panel;
    panel.resize(20, 12);
    panel.setColor(fill);
    panel.setBevelOuter(Panel::Bevel::None);
    // The caption gives the comparison below something to find: greyed text on the disabled panel
    // would make the images differ.
    panel.setCaption("7");
    const QImage enabled = paint(panel);
    EXPECT_EQ(pixel(enabled, 0, 0), fill);
    EXPECT_EQ(pixel(enabled, 19, 11), fill);
    panel.setEnabled(false);
    EXPECT_EQ(paint(panel), enabled);
}

TEST(Panel, CaptionIsDrawnInTheFontColourAndClipped) {
    Panel panel;
    panel.resize(40, 22);
    panel.setColor(Qt::white);
    // With no bevel and a white fill, a dark pixel can come only from the caption.
    panel.setBevelOuter(Panel::Bevel::None);
    panel.setFontColor(Qt::black);
    EXPECT_EQ(paint(panel).convertToFormat(QImage::Format_RGB32).pixel(20, 11),
              qRgb(255, 255, 255));
    panel.setCaption(QString(40, QChar('W')));
    const QImage image = paint(panel).convertToFormat(QImage::Format_RGB32);
    bool dark = false;
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 22; ++y) dark = dark || qGray(image.pixel(x, y)) < 128;
    EXPECT_TRUE(dark);
}

class PanelMouse : public ::testing::Test {
protected:
    void SetUp() override {
        panel.resize(40, 22);
        panel.show();
        QObject::connect(&panel, &Panel::mouseDown,
                         [this](Panel* s, Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) {
                             EXPECT_EQ(s, &panel);
                             // Buttons and modifiers are written as numbers. The tests build their
                             // expected lines from the same Qt constants, so they need not know
                             // the values.
                             log << QString("down %1 %2 %3,%4").arg(b).arg(m).arg(p.x()).arg(p.y());
                         });
        QObject::connect(&panel, &Panel::mouseMove,
                         [this](Panel*, Qt::MouseButtons b, Qt::KeyboardModifiers, QPoint p) {
                             log << QString("move %1 %2,%3").arg(b).arg(p.x()).arg(p.y());
                         });
        QObject::connect(&panel, &Panel::mouseUp,
                         [this](Panel*, Qt::MouseButton b, Qt::KeyboardModifiers, QPoint p) {
                             log << QString("up %1 %2,%3").arg(b).arg(p.x()).arg(p.y());
                         });
        QObject::connect(&panel, &Panel::clicked, [this](Panel* s) {
            EXPECT_EQ(s, &panel);
            log << "click";
        });
        QObject::connect(&panel, &Panel::doubleClicked, [this](Panel* s) {
            EXPECT_EQ(s, &panel);
            log << "double";
        });
    }

    Panel panel;
    QStringList log;
};

TEST_F(PanelMouse, LeftPressAndReleaseInsideIsAClickBeforeMouseUp) {
    QTest::mousePress(&panel, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 6));
    QTest::mouseRelease(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(7, 8));
    // The whole log is compared, so an extra signal fails the test as surely as a wrong order.
    EXPECT_EQ(log,
              QStringList({QString("down %1 %2 5,6").arg(Qt::LeftButton).arg(Qt::ShiftModifier),
                           "click", QString("up %1 7,8").arg(Qt::LeftButton)}));
}

TEST_F(PanelMouse, ReleaseOutsideOrRightButtonIsNoClick) {
    QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(5, 5));
    // x = 60 lies beyond the width of 40, yet the panel still has to report this release.
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(60, 5));
    QTest::mousePress(&panel, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&panel, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_FALSE(log.contains("click"));
    // Two presses and two releases make four lines, which leaves no room for any other signal.
    EXPECT_EQ(log.size(), 4);
}

TEST_F(PanelMouse, MoveWithButtonHeldCarriesTheButtons) {
    QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(&panel, QPoint(50, 30));
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(50, 30));
    EXPECT_TRUE(log.contains(QString("move %1 50,30").arg(Qt::LeftButton)))
        << log.join(" | ").toStdString();
}

TEST_F(PanelMouse, DoubleClickGivesOneClickOneDoubleAndTwoPresses) {
    // Through the window, as a real platform delivers it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    QTest::mouseDClick(panel.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(log.count("click"), 1) << log.join(" | ").toStdString();
    EXPECT_EQ(log.count("double"), 1);
    // The lines carry a button and a position, so they are matched by part of their text, while
    // "click" and "double" are whole entries.
    EXPECT_EQ(log.filter("down").size(), 2);
    EXPECT_EQ(log.filter("up").size(), 2);
    // indexOf gives -1 for a missing entry, which would pass here as earlier; the counts above
    // rule that out.
    EXPECT_LT(log.indexOf("click"), log.indexOf("double"));
}
