// SPDX-License-Identifier: GPL-3.0-or-later
// Tréning and Chaos on the real window: the computer's opening, the second
// phase of Chaos, and the aids that act on many cubes at once.

#include "board/BoardLayout.h"
#include "support/GameDriver.h"

#include <QFont>
#include <QImage>
#include <QTest>
#include <set>

using platform::MessageButton;
using platform::Panel;
using testing_support::item;

namespace {

// Plays games on a window built by the shared driver and compares the model's state with what the
// widgets, or an image grabbed from the window, show. A test starts the window, sets its options,
// presses a type's tab and only then begins a new game, so that the game runs under those choices.
// In the second phase of Chaos the expected cubes are read from the model's hidden slots, and the
// tests place them one after another as the player's fill. Starting again inside a loop gives that
// round its own game.
const QColor navy(0, 0, 128);
const QColor red(255, 0, 0);

struct Openings : testing_support::GameDriver {
    // Presses a tab as the player would. The number is the index in pnlHra: 1 is Klasika, 2 is
    // Tréning and 3 is Chaos.
    void chooseType(int tab) {
        QTest::mouseClick(w->ui().pnlHra[static_cast<size_t>(tab)], Qt::LeftButton);
    }
    // The cubes that fill the Chaos inputs as the hidden cells and positions hold them.
    std::vector<int> hiddenCubes() const {
        // The result keeps the order of the game's inputs, so entry i belongs to chaosFrames[i]
        // and rowCells[i] on the board, and to pnlKP[i + 1], which counts from 1. Tests that spoil
        // a single slot rely on this order.
        std::vector<int> cubes;
        // A slot's row counts from 1 but rowCubes from 0, hence the subtraction: a slot in row 15
        // at position 0 reads rowCubes[14][0]. A code slot has no row to look up and takes its
        // cube from the secret code.
        for (const ChaosSlot& slot : w->model().game().chaos().inputs)
            cubes.push_back(
                slot.kind == ChaosSlot::Kind::RowCell
                    ? w->model().state().rowCubes[static_cast<size_t>(slot.row - 1)]
                                                 [static_cast<size_t>(slot.position)]
                    : w->model().state().secretCode[static_cast<size_t>(slot.position)]);
        return cubes;
    }
};

// Only Klasika is scored and keeps records; Tréning and Chaos show their
// name instead of a score and congratulate without a row number.
TEST_F(Openings, OnlyKlasikaIsScoredAndOffersARecord) {
    struct Case {
        int tab;
        const char* scorePanel;
        const char* congratulation;
    };
    const Case cases[] = {
        {1, "10000", "Blahoželám!\n\nTúto hru ste zvládli na 1. pokus."},
        {2, "Tréning", "Blahoželám!\n\nTúto hru ste zvládli."},
        {3, "Chaos", "Blahoželám!\n\nTúto hru ste zvládli."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        start(5, 11, true, CubeLook::Grey);
        // Drops messages left from the previous round, because texts()[0] below must be this
        // round's congratulation.
        fakes.answerer->clear();
        configure([](GameConfig& config) { config.revealHits = true; });
        chooseType(c.tab);
        newGame();
        EXPECT_EQ(panel(11), QString::fromUtf8(c.scorePanel));
        // In the second phase of Chaos the cubes go into the hidden slots, so a winning fill is
        // the hidden cubes. The other two types win by placing the secret code itself as a row.
        if (c.tab == 3) {
            ASSERT_TRUE(w->model().state().chaosSecondPhase());
            for (int cube : hiddenCubes()) placeCube(cube);
        } else {
            for (int cube : secret()) placeCube(cube);
        }
        fakes.answerer->queue(MessageButton::Ok);
        // This No is meant for the record question, which follows the congratulation in Klasika.
        // Tréning and Chaos are expected not to ask it.
        fakes.answerer->queue(MessageButton::No);
        w->ui().btnOk->click();
        ASSERT_FALSE(texts().isEmpty());
        EXPECT_EQ(texts()[0], QString::fromUtf8(c.congratulation));
        const bool offered = texts().contains(
            QStringLiteral("Rekord tejto hry bol prekonaný! Želáte si nový rekord zapísať?  "));
        EXPECT_EQ(offered, c.tab == 1);
    }
}

TEST_F(Openings, TreningLeavesThePlayerTheRowsAfterTheComputers) {
    start(5, 11);
    configure([](GameConfig& c) { c.revealHits = true; });
    chooseType(2);
    newGame();
    const GameState& s = w->model().state();
    // The computer's opening takes rows 1 to 14 here, which makes row 15 the player's first.
    EXPECT_EQ(s.playedRows, 14);
    EXPECT_EQ(s.currentRow, 15);
    for (int row = 1; row <= 14; ++row) {
        EXPECT_TRUE(w->board().rowCopies[row][0]->isVisible()) << row;
        EXPECT_EQ(w->board().rowLabels[row]->fontColor(), QColor(0x64, 0x64, 0x64)) << row;
    }
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(w->ui().pnlKryt[i]->isVisible()) << "cover " << i;
    for (int n = 1; n <= 11; ++n) {
        EXPECT_TRUE(cube(n)->isVisible()) << n;
        EXPECT_TRUE(cube(n)->isEnabled()) << n;
    }
    EXPECT_TRUE(w->ui().btnBeton->isVisible()) << "Tréning with option B shows Betón";
    EXPECT_TRUE(item(*w, "mm1_Obnov")->isEnabled());
    EXPECT_TRUE(w->ui().btnVzdat->isEnabled());
}

TEST_F(Openings, ChaosSecondPhaseShowsItsSlotsAndRedLabelsForABrokenFill) {
    start(8, 19, false);
    chooseType(3);
    newGame();
    const GameState& s = w->model().state();
    ASSERT_TRUE(s.chaosSecondPhase());
    const std::vector<ChaosSlot>& inputs = w->model().game().chaos().inputs;
    // Five slots are hidden row cells and come first; the other three are hidden positions of the
    // code. The loop that breaks the fill further down depends on this order.
    ASSERT_EQ(inputs.size(), 8u);
    for (size_t i = 0; i < inputs.size(); ++i) {
        SCOPED_TRACE(i);
        const Panel* cell = w->board().rowCells[i];
        const Panel* frame = w->board().chaosFrames[i];
        const bool code = inputs[i].kind == ChaosSlot::Kind::CodePosition;
        const int top = code ? board::secretTop : board::rowTop(inputs[i].row);
        EXPECT_EQ(cell->geometry(), QRect(board::cellX(inputs[i].position), top, 40, 22));
        EXPECT_TRUE(cell->isVisible());
        EXPECT_EQ(cell->color(), code ? QColor(184, 184, 184) : Panel::buttonFace());
        // The frame reaches two pixels past the cell on every side, so a 40 by 22 cell has a frame
        // of 44 by 26 and shows as a border around it.
        EXPECT_EQ(frame->geometry(), cell->geometry().adjusted(-2, -2, 2, 2));
        EXPECT_EQ(frame->color(), navy);
        EXPECT_TRUE(frame->isVisible());
        if (!code) {
            // The hidden cell's cube is not shown on the board.
            EXPECT_FALSE(w->board()
                             .rowCopies[inputs[i].row][static_cast<size_t>(inputs[i].position)]
                             ->isVisible());
        }
    }
    // The code shows all but its hidden positions.
    for (int p = 0; p < 8; ++p)
        EXPECT_EQ(w->board().hitCells[p]->isVisible(),
                  !w->model().game().chaos().places.hiddenColumn[static_cast<size_t>(p)]);

    // The code's hidden cubes, and in every hidden row cell a cube that
    // changes the row's hits: the code's cube there, or one not in the code.
    std::vector<int> fill = hiddenCubes();
    const CodeCubes& code = s.secretCode;
    std::set<int> rowsBroken;
    for (size_t i = 0; i < 5; ++i) {
        const size_t p = static_cast<size_t>(inputs[i].position);
        // Finds the lowest cube number missing from the code: a code holding 1, 2 and 4 but not 3
        // gives 3. Eight positions cannot hold nine different numbers, so the search ends at 9 at
        // the latest, within the 19 cubes of this game.
        int notInCode = 1;
        while (std::find(code.begin(), code.begin() + 8, notInCode) != code.begin() + 8)
            ++notInCode;
        // If the hidden cube matched the code at its position, a cube from outside the code takes
        // that hit away; otherwise the code's own cube adds one. Either way the row no longer
        // agrees with its shown hits.
        fill[i] = fill[i] == code[p] ? notInCode : code[p];
        rowsBroken.insert(inputs[i].row);
    }
    for (int cube : fill) placeCube(cube);
    fakes.answerer->queue(MessageButton::Ok);
    w->ui().btnOk->click();
    EXPECT_EQ(texts().last(), QStringLiteral("Ľutujem!\n\nTúto hru ste nezvládli."));
    // Checks both directions: a broken row must have a red number, and an untouched row must not.
    for (int row = 1; row <= 15; ++row)
        EXPECT_EQ(w->board().rowLabels[row]->fontColor() == red, rowsBroken.count(row) > 0) << row;
    EXPECT_FALSE(w->model().state().gameRunning());
}

// Cancelling the Chaos fill, alone or through "Obnoviť všetko", empties the
// slots and keeps every one of them: "OK" waits for all of them again.
TEST_F(Openings, CancellingTheChaosFillKeepsEverySlot) {
    for (const char* command : {"mm1_Zrus", "mm1_Obnov"}) {
        SCOPED_TRACE(command);
        start(5, 11);
        chooseType(3);
        newGame();
        // Taken before the cancel, so the same cubes can be placed a second time. With five
        // positions there are seven slots: five row cells and two code positions.
        const std::vector<int> fill = hiddenCubes();
        ASSERT_EQ(fill.size(), 5u + 2u);
        placeCube(fill[0]);
        placeCube(fill[1]);
        ASSERT_TRUE(item(*w, command)->isEnabled());
        item(*w, command)->trigger();
        for (size_t i = 0; i < fill.size(); ++i) {
            EXPECT_TRUE(w->board().chaosFrames[i]->isVisible()) << i;
            EXPECT_FALSE(w->ui().pnlKP[i + 1]->isVisible()) << i;
        }
        // Stops one short of the end, placing six of the seven cubes, to show that a single empty
        // slot still holds back the button.
        for (size_t i = 0; i + 1 < fill.size(); ++i) placeCube(fill[i]);
        EXPECT_FALSE(w->ui().btnOk->isEnabled()) << "the last slot is still empty";
        placeCube(fill.back());
        EXPECT_TRUE(w->ui().btnOk->isEnabled());
    }
}

// Giving up during the fill reveals the whole code, its hidden positions too.
TEST_F(Openings, GivingUpTheChaosFillRevealsTheWholeCode) {
    start(5, 11); // coloured cubes
    chooseType(3);
    newGame();
    ASSERT_TRUE(w->model().state().chaosSecondPhase());
    // Cubes fill the slots in order, so this one lands in the first slot although it belongs to
    // the last. The fill is under way but unfinished when the player gives up.
    placeCube(hiddenCubes().back());
    w->ui().btnVzdat->click();
    EXPECT_EQ(texts().last(), QStringLiteral("Ľutujem!\n\nTúto hru ste nezvládli."));
    const QImage shot = w->ui().client->grab().toImage();
    for (int p = 0; p < 5; ++p) {
        // Half of the 40 by 22 cell is added to its corner, so the sampled pixel lies in the
        // middle of the cube, clear of its edges.
        const QPoint centre(board::cellX(p) + 20, board::secretTop + 11);
        EXPECT_EQ(shot.pixelColor(centre), cubeColour(secret()[static_cast<size_t>(p)])) << p;
    }
    for (const Panel* frame : w->board().chaosFrames) EXPECT_FALSE(frame->isVisible());
    // No cell of a row to play is left over the computer's last row.
    for (size_t p = 0; p < 5; ++p)
        if (w->model().game().chaos().places.hiddenCell[maxRows - 1] != static_cast<int>(p)) {
            // The hidden cell of the last row is skipped because its cube is not shown there. The
            // array hiddenCell counts rows from 0 and rowCopies from 1, so maxRows - 1 and maxRows
            // mean the same row.
            EXPECT_TRUE(testing_support::seenByPlayer(*w, w->board().rowCopies[maxRows][p])) << p;
        }
}

// A slot whose cube repeats another cube of its row fails ("Kocka len raz"),
// and the player sees which one: its frame turns red around the cube.
TEST_F(Openings, ASlotThatRepeatsItsRowIsSeenRed) {
    start(5, 11);
    chooseType(3);
    newGame();
    const ChaosSlot slot = w->model().game().chaos().inputs.front();
    ASSERT_EQ(slot.kind, ChaosSlot::Kind::RowCell);
    const CodeCubes& row = w->model().state().rowCubes[static_cast<size_t>(slot.row - 1)];
    std::vector<int> fill = hiddenCubes();
    // Borrows a cube from another position of the same row: position 0 takes the cube at 1, and
    // any other position takes the cube at 0, so the slot never gets its own cube back.
    fill[0] = row[slot.position == 0 ? 1 : 0];
    for (int cube : fill) placeCube(cube);
    w->ui().btnOk->click();
    EXPECT_EQ(texts().last(), QStringLiteral("Ľutujem!\n\nTúto hru ste nezvládli."));
    const QRect frame = w->board().chaosFrames[0]->geometry();
    const QImage shot = w->ui().client->grab().toImage();
    // One pixel in from the left edge is still inside the frame's two-pixel border, so the colour
    // read is the frame's and not that of the cube in the slot.
    EXPECT_EQ(shot.pixelColor(frame.left() + 1, frame.center().y()), red);
    EXPECT_TRUE(testing_support::seenByPlayer(*w, w->ui().pnlKP[1])) << "the cube stays in it";
}

// With "Značenie hry Chaos ... - C -" every empty slot says so.
TEST_F(Openings, ChaosMarkingLabelsTheEmptySlots) {
    start(5, 11);
    // Set before the game begins, so the slots are already marked when the second phase shows
    // them.
    probe->model().preferences().setSetting(settings::Flag::ChaosMarking, true);
    chooseType(3);
    newGame();
    const size_t count = w->model().game().chaos().inputs.size();
    ASSERT_EQ(count, 5u + 2u);
    for (size_t i = 0; i < count; ++i)
        EXPECT_EQ(w->board().rowCells[i]->caption(), QStringLiteral("- C -")) << i;
    placeCube(1);
    EXPECT_TRUE(testing_support::seenByPlayer(*w, w->ui().pnlKP[1])) << "the cube covers its slot";
    EXPECT_EQ(w->ui().pnlKP[1]->geometry(), w->board().rowCells[0]->geometry());
}

TEST_F(Openings, QuickStartPlaysRowsOfConsecutiveCubes) {
    start(7, 19);
    // With this code neither quick row can win: cubes 1 to 7 are not in it, and 8 to 14 share only
    // 13 and 14 with it, both at other positions.
    newGame({19, 18, 17, 16, 15, 14, 13});
    ASSERT_TRUE(item(*w, "mm1_RStart")->isEnabled());
    item(*w, "mm1_RStart")->trigger();
    const GameState& s = w->model().state();
    // Nineteen cubes make two full rows of seven, and the remaining five start row 3. A 0 stands
    // for an empty position, and the eighth entry stays 0 because this game uses seven positions.
    EXPECT_EQ(s.playedRows, 2);
    EXPECT_EQ(s.rowCubes[0], (CodeCubes{1, 2, 3, 4, 5, 6, 7, 0}));
    EXPECT_EQ(s.rowCubes[1], (CodeCubes{8, 9, 10, 11, 12, 13, 14, 0}));
    EXPECT_EQ(s.currentCubes, (CodeCubes{15, 16, 17, 18, 19, 0, 0, 0}));
    EXPECT_EQ(s.currentRow, 3);
    for (int n = 15; n <= 19; ++n) EXPECT_EQ(cube(n)->y(), board::rowTop(3)) << n;
    EXPECT_FALSE(item(*w, "mm1_RStart")->isEnabled());
}

TEST_F(Openings, RowNumbersAreMarkedAndClearedInTrening) {
    start(5, 11);
    probe->model().preferences().setSetting(settings::Flag::RowMarking, true);
    chooseType(2);
    newGame();
    ASSERT_TRUE(w->ui().btnZnacRiad->isVisible());
    // The button that clears the marks is shown from the start but becomes available only once a
    // row is marked.
    EXPECT_FALSE(w->ui().btnZnacRiad->isEnabled());
    QTest::mouseClick(w->board().rowLabels[3], Qt::LeftButton);
    EXPECT_TRUE(w->board().rowLabels[3]->font().strikeOut());
    EXPECT_TRUE(w->ui().btnZnacRiad->isEnabled());
    const int current = w->model().state().currentRow;
    QTest::mouseClick(w->board().rowLabels[current], Qt::LeftButton);
    EXPECT_FALSE(w->board().rowLabels[current]->font().strikeOut()) << "not the current row";
    w->ui().btnZnacRiad->click();
    EXPECT_FALSE(w->board().rowLabels[3]->font().strikeOut());
    EXPECT_FALSE(w->ui().btnZnacRiad->isEnabled());
}

} // namespace
