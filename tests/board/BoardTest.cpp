// SPDX-License-Identifier: GPL-3.0-or-later
// The board as a player sees it, drawn from the game: where the cells,
// markers, row numbers and palette cubes stand, how a cube is drawn,
// blocking, the covers, and what a teardown leaves in sight.

#include "board/BoardLayout.h"
#include "board/BoardView.h"
#include "support/GameDriver.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <set>

using platform::Panel;
using testing_support::item;
using testing_support::placeOnClient;
using testing_support::seenByPlayer;

namespace {

// These expected colours are spelled out here rather than read from the program, so a change of
// colour there fails a check. Some serve twice: silver is the colour of cube 7 and of a row number
// not yet reached, black that of cube 1 and of a hit marker. White is the marker of a displaced
// cube.
const QColor black(0x00, 0x00, 0x00);
const QColor white(0xFF, 0xFF, 0xFF);
const QColor silver(0xC0, 0xC0, 0xC0);
const QColor darkGrey(0x64, 0x64, 0x64);
const QColor hiddenCode(0xB8, 0xB8, 0xB8);
const QColor navy(0x00, 0x00, 0x80);

// WindowText is the palette role a QLabel paints its text with, so this is the colour of the
// letters, not of the background.
QColor labelColour(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

// The program comes up with 7 positions and 19 cubes, which tests that call neither start() nor
// configure() rely on. A test that needs other numbers calls start() again on top of this.
struct Board : testing_support::GameDriver {
    void SetUp() override { startProgram(); }
};

TEST_F(Board, StartsWithEmptyResultCellsAndNoRows) {
    EXPECT_EQ(w->board().createdRows, 0);
    EXPECT_EQ(w->board().createdPositions, 0);
    EXPECT_EQ(labelColour(w->ui().lblZasah), darkGrey);
    EXPECT_EQ(labelColour(w->ui().lblMimo), darkGrey);

    // The result area waits for a code: seven empty cells on the button face.
    for (int i = 0; i < 8; ++i) {
        // All eight cells are looked at although seven are in play: the eighth exists as a hidden
        // panel, so code that walks the result cells must go by visibility or the position count,
        // not by a null pointer.
        SCOPED_TRACE(i);
        Panel* cell = w->board().secretCells[i];
        EXPECT_EQ(cell->isVisible(), i < 7);
        EXPECT_EQ(cell->size(), QSize(40, 22));
        EXPECT_EQ(cell->bevelInner(), Panel::Bevel::Lowered);
        EXPECT_EQ(cell->bevelOuter(), Panel::Bevel::Raised);
        EXPECT_EQ(cell->bevelWidth(), 1);
        EXPECT_TRUE(cell->isButtonFace());
        EXPECT_FALSE(w->board().rowCells[i]->isVisible());
        EXPECT_FALSE(w->board().hitCells[i]->isVisible());
        EXPECT_FALSE(w->board().chaosFrames[i]->isVisible());
    }
    EXPECT_EQ(w->board().hitCells[0]->size(), QSize(40, 22));
    EXPECT_EQ(w->board().hitCells[0]->bevelWidth(), 3);
    EXPECT_TRUE(w->board().hitCells[0]->font().bold());
    // The frame measures 44 x 26 against the cell's 40 x 22, four pixels more each way, so it can
    // show as a border round a cell.
    EXPECT_EQ(w->board().chaosFrames[0]->size(), QSize(44, 26));
    EXPECT_EQ(w->board().chaosFrames[0]->color(), navy);
    EXPECT_EQ(w->board().chaosFrames[0]->bevelOuter(), Panel::Bevel::None);
    // Between games the palette shows the cubes but takes no press.
    for (int n = 1; n <= 25; ++n) {
        EXPECT_EQ(cube(n)->isVisible(), n <= 19) << n;
        EXPECT_FALSE(cube(n)->isEnabled()) << n;
    }
}

// Unlike Board, this fixture adds no SetUp; the test brings up each configuration itself through
// start().
struct BoardGeometry : testing_support::GameDriver {};

TEST_F(BoardGeometry, CellsMarkersAndPaletteFitEveryConfiguration) {
    struct Case {
        int positions;
        int cubes;
        std::vector<int> cellLefts;
        int lastCellRight;
        int lastMarkerRight;
    };
    // The extremes of the board. A cell's left edge is 62 + 44 * i, so the eighth is at 62 + 308 =
    // 370 and ends at 410. Markers start at 434 whatever the number of positions and go 12 apart,
    // 9 wide: the eighth ends at 434 + 84 + 9 = 527, the second at 434 + 12 + 9 = 455.
    const Case cases[] = {
        {8, 25, {62, 106, 150, 194, 238, 282, 326, 370}, 410, 527},
        {2, 2, {62, 106}, 146, 455},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.positions);
        start(c.positions, c.cubes);
        newGame();
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(i);
            const bool inPlay = i < c.positions;
            EXPECT_EQ(w->board().secretCells[i]->isVisible(), inPlay);
            EXPECT_EQ(w->board().rowCells[i]->isVisible(), inPlay);
            // Cells out of play need only be hidden; their place is not checked, and cellLefts has
            // no entry for them.
            if (!inPlay) continue;
            EXPECT_EQ(w->board().secretCells[i]->geometry(), QRect(c.cellLefts[i], 13, 40, 22));
            EXPECT_EQ(w->board().secretCells[i]->color(), hiddenCode);
            EXPECT_EQ(w->board().rowCells[i]->geometry(), QRect(c.cellLefts[i], 452, 40, 22));
        }
        for (int n = 1; n <= 25; ++n) {
            // Cubes beyond the configured count are held to this too: although hidden, they keep a
            // place inside the palette.
            EXPECT_TRUE(w->ui().pnlKocky->geometry().contains(cube(n)->geometry())) << n;
            if (n > c.cubes) {
                EXPECT_FALSE(cube(n)->isVisible()) << n;
            }
        }
        playRow(secret()); // a hit on every position: a marker on every slot
        const Panel* lastCell = w->board().rowCells[c.positions - 1];
        const Panel* lastMarker = w->board().rowMarkers[1][c.positions - 1];
        // A marker's own coordinates are relative to its parent, so they are converted to the
        // client area before being compared with the cells and the column, which are read
        // directly.
        const QRect lastMarkerPlace = placeOnClient(*w, lastMarker);
        EXPECT_EQ(lastMarkerPlace.top(), 452);
        EXPECT_EQ(lastCell->x() + lastCell->width(), c.lastCellRight);
        EXPECT_EQ(lastMarkerPlace.x() + lastMarkerPlace.width(), c.lastMarkerRight);
        EXPECT_TRUE(w->ui().pnlPrac->geometry().contains(lastCell->geometry()));
        EXPECT_TRUE(w->ui().pnlVysledok->geometry().contains(
            w->board().secretCells[c.positions - 1]->geometry()));
        EXPECT_TRUE(w->ui().pnlHodnotenie->geometry().contains(lastMarkerPlace));
    }
    start(5, 25);
    // The palette has five cubes to a line, 44 apart across and 28 apart down. Cube 25 is the
    // fifth of the fifth line: 549 + 4 * 44 = 725 and 339 + 4 * 28 = 451.
    EXPECT_EQ(cube(1)->geometry(), QRect(549, 339, 40, 22));
    EXPECT_EQ(cube(5)->geometry(), QRect(725, 339, 40, 22));
    EXPECT_EQ(cube(21)->geometry(), QRect(549, 451, 40, 22));
    EXPECT_EQ(cube(25)->geometry(), QRect(725, 451, 40, 22));
}

TEST_F(Board, RowNumbersAreRightAlignedSilverLabels) {
    // The blanks before the single digits belong to the caption, so they count in the width
    // measured below. The array starts at 0 while rowLabels is read from 1, hence captions[k - 1].
    const char* captions[] = {"  1", "  2", "  3", "  4", "  5", "  6", "  7", "  8",
                              "  9", "10",  "11",  "12",  "13",  "14",  "15"};
    for (int k = 1; k <= 15; ++k) {
        SCOPED_TRACE(k);
        const Panel* label = w->board().rowLabels[k];
        EXPECT_EQ(label->parentWidget(), w->ui().pnlCisla);
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(label->caption(), QString::fromLatin1(captions[k - 1]));
        EXPECT_EQ(label->x() + label->width(), 30);
        EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->caption()))
            << "the whole number fits";
        EXPECT_GE(label->x(), 2) << "inside the frame of the column";
        // Rows count from the bottom up, 28 pixels each: label 1 is at 400, label 15 at 400 - 28 *
        // 14 = 8, within its own column.
        EXPECT_EQ(label->y(), 400 - 28 * (k - 1));
        EXPECT_EQ(label->height(), 20);
        EXPECT_EQ(label->fontColor(), silver);
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(label->font().pixelSize(), 16);
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        EXPECT_EQ(label->bevelOuter(), Panel::Bevel::None);
    }
}

TEST_F(Board, CurrentRowStandsAtItsHeightAndMarksItsLabel) {
    start(2, 11);
    newGame({1, 2});
    // The rows must ascend, as one game is played on from each to the next. The 15 covers the top
    // row, for which the loop over the labels above it runs no times.
    for (int row : {1, 7, 15}) {
        SCOPED_TRACE(row);
        playToRow(row);
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(w->board().rowCells[i]->isVisible());
            // There is a single set of current-row cells, and it moves up as the game goes on; the
            // rows left behind are shown by copies.
            EXPECT_EQ(w->board().rowCells[i]->pos(), QPoint(62 + 44 * i, board::rowTop(row)));
        }
        EXPECT_FALSE(w->board().rowCells[2]->isVisible());
        // Row k's label lines up with the cells of row k, and is marked reached.
        const Panel* label = w->board().rowLabels[row];
        // Label and cells have different parents, so the label is mapped to the client area first.
        // For row 7 the label's 400 - 28 * 6 = 232 becomes 284, by the same shift of 52 that takes
        // row 1 from 400 to 452.
        EXPECT_EQ(label->mapTo(w->ui().client, QPoint(0, 0)).y(), w->board().rowCells[0]->y());
        EXPECT_EQ(label->fontColor(), darkGrey);
        for (int k = row + 1; k <= 15; ++k)
            EXPECT_EQ(w->board().rowLabels[k]->fontColor(), silver) << "row " << k;
    }

    // Applying the configuration unchanged is enough to end the row in play and give the reached
    // labels their silver back.
    w->applyConfiguration(w->model().config()); // the board reset
    for (const Panel* cell : w->board().rowCells) EXPECT_FALSE(cell->isVisible());
    for (int k = 1; k <= 15; ++k) EXPECT_EQ(w->board().rowLabels[k]->fontColor(), silver) << k;
}

TEST_F(Board, CubeIsDrawnByItsLabel) {
    configure([](GameConfig& c) { c.cubeLook = CubeLook::Coloured; });
    EXPECT_EQ(cube(1)->color(), black);
    EXPECT_EQ(cube(7)->color(), silver);
    for (int n = 1; n <= 19; ++n) {
        EXPECT_TRUE(cube(n)->caption().isEmpty()) << n;
        EXPECT_EQ(cube(n)->color(), cubeColour(n)) << n;
    }

    // Mix of 19 cubes numbered from zero: even cubes coloured, odd ones
    // numbered on the button face.
    configure([](GameConfig& c) {
        c.cubeLook = CubeLook::Mix;
        c.numbersFromZero = true;
    });
    for (int n = 1; n <= 19; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(cube(n)->font().bold());
        // Odd and even go by the cube's number, not by what is printed on it: counting from zero,
        // cube 7 is odd and shows 6, while cube 8 is coloured and shows nothing.
        if (n % 2) {
            EXPECT_EQ(cube(n)->caption(), QString::number(n - 1));
            EXPECT_TRUE(cube(n)->isButtonFace());
        } else {
            EXPECT_TRUE(cube(n)->caption().isEmpty());
            EXPECT_EQ(cube(n)->color(), cubeColour(n));
        }
    }
    // The face is drawn straight from a label table made here, so the number does not depend on
    // the configuration. cubeFace takes the entry at the index passed to it, here 3.
    CubeLabels labels{};
    labels[3] = 999; // the largest number a cube carries
    probe->board().cubeFace(cube(3), labels, 3);
    EXPECT_EQ(cube(3)->caption(), QStringLiteral("999"));
}

TEST(CubeColours, TwentyFiveDistinctColours) {
    EXPECT_EQ(cubeColour(1), QColor(0x00, 0x00, 0x00));
    EXPECT_EQ(cubeColour(7), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(cubeColour(13), QColor(0xFF, 0xCC, 0x99));
    EXPECT_EQ(cubeColour(23), QColor(0x14, 0xBC, 0x84));
    EXPECT_EQ(cubeColour(25), QColor(0x66, 0x33, 0x00));
    // A set drops duplicates, so two cubes with the same RGB value would leave fewer than 25
    // entries.
    std::set<QRgb> seen;
    for (int n = 1; n <= 25; ++n) seen.insert(cubeColour(n).rgb());
    EXPECT_EQ(seen.size(), 25u);
    // Cube numbers run from 1 to 25; on either side of that range the result is an invalid QColor,
    // which a caller can test for, and not some other cube's colour.
    EXPECT_FALSE(cubeColour(0).isValid());
    EXPECT_FALSE(cubeColour(26).isValid());
}

// A blocked cube is drawn small at its blocked home, with bevel width 1,
// because the game says it is blocked; unblocked it is back at its home.
TEST_F(Board, BlockedCubesAreDrawnFromTheState) {
    newGame({1, 2, 3, 4, 5, 6, 8});
    rightClick(cube(7));
    ASSERT_TRUE(w->model().state().blocked[7]);
    // The small cube is centred in its home: 20 x 12 inside 40 x 22 leaves 10 at each side and 5
    // above and below, so the home at 593, 367 becomes 603, 372.
    EXPECT_EQ(cube(7)->geometry(), QRect(603, 372, 20, 12));
    EXPECT_EQ(cube(7)->bevelWidth(), 1);
    EXPECT_EQ(cube(7)->bevelOuter(), Panel::Bevel::None);
    EXPECT_EQ(cube(7)->cursor().shape(), Qt::ArrowCursor);

    // The next row keeps the block.
    playRow({9, 10, 11, 12, 13, 14, 15});
    EXPECT_EQ(cube(7)->geometry(), QRect(603, 372, 20, 12));

    // The right button toggles, so the same click that blocked the cube frees it, and size, bevel
    // and cursor must all come back with it.
    rightClick(cube(7));
    EXPECT_EQ(cube(7)->geometry(), QRect(593, 367, 40, 22));
    EXPECT_EQ(cube(7)->bevelWidth(), 3);
    EXPECT_EQ(cube(7)->bevelOuter(), Panel::Bevel::Raised);
    EXPECT_EQ(cube(7)->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(Board, UnblockingAndANewRowReturnThePaletteHome) {
    start(5, 11);
    newGame({1, 2, 3, 4, 6});
    rightClick(cube(3));
    rightClick(cube(11));
    placeCube(5); // standing in the current row

    // This button frees the blocked cubes only. Cube 5 is not blocked but placed, so it must not
    // be sent home with them, and with no block left the button goes grey.
    w->ui().btnBloky->click();
    EXPECT_EQ(cube(3)->geometry(), QRect(637, 339, 40, 22));
    EXPECT_EQ(cube(11)->geometry(), QRect(549, 395, 40, 22));
    EXPECT_EQ(cube(3)->bevelWidth(), 3);
    EXPECT_EQ(cube(5)->pos(), w->board().rowCells[0]->pos()) << "a placed cube stays in the row";
    EXPECT_FALSE(w->ui().btnBloky->isEnabled());

    rightClick(cube(9));
    // This is the opposite case: the row is emptied, so the placed cube goes home, while the block
    // on cube 9 is left alone. Its place is 549 + 3 * 44 + 10 = 691 across and 339 + 28 + 5 = 372
    // down.
    w->ui().btnZrusit->click();
    EXPECT_EQ(cube(5)->geometry(), QRect(725, 339, 40, 22));
    EXPECT_EQ(cube(9)->geometry(), QRect(691, 372, 20, 12)) << "a blocked cube stays blocked";
    for (int n = 1; n <= 25; ++n) {
        EXPECT_EQ(cube(n)->isVisible(), n <= 11) << n;
        // Blocked cube 9 is enabled as well, which it must be to take the right click that frees
        // it. Hidden cubes are enabled too, so being enabled does not mean being in play.
        EXPECT_EQ(cube(n)->isEnabled(), true) << n;
    }
}

TEST_F(Board, ThePaletteAndTheCopiesTakePressesOnlyDuringAGame) {
    start(4, 11, false); // copy mode
    newGame();
    placeCube(2);
    EXPECT_TRUE(cube(1)->isEnabled());
    EXPECT_TRUE(w->ui().pnlKP[1]->isEnabled());
    EXPECT_TRUE(w->ui().pnlKP[1]->isVisible());

    // The best-scores list over the board takes the palette's presses away.
    item(*w, "mm1_NajSkore")->trigger();
    EXPECT_FALSE(cube(1)->isEnabled());
    // The menu item toggles: the second trigger closes the list and hands the presses back.
    item(*w, "mm1_NajSkore")->trigger();
    EXPECT_TRUE(cube(1)->isEnabled());

    w->ui().btnVzdat->click();
    for (int n = 1; n <= 25; ++n) EXPECT_FALSE(cube(n)->isEnabled()) << n;
    for (int n = 1; n <= 8; ++n) EXPECT_FALSE(w->ui().pnlKP[n]->isEnabled()) << n;
}

TEST_F(Board, CoverHidesTheAreaBeneathIt) {
    newGame();
    playRow(missRow());
    const Panel* marker = w->board().rowMarkers[1][0];
    // State and panels count rows differently: rowPegs[0] and rowMarkers[1] both belong to the
    // first row. The zero confirms that missRow() scores nothing, which the row built from it
    // below depends on.
    ASSERT_EQ(w->model().state().rowPegs[0][0], 0) << "a row without any cube of the code";
    playToRow(3);
    std::vector<int> oneHit = missRow();
    // With the first cube of the code put in its own position the row scores one hit, so the first
    // marker of row 3 is really in sight. A row of misses would have no marker for the cover to
    // hide.
    oneHit[0] = secret()[0];
    playRow(oneHit);
    marker = w->board().rowMarkers[3][0];
    ASSERT_TRUE(seenByPlayer(*w, marker));

    probe->board().cover(Cover::EvaluationColumn, true);
    EXPECT_TRUE(w->ui().pnlKryt[3]->isVisible());
    // The marker is asked for with seenByPlayer, since covering lays a panel on top and the
    // marker's own isVisible() would not tell.
    EXPECT_FALSE(seenByPlayer(*w, marker));
    EXPECT_FALSE(w->ui().pnlKryt[1]->isVisible());

    probe->board().cover(Cover::EvaluationColumn, false);
    EXPECT_TRUE(seenByPlayer(*w, marker));

    probe->board().coverAll(true);
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(w->ui().pnlKryt[i]->isVisible()) << i;
    probe->board().coverAll(false);
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(w->ui().pnlKryt[i]->isVisible()) << i;
}

TEST_F(Board, FrozenRowShowsTheCubesPlayedAndItsMarkers) {
    start(4, 19, true, CubeLook::Mix);
    newGame({1, 3, 7, 5});
    // Against the code 1, 3, 7, 5, cube 1 is in its place, 7 and 3 are in the code but elsewhere,
    // and 12 is not in it.
    playRow({1, 7, 3, 12}); // one hit, two displaced
    EXPECT_EQ(w->board().createdRows, 1);
    EXPECT_EQ(w->board().createdPositions, 4);
    // Copies are made for the positions in play only, so the fifth is null here, unlike the result
    // cells, which exist for all eight.
    EXPECT_EQ(w->board().rowCopies[1][4], nullptr);

    // In the Mix look odd cubes 1, 7 and 3 are numbered on the button face; even cube 12 is a
    // plain colour without a caption.
    const QColor colours[] = {Panel::buttonFace(), Panel::buttonFace(), Panel::buttonFace(),
                              QColor(0x99, 0x00, 0x00)};
    const char* captions[] = {"1", "7", "3", ""};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Panel* copy = w->board().rowCopies[1][i];
        EXPECT_EQ(placeOnClient(*w, copy), QRect(62 + 44 * i, 452, 40, 22));
        EXPECT_EQ(copy->bevelWidth(), 3);
        EXPECT_EQ(copy->color(), colours[i]);
        EXPECT_EQ(copy->caption(), QString::fromLatin1(captions[i]));
        EXPECT_TRUE(seenByPlayer(*w, copy));
    }
    const QColor markerColours[] = {black, white, white};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const Panel* marker = w->board().rowMarkers[1][k];
        EXPECT_EQ(placeOnClient(*w, marker), QRect(434 + 12 * k, 452, 9, 22));
        EXPECT_EQ(marker->color(), markerColours[k]);
        EXPECT_TRUE(seenByPlayer(*w, marker));
    }
    EXPECT_FALSE(w->board().rowMarkers[1][3]->isVisible());
    // 1 stands for a hit, -1 for a displaced cube and 0 for none. The array has eight entries
    // whatever the configuration, so those past the fourth position are 0 as well.
    const CodeCubes pegs{1, -1, -1, 0, 0, 0, 0, 0};
    EXPECT_EQ(w->model().state().rowPegs[0], pegs);
}

// A frozen row takes the mouse only on its cubes and markers: a click
// between them, or where a marker is not shown, reaches the board beneath
// (the right button shows the best-scores list there).
TEST_F(Board, AFrozenRowTakesTheMouseOnlyOnItsPanels) {
    start(4, 19, true, CubeLook::Mix);
    newGame({1, 3, 7, 5});
    playRow({1, 7, 3, 12}); // one hit, two displaced: no fourth marker
    QWidget* client = w->ui().client;
    // childAt gives the topmost visible child at the point, the widget a real click would land on.
    const auto hit = [client](QPoint p) { return client->childAt(p); };
    EXPECT_EQ(hit({62 + 20, 452 + 11}), w->board().rowCopies[1][0]);
    EXPECT_EQ(hit({434 + 4, 452 + 11}), w->board().rowMarkers[1][0]);
    // Three places without a panel: x = 104 lies in the gap between the first cell, which ends at
    // 102, and the second at 106; 474 is in the slot of the fourth marker, which is not shown; 258
    // is the middle of a fifth cell, with only four in play.
    for (const QPoint beneath : {QPoint(62 + 42, 452 + 11), QPoint(434 + 36 + 4, 452 + 11),
                                 QPoint(62 + 4 * 44 + 20, 452 + 11)}) {
        SCOPED_TRACE(beneath.x());
        QWidget* target = hit(beneath);
        ASSERT_NE(target, nullptr);
        EXPECT_TRUE(target == w->ui().pnlPrac || w->ui().pnlPrac->isAncestorOf(target) ||
                    target == w->ui().pnlHodnotenie)
            << target->metaObject()->className() << " " << qPrintable(target->objectName());
    }
    QWidget* board = hit({62 + 42, 452 + 11});
    QTest::mouseClick(board, Qt::RightButton, {}, board->mapFrom(client, QPoint(62 + 42, 452 + 11)));
    EXPECT_TRUE(probe->bestScoresShown());
}

TEST_F(Board, AHitRevealedByOptionAShowsOverItsResultCell) {
    start(5, 11);
    configure([](GameConfig& c) { c.revealHits = true; });
    newGame({1, 2, 7, 4, 5});
    // Only the third cube matches the code, so one hit cell should appear, at 62 + 2 * 44 = 150,
    // in the silver of cube 7. It has the same place as the result cell and must lie above it.
    playRow({6, 8, 7, 9, 10});
    const Panel* hit = w->board().hitCells[2];
    EXPECT_EQ(hit->geometry(), QRect(150, 13, 40, 22));
    EXPECT_EQ(hit->color(), silver);
    EXPECT_TRUE(seenByPlayer(*w, hit));
    EXPECT_FALSE(seenByPlayer(*w, w->board().secretCells[2]));
    EXPECT_FALSE(w->board().hitCells[1]->isVisible());
}

TEST_F(Board, TeardownDestroysFrozenRowsAndResetsRowLabels) {
    start(5, 11);
    newGame();
    // A QPointer turns null when its object is destroyed, so it can be asked safely afterwards,
    // where a plain pointer would dangle.
    std::vector<QPointer<Panel>> frozen;
    playToRow(4);
    for (int row = 1; row <= 3; ++row)
        for (int i = 0; i < 5; ++i) {
            frozen.emplace_back(w->board().rowCopies[row][i]);
            frozen.emplace_back(w->board().rowMarkers[row][i]);
        }

    // The answer has to be queued before the trigger, so that a question put while the action runs
    // finds its Yes waiting.
    fakes.answerer->queue(platform::MessageButton::Yes);
    item(*w, "mm2_Pozic6")->trigger();

    // The pointers are read straight after the trigger, so the panels must be gone by then, not
    // merely hidden.
    for (const QPointer<Panel>& p : frozen) EXPECT_TRUE(p.isNull());
    EXPECT_EQ(w->board().createdRows, 0);
    EXPECT_EQ(w->board().createdPositions, 0);
    EXPECT_EQ(w->model().state().currentRow, 1);
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(w->ui().pnlKryt[i]->isVisible()) << i;
    for (int k = 1; k <= 15; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(w->board().rowLabels[k]->fontColor(), silver);
        EXPECT_TRUE(w->board().rowLabels[k]->font().bold());
        EXPECT_FALSE(w->board().rowLabels[k]->font().strikeOut());
    }
}

TEST_F(Board, NoCellOfALargerConfigurationStaysInSight) {
    start(8, 25);
    configure([](GameConfig& c) { c.revealHits = true; });
    // One cube fills the whole code, so the row below scores a hit in the first position alone,
    // and giving up then fills the remaining result cells.
    newGame({8, 8, 8, 8, 8, 8, 8, 8});
    playRow({8, 1, 2, 3, 4, 5, 6, 7}); // a red hit at position 1
    w->ui().btnVzdat->click();         // the whole code revealed in red

    // Only the position count changes; the copy keeps revealHits on, so red cells could still be
    // drawn in the smaller game.
    w->applyConfiguration([&] {
        GameConfig c = w->model().config();
        c.positionCount = 5;
        return c;
    }());
    newGame();
    for (int i = 5; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(seenByPlayer(*w, w->board().secretCells[i]));
        EXPECT_FALSE(seenByPlayer(*w, w->board().rowCells[i]));
        EXPECT_FALSE(seenByPlayer(*w, w->board().hitCells[i]));
        EXPECT_FALSE(seenByPlayer(*w, w->board().chaosFrames[i]));
    }
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(seenByPlayer(*w, w->board().secretCells[i]));
        EXPECT_TRUE(seenByPlayer(*w, w->board().rowCells[i]));
        // These cells are in play again, but the new game has no hit yet, so nothing revealed in
        // the last one may remain.
        EXPECT_FALSE(w->board().hitCells[i]->isVisible());
    }
    // What the player sees where the red cube of position 6 stood: the
    // surface of the result area.
    const QImage picture = w->ui().client->grab().toImage();
    // 326 is 62 + 6 * 44, the cell at index 6, which five positions leave out of play. The pixel
    // is taken from a picture of the client area, so it also catches a leftover that no panel
    // check names.
    const QPoint centre = QRect(326, 13, 40, 22).center();
    EXPECT_EQ(picture.pixelColor(centre).toRgb(), w->ui().pnlVysledok->color().toRgb());
}

TEST_F(Board, ReleaseFreesEveryRunTimePanel) {
    newGame();
    playRow(missRow());
    // A sample of each kind of panel, with edge cases among them: the eighth result cell, hidden
    // at seven positions, and the seventh marker, the last one of its row.
    std::vector<QPointer<Panel>> panels{w->board().rowLabels[1],    w->board().rowLabels[15],
                                        w->board().secretCells[7],  w->board().rowCells[0],
                                        w->board().hitCells[3],     w->board().chaosFrames[5],
                                        w->board().rowCopies[1][0], w->board().rowMarkers[1][6]};
    probe->board().release();
    for (const QPointer<Panel>& p : panels) EXPECT_TRUE(p.isNull());
    // The checks above show that the panels were destroyed; these show that the board also dropped
    // its own pointers to them, so that none is left dangling.
    for (int k = 1; k <= 15; ++k) EXPECT_EQ(w->board().rowLabels[k], nullptr);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(w->board().secretCells[i], nullptr);
        EXPECT_EQ(w->board().rowCells[i], nullptr);
        EXPECT_EQ(w->board().hitCells[i], nullptr);
        EXPECT_EQ(w->board().chaosFrames[i], nullptr);
    }
    EXPECT_EQ(w->board().createdRows, 0);
    EXPECT_EQ(w->board().createdPositions, 0);
}

} // namespace
