// SPDX-License-Identifier: GPL-3.0-or-later
// A Klasika game played with the mouse on the real window: starting it,
// editing the row, confirming rows, winning, losing and giving up.

#include "board/BoardLayout.h"
#include "support/GameDriver.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using platform::MessageButton;
using platform::Panel;
using testing_support::item;

namespace {

// The position is in the panel's own coordinates. As in Qt, button is the one that changed and
// buttons are those held after the event: a press passes Left for both, a release Left and
// NoButton, a move NoButton and Left.
void send(Panel* p, QEvent::Type type, QPoint local, Qt::MouseButton button,
          Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = {}) {
    testing_support::sendMouse(p, type, local, button, buttons, modifiers);
}

// Adds to the driver two ways of reading the window itself, so that a test can compare what is
// drawn with what the model holds.
struct Gameplay : testing_support::GameDriver {
    // The panel that shows the cube in cell i of the current row.
    Panel* placedAt(int i) {
        // The name prefix only narrows the search; visibility and position decide. findChildren
        // goes through all levels while pos() is relative to each panel's own parent, so a match
        // means the same spot only for panels that share the cells' parent. An empty cell gives
        // nullptr.
        for (Panel* p : w->ui().client->findChildren<Panel*>()) {
            const bool cube = p->objectName().startsWith("pnlK");
            if (cube && p->isVisible() && p->pos() == w->board().rowCells[i]->pos()) return p;
        }
        return nullptr;
    }
    QString score() const { return panel(11); }
};

TEST_F(Gameplay, NewComputerGameHidesACodeAndOpensRowOne) {
    // Without arguments the game must have 7 positions and 19 cubes, since the loops below run
    // over exactly those.
    start();
    newGame();
    EXPECT_TRUE(w->model().state().gameRunning());
    EXPECT_EQ(w->model().state().currentRow, 1);
    EXPECT_EQ(w->model().state().score, 10000);
    EXPECT_FALSE(w->ui().btnNovaP->isEnabled());
    EXPECT_FALSE(item(*w, "mm2_NovaP")->isEnabled());
    EXPECT_TRUE(w->ui().btnVzdat->isEnabled());
    // The row can be confirmed only once each of its cells holds a cube, and nothing is placed
    // yet.
    EXPECT_FALSE(w->ui().btnOk->isEnabled());
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(w->board().secretCells[i]->color(), QColor(0xB8, 0xB8, 0xB8));
        EXPECT_TRUE(w->board().secretCells[i]->caption().isEmpty());
        EXPECT_FALSE(w->board().hitCells[i]->isVisible()) << "the code stays hidden";
        EXPECT_TRUE(w->board().rowCells[i]->isVisible());
        EXPECT_EQ(w->board().rowCells[i]->y(), board::rowTop(1));
    }
    for (int n = 1; n <= 19; ++n) EXPECT_TRUE(cube(n)->isEnabled()) << n;
    EXPECT_EQ(w->board().rowLabels[1]->fontColor(), QColor(0x64, 0x64, 0x64));
}

TEST_F(Gameplay, WinningInTheFirstRowRevealsTheCodeAndCongratulates) {
    start(5, 11, true, CubeLook::Grey);
    newGame();
    // Playing the hidden code itself makes every cube a hit, so all five markers of row 1 must be
    // black.
    playRow(secret());
    ASSERT_EQ(fakes.answerer->shown().size(), 2) << "the congratulation and the record offer";
    EXPECT_EQ(fakes.answerer->shown()[0].text,
              QStringLiteral("Blahoželám!\n\nTúto hru ste zvládli na 1. pokus."));
    EXPECT_EQ(fakes.answerer->shown()[1].text,
              QStringLiteral("Rekord tejto hry bol prekonaný! Želáte si nový rekord zapísať?  "));
    EXPECT_FALSE(w->model().state().gameRunning());
    EXPECT_TRUE(w->model().state().gameWon());
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(w->board().hitCells[i]->isVisible());
        // Grey cubes can be told apart only by number, so the revealed cells carry captions. With
        // coloured cubes, as in the lost game below, the captions stay empty and the fill tells
        // the cube.
        EXPECT_EQ(w->board().hitCells[i]->caption(),
                  QString::number(w->model().state().secretCode[i]));
        EXPECT_TRUE(w->board().rowMarkers[1][i]->isVisible());
        EXPECT_EQ(w->board().rowMarkers[1][i]->color(), QColor(Qt::black));
    }
    EXPECT_TRUE(w->ui().btnNovaP->isEnabled());
    EXPECT_FALSE(w->ui().btnVzdat->isEnabled());
    EXPECT_FALSE(w->ui().btnOk->isEnabled());
    for (int n = 1; n <= 11; ++n) EXPECT_FALSE(cube(n)->isEnabled());
}

TEST_F(Gameplay, RowFifteenWithoutTheCodeLosesAndShowsTheColours) {
    start(2, 11);
    newGame();
    // The fifteenth miss ends the game, so currentRow stays at 15 instead of moving on to a
    // sixteenth row.
    for (int row = 1; row <= 15; ++row) playRow(missRow());
    ASSERT_EQ(fakes.answerer->shown().size(), 1);
    EXPECT_EQ(fakes.answerer->shown()[0].text,
              QStringLiteral("Ľutujem!\n\nTúto hru ste nezvládli."));
    EXPECT_EQ(w->model().state().currentRow, 15);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(w->board().hitCells[i]->isVisible());
        EXPECT_TRUE(w->board().hitCells[i]->caption().isEmpty());
        EXPECT_FALSE(w->board().hitCells[i]->isButtonFace()) << "coloured cubes show their colour";
    }
    // The model counts rows from 0 here, so index 0 is the row played first, while currentRow and
    // the board's rowMarkers count from 1.
    EXPECT_EQ(w->model().state().rowMarks[0], RowMark::NoCubeInCode) << "a row without any cube of the code is marked";
}

TEST_F(Gameplay, GivingUpRevealsTheCode) {
    start(8, 25, true, CubeLook::Mix);
    newGame();
    // Leaves the row partly filled, so giving up has to work with a cube on the board.
    doubleClick(cube(1));
    item(*w, "mm1_Vzdat")->trigger();
    // A single message means that giving up is not confirmed by a question first; it goes straight
    // to the text of a lost game.
    ASSERT_EQ(fakes.answerer->shown().size(), 1);
    EXPECT_EQ(fakes.answerer->shown()[0].text,
              QStringLiteral("Ľutujem!\n\nTúto hru ste nezvládli."));
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(w->board().hitCells[i]->isVisible());
    EXPECT_TRUE(w->ui().btnNovaP->isEnabled());
    EXPECT_FALSE(w->model().state().gameRunning());
}

TEST_F(Gameplay, RowsAreEvaluatedIntoMarkersAndTheNextRowOpens) {
    start(4, 11);
    // Has to come before newGame(), which draws the code. The draws count from 0, so a drawn 0
    // becomes cube 1.
    fakes.random->queue({0, 1, 2, 3}); // the code 1 2 3 4
    newGame();
    playRow({1, 3, 5, 6}); // one hit, one displaced
    EXPECT_EQ(w->model().state().currentRow, 2);
    // Against the code 1 2 3 4, cube 1 stands in its place and gives 1, cube 3 belongs elsewhere
    // and gives -1, and cubes 5 and 6 are not in the code and leave 0. On the board these become a
    // black marker, a white one and hidden ones.
    EXPECT_EQ(w->model().state().rowPegs[0][0], 1);
    EXPECT_EQ(w->model().state().rowPegs[0][1], -1);
    EXPECT_EQ(w->model().state().rowPegs[0][2], 0);
    EXPECT_EQ(w->board().rowMarkers[1][0]->color(), QColor(Qt::black));
    EXPECT_EQ(w->board().rowMarkers[1][1]->color(), QColor(Qt::white));
    EXPECT_FALSE(w->board().rowMarkers[1][2]->isVisible());
    // The panels of a played row stand on a layer of their own, so their places are translated to
    // the client's coordinates before they are compared.
    EXPECT_EQ(testing_support::placeOnClient(*w, w->board().rowMarkers[1][1]),
              QRect(446, 452, 9, 22));
    // The third cell starts 88 pixels right of the first one at 62: two steps of 44, each a cell's
    // width of 40 and a gap of 4.
    EXPECT_EQ(testing_support::placeOnClient(*w, w->board().rowCopies[1][2]),
              QRect(62 + 88, 452, 40, 22));
    EXPECT_TRUE(w->board().rowCopies[1][2]->isVisible());
    // The cells for playing are the same panels in each row: they move from row 1 to row 2, and
    // rowCopies[1] shows what was played in the row they left.
    EXPECT_EQ(w->board().rowCells[0]->y(), board::rowTop(2));
    EXPECT_EQ(w->model().state().placedCount(), 0);
    EXPECT_EQ(w->model().state().score, 10000 - 300);
    for (int n = 1; n <= 11; ++n) EXPECT_EQ(cube(n)->pos(), board::cubeHome(n).topLeft()) << n;
}

TEST_F(Gameplay, DroppingOntoAnOccupiedCellReturnsTheCube) {
    start();
    newGame();
    drag(cube(1), cellCentre(0));
    EXPECT_EQ(cube(1)->pos(), w->board().rowCells[0]->pos());
    EXPECT_EQ(w->model().state().placedCount(), 1);
    EXPECT_TRUE(w->ui().btnVzdat->isEnabled());
    EXPECT_TRUE(w->ui().btnZrusit->isEnabled());

    // Cube 2 came from the palette, so the refused drop sends it home there. Cube 1 keeps the cell
    // and the count does not change.
    drag(cube(2), cellCentre(0));
    EXPECT_EQ(cube(2)->pos(), board::cubeHome(2).topLeft());
    EXPECT_EQ(w->model().state().placedCount(), 1);

    // A board cube dropped onto another empty cell moves there.
    drag(cube(1), cellCentre(3));
    // The cube leaves cell 0 in the same step as it takes cell 3, so the count stays at 1 and no
    // second panel is left behind.
    EXPECT_EQ(cube(1)->pos(), w->board().rowCells[3]->pos());
    EXPECT_EQ(placedAt(0), nullptr);
    EXPECT_EQ(placedAt(3), cube(1));
    EXPECT_EQ(w->model().state().placedCount(), 1);

    // Nowhere near a cell nor the palette: back to where it came from.
    drag(cube(1), QPoint(480, 200));
    EXPECT_EQ(cube(1)->pos(), w->board().rowCells[3]->pos());
}

TEST_F(Gameplay, TheDropTestUsesTheCubesCentreWithStrictBounds) {
    start();
    newGame();
    const QRect cell = w->board().rowCells[0]->geometry();
    drag(cube(1), QPoint(cell.x(), cell.center().y())); // centre on the left edge: outside
    EXPECT_EQ(cube(1)->pos(), board::cubeHome(1).topLeft());
    // One pixel further right is already inside, and the cube then snaps to the cell's corner
    // instead of staying where it was let go.
    drag(cube(1), QPoint(cell.x() + 1, cell.center().y()));
    EXPECT_EQ(cube(1)->pos(), cell.topLeft());
}

TEST_F(Gameplay, TakingACubeBackCostsPointsByRow) {
    struct Case {
        int row, cost;
    };
    // One row from each price band. Each case starts a new game and plays misses up to its row, so
    // the earlier cases do not affect its score.
    for (const Case c : {Case{3, 4}, Case{7, 3}, Case{12, 2}}) {
        start(5, 11);
        newGame();
        while (w->model().state().currentRow < c.row) playRow(missRow());
        drag(cube(5), cellCentre(1));
        // Read after the cube is placed, so the difference holds only the price of taking it back
        // and not the rows confirmed before.
        const int before = w->model().state().score;
        drag(cube(5), w->ui().pnlKocky->geometry().center());
        EXPECT_EQ(w->model().state().score, before - c.cost) << "row " << c.row;
        EXPECT_EQ(score(), QString::number(before - c.cost));
        EXPECT_EQ(cube(5)->pos(), board::cubeHome(5).topLeft());
        EXPECT_EQ(w->model().state().placedCount(), 0);
        // Cube numbers start at 1, so 0 stands for an empty cell.
        EXPECT_EQ(w->model().state().currentCubes[1], 0);
    }
    // The score never goes below 0: a tick 9996 seconds late leaves 3 points.
    start();
    newGame();
    doubleClick(cube(4));
    // The fake clock counts milliseconds, so this is 9996 seconds without waiting. The score drops
    // from 10000 to 3, by 9997 points, one more than the seconds advanced.
    fakes.clock->advance(9996 * 1000);
    probe->tick();
    ASSERT_EQ(w->model().state().score, 3);
    // Taking a cube back in row 1 costs 4 points, and 3 - 4 would be -1, so this reaches the lower
    // limit.
    doubleClick(cube(4));
    EXPECT_EQ(w->model().state().score, 0);
    EXPECT_EQ(score(), QStringLiteral("0"));
}

TEST_F(Gameplay, DoubleClicksAddAndRemoveAndAFullRowRefusesMore) {
    start(3, 11);
    newGame();
    doubleClick(cube(7));
    doubleClick(cube(8));
    doubleClick(cube(9));
    EXPECT_EQ(w->model().state().placedCount(), 3);
    EXPECT_TRUE(w->ui().btnOk->isEnabled());
    EXPECT_TRUE(item(*w, "mm1_OK")->isEnabled());
    doubleClick(cube(10));
    EXPECT_EQ(cube(10)->pos(), board::cubeHome(10).topLeft());
    EXPECT_EQ(w->model().state().placedCount(), 3);

    doubleClick(cube(8)); // on the board: taken out
    EXPECT_EQ(w->model().state().placedCount(), 2);
    // The gap stays where the cube was: cubes 7 and 9 do not close up, and the row can no longer
    // be confirmed.
    EXPECT_EQ(placedAt(1), nullptr);
    EXPECT_EQ(cube(8)->pos(), board::cubeHome(8).topLeft());
    EXPECT_FALSE(w->ui().btnOk->isEnabled());
    EXPECT_FALSE(probe->ignoresMouse()) << "the last release of a double click is swallowed";
}

// Double clicks through the window, the way the platform delivers them.
TEST_F(Gameplay, DoubleClicksThroughTheWindowFillTheRow) {
    start(4, 11);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    newGame();
    for (int n = 1; n <= 4; ++n) {
        // Sent to the native window, so Qt itself finds the panel under the point and makes the
        // double click from the presses. The point 20, 11 is the centre of a 40 by 22 cube, mapped
        // to the window's coordinates.
        QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {},
                           cube(n)->mapTo(w.get(), QPoint(20, 11)));
        EXPECT_EQ(cube(n)->pos(), w->board().rowCells[n - 1]->pos()) << n;
        EXPECT_EQ(w->model().state().placedCount(), n);
        EXPECT_FALSE(probe->dragging());
        EXPECT_FALSE(probe->ignoresMouse());
        // Without a pause longer than the double-click interval, the first click on the next cube
        // could be joined to the clicks before it.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
    }
    EXPECT_TRUE(w->ui().btnOk->isEnabled());
    // A double click on a cube in the row takes it out again.
    w->ui().timeCas->stop(); // the real timer must not tick into the score below
    const int before = w->model().state().score;
    QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {},
                       cube(2)->mapTo(w.get(), QPoint(20, 11)));
    EXPECT_EQ(cube(2)->pos(), board::cubeHome(2).topLeft());
    EXPECT_EQ(w->model().state().placedCount(), 3);
    EXPECT_EQ(w->model().state().score, before - 4);
}

TEST_F(Gameplay, BlockGesturesOnThePalette) {
    start();
    newGame();
    ASSERT_TRUE(w->model().config().cubeBlocking);
    const QRect home = cube(3)->geometry();
    rightClick(cube(3));
    // The bevel shows the state: 1 for a blocked cube, 3 for a free one. The geometry changes
    // along with it.
    EXPECT_EQ(cube(3)->bevelWidth(), 1);
    EXPECT_EQ(cube(3)->geometry(), board::cubeBlockedHome(3));
    EXPECT_EQ(w->model().state().blockedCount(), 1);
    EXPECT_TRUE(w->ui().btnBloky->isEnabled());

    // A blocked cube can be neither dragged nor placed.
    drag(cube(3), cellCentre(0));
    doubleClick(cube(3));
    EXPECT_EQ(w->model().state().placedCount(), 0);

    for (auto modifier : {Qt::ControlModifier, Qt::AltModifier, Qt::ShiftModifier}) {
        // The first click with the modifier blocks the cube and the second frees it, so every
        // modifier starts from the same free cube.
        send(cube(4), QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton, modifier);
        send(cube(4), QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton, modifier);
        EXPECT_EQ(cube(4)->bevelWidth(), 1);
        send(cube(4), QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton, Qt::LeftButton, modifier);
        send(cube(4), QEvent::MouseButtonRelease, {2, 2}, Qt::LeftButton, Qt::NoButton, modifier);
        EXPECT_EQ(cube(4)->bevelWidth(), 3);
        EXPECT_EQ(cube(4)->geometry(), board::cubeHome(4));
    }

    rightClick(cube(3));
    EXPECT_EQ(cube(3)->geometry(), home);
    EXPECT_EQ(w->model().state().blockedCount(), 0);
    EXPECT_FALSE(w->ui().btnBloky->isEnabled());

    // "Zrušiť bloky" unblocks every blocked cube at once.
    rightClick(cube(8));
    rightClick(cube(9));
    ASSERT_TRUE(w->ui().btnBloky->isEnabled());
    w->ui().btnBloky->click();
    EXPECT_EQ(cube(8)->geometry(), board::cubeHome(8));
    EXPECT_EQ(cube(9)->bevelWidth(), 3);
    EXPECT_EQ(w->model().state().blockedCount(), 0);
    EXPECT_FALSE(w->ui().btnBloky->isEnabled());

    // Ctrl+Shift+left is an ordinary drag.
    drag(cube(6), cellCentre(1), Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(cube(6)->pos(), w->board().rowCells[1]->pos());
    // A right click on a board cube does nothing.
    rightClick(cube(6));
    EXPECT_EQ(cube(6)->bevelWidth(), 3);
    EXPECT_EQ(cube(6)->pos(), w->board().rowCells[1]->pos());
}

TEST_F(Gameplay, CopyModeLeavesTheCubeInThePalette) {
    start(4, 11, false); // "Kocka viackrát": a copy is placed
    newGame();
    const QPoint home = cube(3)->pos();
    // The drag is sent event by event instead of through drag(), because the placeholder can be
    // seen only between press and release.
    send(cube(3), QEvent::MouseButtonPress, {20, 11}, Qt::LeftButton, Qt::LeftButton);
    ASSERT_FALSE(w->model().game().moveMode());
    EXPECT_TRUE(w->ui().pnlK[0]->isVisible())
        << "a placeholder keeps the palette looking unchanged";
    EXPECT_EQ(w->ui().pnlK[0]->pos(), home);
    // The cube was taken at its centre, and the target is given relative to where the panel still
    // stands. Once it has followed the pointer, the same local point 20, 11 lies at the centre of
    // the cell.
    send(cube(3), QEvent::MouseMove, cellCentre(0) - cube(3)->pos(), Qt::NoButton, Qt::LeftButton);
    send(cube(3), QEvent::MouseButtonRelease, {20, 11}, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(w->ui().pnlK[0]->isVisible());
    EXPECT_EQ(cube(3)->pos(), home);
    EXPECT_TRUE(w->ui().pnlKP[1]->isVisible());
    EXPECT_EQ(w->ui().pnlKP[1]->pos(), w->board().rowCells[0]->pos());
    EXPECT_EQ(w->ui().pnlKP[1]->color(), cube(3)->color());

    for (int i = 1; i < 4; ++i) drag(cube(3), cellCentre(i));
    EXPECT_EQ(w->model().state().placedCount(), 4);
    // The same cube may fill the whole row in this mode, as it never leaves the palette.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w->model().state().currentCubes[i], 3);

    // A copy dragged back onto the palette leaves the row.
    drag(w->ui().pnlKP[2], w->ui().pnlKocky->geometry().center());
    EXPECT_FALSE(w->ui().pnlKP[2]->isVisible());
    EXPECT_EQ(w->model().state().placedCount(), 3);
    EXPECT_EQ(w->model().state().currentCubes[1], 0);
}

TEST_F(Gameplay, ConfirmedRowsCostThreeTwoAndOneHundred) {
    start(2, 11);
    newGame();
    int expected = 10000;
    for (int row = 1; row <= 9; ++row) {
        playRow(missRow());
        // Rows 1 to 3 cost 300 each, 4 to 8 cost 200 and row 9 costs 100: 9100 after the third,
        // 8100 after the eighth, 8000 after the ninth.
        expected -= row <= 3 ? 300 : row <= 8 ? 200 : 100;
        EXPECT_EQ(w->model().state().score, expected) << "after row " << row;
    }
}

TEST_F(Gameplay, CancellingTheRowEmptiesIt) {
    start(4, 11);
    newGame();
    doubleClick(cube(1));
    doubleClick(cube(2));
    w->ui().btnZrusit->click();
    EXPECT_EQ(w->model().state().placedCount(), 0);
    EXPECT_EQ(cube(1)->pos(), board::cubeHome(1).topLeft());
    EXPECT_FALSE(w->ui().btnZrusit->isEnabled());
    EXPECT_FALSE(w->ui().btnOk->isEnabled());
}

TEST_F(Gameplay, NoCellOfALargerConfigurationRemainsInSight) {
    start(8, 25);
    newGame();
    // A confirmed row leaves eight played cells at the height of row 1, so the check below covers
    // those as well as the cells for playing.
    playRow(missRow());
    item(*w, "mm2_Pozic5")->trigger(); // a game runs: question 0
    ASSERT_EQ(fakes.answerer->shown().size(), 1);
    // The answer must be queued before the menu item is triggered, because the question is
    // answered while trigger() is still running.
    fakes.answerer->queue(MessageButton::Yes);
    item(*w, "mm2_Pozic5")->trigger();
    ASSERT_EQ(w->model().config().positionCount, 5);
    newGame();
    probe->setEnvironment(settings::Environment::None); // the plain board, to compare colours
    // Reading the drawn pixels finds anything left in sight, whichever panel drew it, which asking
    // single panels for isVisible() would not.
    const QImage shot = w->ui().client->grab().toImage();
    const QColor board = shot.pixelColor(w->ui().pnlPrac->geometry().center());
    for (int i = 5; i < 8; ++i) {
        // The local colour named board does not hide the namespace here: before a :: the language
        // looks up only namespaces and types.
        const QPoint inRow(board::cellX(i) + 20, board::rowTop(1) + 11);
        const QPoint inResult(board::cellX(i) + 20, board::secretTop + 11);
        EXPECT_EQ(shot.pixelColor(inRow), board) << "row cell " << i;
        EXPECT_EQ(shot.pixelColor(inResult),
                  shot.pixelColor(w->ui().pnlVysledok->geometry().center()))
            << "result cell " << i;
    }
}

TEST_F(Gameplay, KeysPlayTheGame) {
    start(2, 11);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QTest::keyClick(w.get(), Qt::Key_F2);
    ASSERT_TRUE(w->model().state().gameRunning());
    // Each double click fills the first free cell, so placing the cubes in the code's order
    // reproduces the code.
    for (int c : secret()) doubleClick(cube(c));
    QTest::keyClick(w.get(), Qt::Key_Space);
    EXPECT_TRUE(w->model().state().gameWon());

    // Drops the messages of the game just won, so that the count at the end covers only the game
    // given up with F10.
    fakes.answerer->clear();
    QTest::keyClick(w.get(), Qt::Key_F2);
    doubleClick(cube(1));
    QTest::keyClick(w.get(), Qt::Key_F10);
    EXPECT_FALSE(w->model().state().gameRunning());
    EXPECT_EQ(fakes.answerer->shown().size(), 1);
}

} // namespace
