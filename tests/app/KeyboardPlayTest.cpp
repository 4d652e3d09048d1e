// SPDX-License-Identifier: GPL-3.0-or-later
// Playing with the keyboard alone on the real window: every key goes to the
// window as the windowing system hands it over, to the widget with the
// focus, and no mouse event is sent. A Klasika game won, the second
// player's code typed and confirmed, a Chaos fill, the frame around the
// chosen cell, blocking by a key, and the coloured cubes' numbers.

#include "dialogs/Heslo.h"
#include "platform/FocusFrame.h"
#include "support/GameDriver.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using platform::Panel;
using testing_support::item;

namespace {

const QString wonOnRow2 = QStringLiteral("Blahoželám!\n\nTúto hru ste zvládli na 2. pokus.");

// Counts the mouse events any widget receives.
class MouseCounter final : public QObject {
public:
    MouseCounter() { QCoreApplication::instance()->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            ++count;
            break;
        default:
            break;
        }
        return false;
    }
};

struct KeyboardPlay : testing_support::GameDriver {
    MouseCounter mouse;

    void startActive(int positions, int cubes, CubeLook look = CubeLook::Grey) {
        start(positions, cubes, true, look);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    // A key pressed and released on the window, as the windowing system
    // hands it over: to the widget with the focus, shortcuts first.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(w->windowHandle(), k, modifiers);
    }
    // Types the characters of `text`.
    void type(const char* text) {
        for (const char* c = text; *c; ++c) QTest::keyClick(w->windowHandle(), *c);
    }
    // Types the cubes into the cells from the first, one number a cell.
    void typeRow(const std::vector<int>& cubes) {
        for (size_t i = 0; i < cubes.size(); ++i) {
            type(std::to_string(cubes[i]).c_str());
            if (i + 1 < cubes.size()) key(Qt::Key_Right);
        }
    }
    const platform::FocusFrame* frame() const { return w->findChild<platform::FocusFrame*>(); }
    std::vector<int> rowCubes() const {
        const GameState& s = w->model().state();
        return {s.editCells().begin(), s.editCells().begin() + s.rowLength};
    }
};

TEST_F(KeyboardPlay, AKlasikaGameIsWonWithTheKeysAlone) {
    startActive(5, 11);
    fakes.random->queue({2, 4, 5, 6, 7}); // the code 3 5 6 7 8
    key(Qt::Key_F2);
    ASSERT_TRUE(w->model().state().gameRunning());
    const Panel* first = w->board().rowCells[0];
    EXPECT_TRUE(first->hasFocus()) << "a game begun by a key gives the board the focus";
    ASSERT_TRUE(frame()->isVisible());
    EXPECT_EQ(frame()->geometry(), first->geometry().adjusted(-2, -2, 2, 2));

    // Row 1: "-" and 2 block cube 2, which then cannot be typed; 10 is two
    // digits; Up and Down step through the free cubes of the last cell.
    type("-2");
    EXPECT_EQ(cube(2)->bevelWidth(), 1) << "cube 2 looks blocked";
    type("2");
    EXPECT_EQ(rowCubes(), (std::vector<int>{0, 0, 0, 0, 0}));
    typeRow({1, 4, 9, 10});
    key(Qt::Key_Right);
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    key(Qt::Key_Down);
    EXPECT_EQ(rowCubes(), (std::vector<int>{1, 4, 9, 10, 3})) << "2 is blocked, 1 stands in a cell";
    EXPECT_EQ(frame()->geometry(), w->board().rowCells[4]->geometry().adjusted(-2, -2, 2, 2));
    EXPECT_EQ(w->model().state().score, 10000) << "the cubes in hand cost nothing";
    // In move mode the palette cube itself stands in the cell.
    EXPECT_EQ(cube(10)->geometry(), w->board().rowCells[3]->geometry());
    key(Qt::Key_Return);
    EXPECT_EQ(w->model().state().currentRow, 2) << "Enter confirms the row like OK";
    EXPECT_EQ(w->model().state().rowPegs[0][0], -1) << "cube 3 is in the code elsewhere";
    EXPECT_TRUE(w->board().rowCells[0]->hasFocus()) << "row 2 begins at its first cell";

    // Row 2: a cube put before costs its points when Backspace takes it back.
    typeRow({4, 5, 6, 7, 8});
    key(Qt::Key_Left);
    key(Qt::Key_Right);
    const int before = w->model().state().score;
    key(Qt::Key_Backspace);
    EXPECT_EQ(w->model().state().score, before - 4);
    EXPECT_FALSE(w->ui().btnOk->isEnabled());
    for (int i = 0; i < 4; ++i) key(Qt::Key_Left);
    key(Qt::Key_Delete);
    type("3");
    for (int i = 0; i < 4; ++i) key(Qt::Key_Right);
    type("8");
    EXPECT_EQ(rowCubes(), (std::vector<int>{3, 5, 6, 7, 8}));
    key(Qt::Key_Return);

    ASSERT_FALSE(fakes.answerer->shown().isEmpty());
    EXPECT_EQ(fakes.answerer->shown()[0].text, wonOnRow2);
    EXPECT_TRUE(w->model().state().gameWon());
    EXPECT_FALSE(frame()->isVisible()) << "no cell is chosen after the game";
    EXPECT_EQ(mouse.count, 0) << "no mouse event was needed";
}

TEST_F(KeyboardPlay, TheSecondPlayersCodeIsTypedAndConfirmedWithEnter) {
    startActive(5, 11);
    key(Qt::Key_F3);
    ASSERT_TRUE(w->model().state().enteringCode());
    EXPECT_TRUE(w->board().secretCells[0]->hasFocus());
    typeRow({9, 3, 11, 1, 7});
    EXPECT_TRUE(w->ui().btnPotvrd->hasFocus()) << "a full code gives Potvrdiť the focus";
    // The password dialog takes its keys too: Enter with both fields empty.
    QTimer::singleShot(0, w.get(), [] {
        auto* dialog = qobject_cast<Tfrm_Heslo*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "the password dialog is shown";
        EXPECT_EQ(dialog->focusWidget(), dialog->edtATX);
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
    });
    key(Qt::Key_Return);
    ASSERT_TRUE(w->model().state().gameRunning());
    EXPECT_TRUE(w->model().state().password.isEmpty());
    const CodeCubes& code = w->model().state().secretCode;
    EXPECT_EQ(std::vector<int>(code.begin(), code.begin() + 5), (std::vector<int>{9, 3, 11, 1, 7}));
    // The offscreen platform has no window manager to give the window back
    // its activation when the dialog closes.
    QApplication::setActiveWindow(w.get());
    EXPECT_TRUE(w->board().rowCells[0]->hasFocus()) << "the guessing player's row has the focus";

    typeRow({1, 2, 4, 5, 6});
    key(Qt::Key_Return);
    typeRow({9, 3, 11, 1, 7});
    key(Qt::Key_Return);
    ASSERT_FALSE(fakes.answerer->shown().isEmpty());
    EXPECT_EQ(fakes.answerer->shown()[0].text, wonOnRow2);
    EXPECT_EQ(mouse.count, 0);
}

TEST_F(KeyboardPlay, TheChaosFillIsTypedIntoItsSlots) {
    startActive(5, 11);
    configure([](GameConfig& c) { c.gameType = GameType::Chaos; });
    key(Qt::Key_F2);
    const GameState& s = w->model().state();
    ASSERT_TRUE(s.chaosSecondPhase());
    std::vector<int> fill;
    for (const ChaosSlot& slot : w->model().game().chaos().inputs)
        fill.push_back(
            slot.kind == ChaosSlot::Kind::RowCell
                ? s.rowCubes[static_cast<size_t>(slot.row - 1)][static_cast<size_t>(slot.position)]
                : s.secretCode[static_cast<size_t>(slot.position)]);
    EXPECT_TRUE(w->board().rowCells[0]->hasFocus());
    typeRow(fill);
    EXPECT_EQ(frame()->geometry(),
              w->board().editCellRect(w->model(), s.rowLength - 1).adjusted(-2, -2, 2, 2))
        << "the frame stands around the last slot";
    key(Qt::Key_Return);
    ASSERT_FALSE(fakes.answerer->shown().isEmpty());
    EXPECT_EQ(fakes.answerer->shown()[0].text,
              QStringLiteral("Blahoželám!\n\nTúto hru ste zvládli."));
    EXPECT_EQ(mouse.count, 0);
}

// The mouse keeps the board's look: the frame shows only while the
// keyboard is used, and a game played with the mouse never shows it.
TEST_F(KeyboardPlay, TheFrameShowsOnlyWhileTheKeyboardIsUsed) {
    startActive(5, 11);
    newGame();
    placeCube(4);
    EXPECT_FALSE(frame()->isVisible());
    key(Qt::Key_Right);
    EXPECT_TRUE(frame()->isVisible());
    EXPECT_TRUE(w->board().rowCells[1]->hasFocus());
    placeCube(5);
    EXPECT_FALSE(frame()->isVisible()) << "a mouse button hides the frame";
    EXPECT_EQ(rowCubes(), (std::vector<int>{4, 5, 0, 0, 0}));
    key(Qt::Key_Backspace);
    EXPECT_TRUE(frame()->isVisible());
    EXPECT_EQ(rowCubes(), (std::vector<int>{4, 0, 0, 0, 0}));

    // Tab leaves the board for the buttons and comes back to the chosen cell.
    key(Qt::Key_Tab);
    EXPECT_FALSE(frame()->isVisible());
    for (int i = 0; i < 40 && !w->board().rowCells[1]->hasFocus(); ++i) key(Qt::Key_Tab);
    EXPECT_TRUE(w->board().rowCells[1]->hasFocus()) << "the chosen cell is a stop of Tab";
    EXPECT_TRUE(frame()->isVisible());
}

// Enter presses the button with the focus; on the board it confirms.
TEST_F(KeyboardPlay, EnterPressesTheButtonWithTheFocus) {
    startActive(5, 11);
    w->ui().btnNastavit->setFocus(Qt::TabFocusReason);
    QTimer::singleShot(0, w.get(), [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr) << "the settings dialog is shown";
        EXPECT_EQ(dialog->objectName(), QStringLiteral("frm_Setup"));
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
    });
    key(Qt::Key_Return);
    EXPECT_FALSE(w->model().state().gameRunning());
}

// With coloured cubes the numbers they are typed by show while Shift is
// held, and stand in their hints.
TEST_F(KeyboardPlay, ColouredCubesShowTheirNumbersWhileShiftIsHeld) {
    startActive(5, 11, CubeLook::Coloured);
    key(Qt::Key_F2);
    EXPECT_EQ(cube(7)->toolTip(), QStringLiteral("7"));
    EXPECT_TRUE(cube(7)->caption().isEmpty());
    QTest::keyPress(w->windowHandle(), Qt::Key_Shift);
    EXPECT_EQ(cube(7)->caption(), QStringLiteral("7"));
    EXPECT_EQ(cube(1)->fontColor(), QColor(Qt::white)) << "on the black cube in white";
    EXPECT_EQ(cube(2)->fontColor(), QColor(Qt::black)) << "on the green cube in black";
    EXPECT_TRUE(frame()->isVisible()) << "the numbers leave the frame as it is";
    QTest::keyRelease(w->windowHandle(), Qt::Key_Shift);
    EXPECT_TRUE(cube(7)->caption().isEmpty());
    type("7");
    EXPECT_EQ(rowCubes()[0], 7);
}

} // namespace
