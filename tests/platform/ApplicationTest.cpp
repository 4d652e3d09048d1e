// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Application.h"

#include "support/WindowFakes.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include <stdexcept>

// Runs callables through platform::deliverGuarded and checks what happens to an exception they
// throw. The fixture puts a recording answerer in place of the real message display, so a test
// throws, or returns normally, and then reads from shown() which messages were asked for. The
// answerer is static state of Application, so it is installed before each test and taken out after
// it.
class ExceptionDisplay : public ::testing::Test {
protected:
    void SetUp() override { platform::Application::setExceptionAnswerer(answerer); }
    void TearDown() override { platform::Application::setExceptionAnswerer(nullptr); }

    std::shared_ptr<testing_support::RecordingAnswerer> answerer =
        std::make_shared<testing_support::RecordingAnswerer>();
};

TEST_F(ExceptionDisplay, StandardExceptionShowsItsTextAndGoesOn) {
    const bool result =
        platform::deliverGuarded([]() -> bool { throw std::runtime_error("Súbor nenájdený"); });
    EXPECT_FALSE(result);
    ASSERT_EQ(answerer->shown().size(), 1);
    const platform::MessageRequest& shown = answerer->shown()[0];
    EXPECT_EQ(shown.caption, "Dorvanta");
    EXPECT_EQ(shown.text, "Súbor nenájdený");
    EXPECT_EQ(shown.buttons, QList<platform::MessageButton>{platform::MessageButton::Ok});
    // Centred on the screen when no window is active.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(shown.topLeft));
    // A centred box has its top-left corner left of and above the middle of the screen.
    EXPECT_LT(shown.topLeft.x(), screen.center().x());
    EXPECT_LT(shown.topLeft.y(), screen.center().y());
}

TEST_F(ExceptionDisplay, ForeignExceptionShowsAnEmptyText) {
    // An int carries no what() text, so the message still appears, but empty.
    EXPECT_FALSE(platform::deliverGuarded([]() -> bool { throw 42; }));
    ASSERT_EQ(answerer->shown().size(), 1);
    EXPECT_EQ(answerer->shown()[0].text, "");
}

TEST_F(ExceptionDisplay, NoExceptionShowsNothing) {
    EXPECT_TRUE(platform::deliverGuarded([] { return true; }));
    EXPECT_TRUE(answerer->shown().isEmpty());
}
