// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Services.h"

#include "support/WindowFakes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <set>

using platform::MessageButton;
using platform::MessageRequest;

// Only the clock is supplied, so completed() has to hand back that same pointer and fill the other
// three services; the casts on the raw pointers check which concrete class was chosen.
TEST(Services, CompletedKeepsWhatIsGivenAndFillsTheRest) {
    testing_support::FakeServices fakes;
    platform::Services partial;
    partial.clock = fakes.clock;
    const platform::Services full = partial.completed();
    EXPECT_EQ(full.clock, fakes.clock);
    EXPECT_NE(dynamic_cast<sys::SystemRandom*>(full.random.get()), nullptr);
    EXPECT_NE(dynamic_cast<sys::SystemFolders*>(full.folders.get()), nullptr);
    EXPECT_NE(dynamic_cast<platform::DialogAnswerer*>(full.answerer.get()), nullptr);
    // The screen size is not filled in: it stays empty unless the caller sets it.
    EXPECT_FALSE(full.screenSize.has_value());
}

namespace {

// Runs `act` on the message box once it is on screen.
void whenShown(std::function<void(QMessageBox*)> act) {
    // The zero timer is queued before answer() blocks and fires in the event loop that runs while
    // the box is open. So whenShown() must be called before answer(), and `act` must close the box
    // or answer() does not return.
    QTimer::singleShot(0, [act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        act(box);
    });
}

MessageRequest question() {
    MessageRequest r;
    r.caption = "Dorvanta";
    r.text = "Ukončiť hru?";
    r.buttons = {MessageButton::Yes, MessageButton::No};
    r.defaultButton = MessageButton::Yes;
    r.escapeButton = MessageButton::No;
    r.topLeft = QPoint(150, 130);
    return r;
}

} // namespace

TEST(DialogAnswerer, ShowsTheBoxWhereAskedAndReturnsTheButton) {
    platform::DialogAnswerer answerer;
    QString title, text;
    QPoint pos;
    bool defaultIsYes = false;
    // The values are copied out while the box is open and checked after answer() returns, so the
    // test does not touch the box once it may be gone.
    whenShown([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        pos = box->pos();
        defaultIsYes = box->defaultButton() == box->button(QMessageBox::Yes);
        EXPECT_EQ(box->buttons().size(), 2);
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(answerer.answer(nullptr, question()), MessageButton::No);
    EXPECT_EQ(title, "Dorvanta");
    EXPECT_EQ(text, "Ukončiť hru?");
    EXPECT_EQ(pos, QPoint(150, 130));
    EXPECT_TRUE(defaultIsYes);
}

TEST(DialogAnswerer, EscapeAndCloseNeverAnswerYes) {
    platform::DialogAnswerer answerer;
    whenShown([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(answerer.answer(nullptr, question()), MessageButton::No);

    // The caller left the escape button at its default, which the box lacks.
    MessageRequest r = question();
    // The box has only Yes and No, so Ok cannot be the result of closing it; No is expected, not
    // the default button Yes.
    r.escapeButton = MessageButton::Ok;
    whenShown([](QMessageBox* box) { box->close(); });
    EXPECT_EQ(answerer.answer(nullptr, r), MessageButton::No);

    // `r` still has Ok as its escape button; now the box holds it, as its only button, so closing
    // gives Ok.
    r.buttons = {MessageButton::Ok};
    whenShown([](QMessageBox* box) { box->close(); });
    EXPECT_EQ(answerer.answer(nullptr, r), MessageButton::Ok);
}
