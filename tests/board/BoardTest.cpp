// The board as a player sees it: where the cells, markers, row numbers and
// palette cubes stand, how a cube is drawn, blocking, the covers, and what a
// teardown leaves in sight.

#include "board/Board.h"
#include "app/Hlavny.h"
#include "app/Program.h"
#include "platform/Panel.h"
#include "support/WindowFakes.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <set>
#include <vector>

using platform::Panel;
using testing_support::FakeServices;

namespace {

const QColor black(0x00, 0x00, 0x00);
const QColor white(0xFF, 0xFF, 0xFF);
const QColor silver(0xC0, 0xC0, 0xC0);
const QColor darkGrey(0x64, 0x64, 0x64);
const QColor hiddenCode(0xB8, 0xB8, 0xB8);
const QColor navy(0x00, 0x00, 0x80);

std::unique_ptr<Tfrm_Dorvanta> boardWindow(const FakeServices& fakes) {
    auto w = createProgramWindows(fakes.services());
    buildBoard(*w);
    w->show();
    return w;
}

// Visible and not wholly covered by a panel stacked above it in the client area.
bool seenByPlayer(const Tfrm_Dorvanta& w, const QWidget* widget) {
    if (!widget->isVisible()) return false;
    const QObjectList& stack = w.client->children(); // bottom first
    for (qsizetype i = stack.indexOf(widget) + 1; i < stack.size(); ++i) {
        const auto* above = qobject_cast<const Panel*>(stack[i]);
        if (above && above->isVisible() && above->geometry().contains(widget->geometry()))
            return false;
    }
    return true;
}

void colourAllCubes(Tfrm_Dorvanta& w) {
    for (int n = 1; n <= 25; ++n) w.state.cubeLabels[n] = colouredCubeLabel;
}

QColor labelColour(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

struct Board : ::testing::Test {
    FakeServices fakes;
    std::unique_ptr<Tfrm_Dorvanta> w = boardWindow(fakes);
};

} // namespace

TEST_F(Board, StartsWithEmptyResultCellsAndClearedBoardArrays) {
    w->state.rowMarks[3] = 0;
    w->state.rowCubes[2][1] = 5;
    w->state.rowPegs[0][0] = 1;
    w->state.authText = "autor";
    w->state.password = "tajne";
    w->state.loadedGame = true;
    const QPointer<Panel> earlierCell = w->secretCells[0];
    buildBoard(*w);

    EXPECT_TRUE(earlierCell.isNull()) << "a second construction must not leave the old cells";
    for (int r = 0; r < 15; ++r) {
        EXPECT_EQ(w->state.rowMarks[r], -1);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(w->state.rowCubes[r][i], 0);
            EXPECT_EQ(w->state.rowPegs[r][i], 0);
        }
    }
    EXPECT_TRUE(w->state.authText.isEmpty());
    EXPECT_TRUE(w->state.password.isEmpty());
    EXPECT_FALSE(w->state.loadedGame);
    EXPECT_EQ(w->timePlaceholder, QStringLiteral("! Čas !"));
    EXPECT_EQ(w->activeCube, w->pnlK[1]);
    EXPECT_EQ(w->createdRows, 0);
    EXPECT_EQ(w->createdPositions, 0);
    EXPECT_EQ(labelColour(w->lblZasah), darkGrey);
    EXPECT_EQ(labelColour(w->lblMimo), darkGrey);

    // The result area waits for a code: seven empty cells on the button face.
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        Panel* cell = w->secretCells[i];
        EXPECT_EQ(cell->isVisible(), i < 7);
        EXPECT_EQ(cell->size(), QSize(40, 22));
        EXPECT_EQ(cell->bevelInner(), Panel::Bevel::Lowered);
        EXPECT_EQ(cell->bevelOuter(), Panel::Bevel::Raised);
        EXPECT_EQ(cell->bevelWidth(), 1);
        EXPECT_TRUE(cell->isButtonFace());
        EXPECT_EQ(cell->tag(), 0);
        EXPECT_FALSE(w->rowCells[i]->isVisible());
        EXPECT_FALSE(w->hitCells[i]->isVisible());
        EXPECT_FALSE(w->chaosFrames[i]->isVisible());
    }
    EXPECT_EQ(w->hitCells[0]->size(), QSize(40, 22));
    EXPECT_EQ(w->hitCells[0]->bevelWidth(), 3);
    EXPECT_TRUE(w->hitCells[0]->font().bold());
    EXPECT_EQ(w->chaosFrames[0]->size(), QSize(44, 26));
    EXPECT_EQ(w->chaosFrames[0]->color(), navy);
    EXPECT_EQ(w->chaosFrames[0]->bevelOuter(), Panel::Bevel::None);
}

TEST(BoardGeometry, CellsMarkersAndPaletteFitEveryConfiguration) {
    struct Case {
        int positions;
        int cubes;
        std::vector<int> cellLefts;
        int lastCellRight;
        int lastMarkerRight;
    };
    const Case cases[] = {
        {8, 25, {62, 106, 150, 194, 238, 282, 326, 370}, 410, 527},
        {2, 2, {62, 106}, 146, 455},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.positions);
        FakeServices fakes;
        auto w = boardWindow(fakes);
        w->config.positionCount = c.positions;
        w->config.cubeCount = c.cubes;
        buildBoard(*w); // as at a start with this configuration
        layoutSecretCells(*w, 1);
        layoutCurrentRow(*w, 15);
        prepareRowPanels(*w, 1);
        showRowMarkers(*w, 1, c.positions, 0);
        resetPalette(*w);

        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(i);
            const bool inPlay = i < c.positions;
            EXPECT_EQ(w->secretCells[i]->isVisible(), inPlay);
            EXPECT_EQ(w->rowCells[i]->isVisible(), inPlay);
            if (!inPlay) continue;
            EXPECT_EQ(w->secretCells[i]->geometry(), QRect(c.cellLefts[i], 13, 40, 22));
            EXPECT_EQ(w->secretCells[i]->color(), hiddenCode);
            EXPECT_EQ(w->rowCells[i]->geometry(), QRect(c.cellLefts[i], 60, 40, 22));
            EXPECT_EQ(w->rowMarkers[1][i]->geometry().top(), 452);
        }
        const Panel* lastCell = w->rowCells[c.positions - 1];
        const Panel* lastMarker = w->rowMarkers[1][c.positions - 1];
        EXPECT_EQ(lastCell->x() + lastCell->width(), c.lastCellRight);
        EXPECT_EQ(lastMarker->x() + lastMarker->width(), c.lastMarkerRight);
        EXPECT_TRUE(w->pnlPrac->geometry().contains(lastCell->geometry()));
        EXPECT_TRUE(
            w->pnlVysledok->geometry().contains(w->secretCells[c.positions - 1]->geometry()));
        EXPECT_TRUE(w->pnlHodnotenie->geometry().contains(lastMarker->geometry()));

        for (int n = 1; n <= 25; ++n) {
            EXPECT_EQ(w->pnlK[n]->isVisible(), n <= c.cubes) << "cube " << n;
            EXPECT_TRUE(w->pnlKocky->geometry().contains(w->pnlK[n]->geometry())) << n;
        }
    }
    FakeServices fakes;
    auto w = boardWindow(fakes);
    w->config.cubeCount = 25;
    resetPalette(*w);
    EXPECT_EQ(w->pnlK[1]->geometry(), QRect(549, 339, 40, 22));
    EXPECT_EQ(w->pnlK[5]->geometry(), QRect(725, 339, 40, 22));
    EXPECT_EQ(w->pnlK[21]->geometry(), QRect(549, 451, 40, 22));
    EXPECT_EQ(w->pnlK[25]->geometry(), QRect(725, 451, 40, 22));
}

TEST_F(Board, RowNumbersAreRightAlignedSilverLabels) {
    const char* captions[] = {"  1", "  2", "  3", "  4", "  5", "  6", "  7", "  8",
                              "  9", "10",  "11",  "12",  "13",  "14",  "15"};
    for (int k = 1; k <= 15; ++k) {
        SCOPED_TRACE(k);
        const Panel* label = w->rowLabels[k];
        EXPECT_EQ(label->parentWidget(), w->pnlCisla);
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(label->caption(), QString::fromLatin1(captions[k - 1]));
        EXPECT_EQ(label->x() + label->width(), 30);
        EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->caption()))
            << "the whole number fits";
        EXPECT_GE(label->x(), 2) << "inside the frame of the column";
        EXPECT_EQ(label->y(), 400 - 28 * (k - 1));
        EXPECT_EQ(label->height(), 20);
        EXPECT_EQ(label->fontColor(), silver);
        EXPECT_EQ(label->tag(), -1);
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(label->font().pixelSize(), 16);
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        EXPECT_EQ(label->bevelOuter(), Panel::Bevel::None);
    }
    // Row k's label lines up with the cells of row k on the board.
    layoutCurrentRow(*w, 4);
    EXPECT_EQ(w->rowLabels[4]->mapTo(w->client, QPoint(0, 0)).y(), w->rowCells[0]->y());
}

TEST_F(Board, CurrentRowStandsAtItsHeightAndMarksItsLabel) {
    struct Case {
        int row;
        int top;
    };
    for (const Case c : {Case{1, 452}, Case{7, 284}, Case{15, 60}}) {
        SCOPED_TRACE(c.row);
        w->state.placedCount = 3;
        layoutCurrentRow(*w, c.row);
        EXPECT_EQ(w->state.placedCount, 0);
        for (int i = 0; i < 7; ++i) {
            EXPECT_TRUE(w->rowCells[i]->isVisible());
            EXPECT_EQ(w->rowCells[i]->pos(), QPoint(62 + 44 * i, c.top));
        }
        EXPECT_FALSE(w->rowCells[7]->isVisible());
        EXPECT_EQ(w->rowLabels[c.row]->fontColor(), darkGrey);
        EXPECT_EQ(w->rowLabels[c.row]->tag(), 0);
    }
    EXPECT_EQ(w->rowLabels[2]->fontColor(), silver) << "a row not yet reached";

    layoutCurrentRow(*w, 0);
    for (const Panel* cell : w->rowCells) EXPECT_FALSE(cell->isVisible());
    EXPECT_EQ(w->rowLabels[1]->fontColor(), silver);
    EXPECT_EQ(w->rowLabels[1]->tag(), -1);

    // The last Chaos row leaves the cells where the game put them.
    layoutCurrentRow(*w, 14);
    w->state.chaosRunning = true;
    layoutCurrentRow(*w, 15);
    EXPECT_EQ(w->rowCells[0]->pos(), QPoint(62, 88));
    EXPECT_EQ(w->rowLabels[15]->fontColor(), darkGrey);
}

TEST_F(Board, CubeIsDrawnByItsLabel) {
    colourAllCubes(*w);
    applyCubeFaces(*w);
    EXPECT_EQ(w->pnlK[1]->color(), black);
    EXPECT_EQ(w->pnlK[7]->color(), silver);
    for (int n = 1; n <= 19; ++n) {
        EXPECT_TRUE(w->pnlK[n]->caption().isEmpty()) << n;
        EXPECT_EQ(w->pnlK[n]->color(), cubeColour(n)) << n;
    }

    // Mix of 19 cubes numbered from zero: even cubes coloured, odd ones
    // numbered on the button face, even where they were coloured before.
    for (int n = 1; n <= 19; ++n) w->state.cubeLabels[n] = n % 2 ? n - 1 : colouredCubeLabel;
    applyCubeFaces(*w);
    for (int n = 1; n <= 19; ++n) {
        SCOPED_TRACE(n);
        const Panel* cube = w->pnlK[n];
        EXPECT_TRUE(cube->font().bold());
        if (n % 2) {
            EXPECT_EQ(cube->caption(), QString::number(n - 1));
            EXPECT_TRUE(cube->isButtonFace());
        } else {
            EXPECT_TRUE(cube->caption().isEmpty());
            EXPECT_EQ(cube->color(), cubeColour(n));
        }
    }
    w->state.cubeLabels[3] = 999; // the largest number a cube carries
    cubeFace(*w, w->pnlK[3], 3);
    EXPECT_EQ(w->pnlK[3]->caption(), QStringLiteral("999"));
}

TEST(CubeColours, TwentyFiveDistinctColours) {
    EXPECT_EQ(cubeColour(1), QColor(0x00, 0x00, 0x00));
    EXPECT_EQ(cubeColour(7), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(cubeColour(13), QColor(0xFF, 0xCC, 0x99));
    EXPECT_EQ(cubeColour(23), QColor(0x14, 0xBC, 0x84));
    EXPECT_EQ(cubeColour(25), QColor(0x66, 0x33, 0x00));
    std::set<QRgb> seen;
    for (int n = 1; n <= 25; ++n) seen.insert(cubeColour(n).rgb());
    EXPECT_EQ(seen.size(), 25u);
    EXPECT_FALSE(cubeColour(0).isValid());
    EXPECT_FALSE(cubeColour(26).isValid());
}

TEST_F(Board, PaletteCubeModesKeepOrChangeTheBlockedState) {
    const QRect home(593, 367, 40, 22); // cube 7
    const QRect blockedHome(603, 372, 20, 12);
    const QRect onBoard(62, 452, 40, 22);
    const QRect smallOnBoard(62, 452, 20, 12);
    struct Case {
        const char* what;
        bool blocked;
        QRect start;
        int mode;
        QRect expected;
    };
    const Case cases[] = {
        {"unblock to home", true, blockedHome, 1, home},
        {"unblock to home leaves a normal cube", false, onBoard, 1, onBoard},
        {"return home keeps a blocked cube small", true, smallOnBoard, 2, blockedHome},
        {"return home of a normal cube", false, onBoard, 2, home},
        {"unblock in place", true, smallOnBoard, 3, onBoard},
        {"unblock in place leaves a normal cube", false, onBoard, 3, onBoard},
        {"block", false, home, 4, blockedHome},
    };
    Panel* cube = w->pnlK[7];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        placePaletteCube(*w, cube, 7, c.blocked ? 4 : 1);
        cube->setGeometry(c.start);
        placePaletteCube(*w, cube, 7, c.mode);
        EXPECT_EQ(cube->geometry(), c.expected);
        const bool blocked = c.expected.width() == 20;
        EXPECT_EQ(cube->bevelWidth(), blocked ? 1 : 3);
        EXPECT_EQ(cube->bevelOuter(), blocked ? Panel::Bevel::None : Panel::Bevel::Raised);
        EXPECT_EQ(cube->cursor().shape(), blocked ? Qt::ArrowCursor : Qt::PointingHandCursor);
    }
}

TEST_F(Board, ResetAndUnblockReturnThePaletteHome) {
    w->config.cubeCount = 11;
    enablePaletteCubes(*w, true);
    w->btnBloky->setEnabled(true);
    placePaletteCube(*w, w->pnlK[3], 3, 4);
    placePaletteCube(*w, w->pnlK[17], 17, 4);
    w->pnlK[5]->move(106, 452); // standing in the current row

    unblockAllCubes(*w);
    EXPECT_EQ(w->pnlK[3]->geometry(), QRect(637, 339, 40, 22));
    EXPECT_EQ(w->pnlK[17]->geometry(), QRect(593, 423, 40, 22));
    EXPECT_EQ(w->pnlK[3]->bevelWidth(), 3);
    EXPECT_EQ(w->pnlK[5]->pos(), QPoint(106, 452)) << "only blocked cubes move";
    EXPECT_FALSE(w->btnBloky->isEnabled());

    placePaletteCube(*w, w->pnlK[9], 9, 4);
    resetPalette(*w);
    EXPECT_EQ(w->pnlK[5]->geometry(), QRect(725, 339, 40, 22));
    EXPECT_EQ(w->pnlK[9]->geometry(), QRect(691, 372, 20, 12)) << "a blocked cube stays blocked";
    for (int n = 1; n <= 25; ++n) {
        EXPECT_EQ(w->pnlK[n]->isVisible(), n <= 11) << n;
        EXPECT_TRUE(w->pnlK[n]->isEnabled()) << n;
    }

    // While the computer plays the opening rows the palette stays out of sight.
    w->state.trainingFilling = true;
    resetPalette(*w);
    for (int n = 1; n <= 25; ++n) EXPECT_FALSE(w->pnlK[n]->isVisible()) << n;
}

TEST_F(Board, DisablingThePaletteAndTheCopies) {
    struct Case {
        int which;
        bool cubesEnabled;
        bool copiesEnabled;
    };
    for (const Case c : {Case{0, false, false}, Case{1, false, true}, Case{2, true, false}}) {
        SCOPED_TRACE(c.which);
        enablePaletteCubes(*w, true);
        for (int n = 1; n <= 8; ++n) w->pnlKP[n]->setEnabled(true);
        disablePalette(*w, c.which);
        for (int n = 1; n <= 25; ++n) EXPECT_EQ(w->pnlK[n]->isEnabled(), c.cubesEnabled) << n;
        for (int n = 1; n <= 8; ++n) EXPECT_EQ(w->pnlKP[n]->isEnabled(), c.copiesEnabled) << n;
    }
    enablePaletteCubes(*w, false);
    for (int n = 1; n <= 25; ++n) EXPECT_FALSE(w->pnlK[n]->isEnabled()) << n;
}

TEST_F(Board, CoverHidesTheAreaBeneathIt) {
    prepareRowPanels(*w, 1);
    showRowMarkers(*w, 1, 2, 0);
    const Panel* marker = w->rowMarkers[1][0];
    ASSERT_TRUE(seenByPlayer(*w, marker));

    coverAreas(*w, 3, true);
    EXPECT_TRUE(w->pnlKryt[3]->isVisible());
    EXPECT_FALSE(seenByPlayer(*w, marker));
    EXPECT_FALSE(w->pnlKryt[1]->isVisible());

    // Markers of a row evaluated while the column is covered stay beneath it.
    prepareRowPanels(*w, 2);
    showRowMarkers(*w, 2, 1, 0);
    EXPECT_FALSE(seenByPlayer(*w, w->rowMarkers[2][0]));

    coverAreas(*w, 3, false);
    EXPECT_TRUE(seenByPlayer(*w, marker));

    coverAreas(*w, 0, true);
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(w->pnlKryt[i]->isVisible()) << i;
    coverAreas(*w, 0, false);
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(w->pnlKryt[i]->isVisible()) << i;
}

TEST_F(Board, FrozenRowShowsTheCubesPlayedAndItsMarkers) {
    w->config.positionCount = 4;
    colourAllCubes(*w);
    w->state.cubeLabels[3] = 3;
    clearBoard(*w);
    w->state.rowCubes[1] = {1, 7, 3, 12, 0, 0, 0, 0};
    prepareRowPanels(*w, 2);
    EXPECT_EQ(w->createdRows, 2);
    EXPECT_EQ(w->createdPositions, 4);
    EXPECT_EQ(w->rowCopies[2][4], nullptr);
    EXPECT_FALSE(w->rowCopies[2][0]->isVisible()) << "created hidden";

    showFrozenRow(*w, 2);
    showRowMarkers(*w, 2, 1, 2);

    const QColor colours[] = {black, silver, Panel::buttonFace(), QColor(0x99, 0x00, 0x00)};
    const char* captions[] = {"", "", "3", ""};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Panel* copy = w->rowCopies[2][i];
        EXPECT_EQ(copy->geometry(), QRect(62 + 44 * i, 424, 40, 22));
        EXPECT_EQ(copy->bevelWidth(), 3);
        EXPECT_EQ(copy->color(), colours[i]);
        EXPECT_EQ(copy->caption(), QString::fromLatin1(captions[i]));
        EXPECT_TRUE(seenByPlayer(*w, copy));
    }
    const QColor markerColours[] = {black, white, white};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const Panel* marker = w->rowMarkers[2][k];
        EXPECT_EQ(marker->geometry(), QRect(434 + 12 * k, 424, 9, 22));
        EXPECT_EQ(marker->color(), markerColours[k]);
        EXPECT_TRUE(seenByPlayer(*w, marker));
    }
    EXPECT_FALSE(w->rowMarkers[2][3]->isVisible());
    const CodeCubes pegs{1, -1, -1, 0, 0, 0, 0, 0};
    EXPECT_EQ(w->state.rowPegs[1], pegs);
}

TEST_F(Board, HitCubeShowsOverItsResultCell) {
    colourAllCubes(*w);
    layoutSecretCells(*w, 1);
    showHitCube(*w, 2, 7);
    const Panel* hit = w->hitCells[2];
    EXPECT_EQ(hit->geometry(), QRect(150, 13, 40, 22));
    EXPECT_EQ(hit->color(), silver);
    EXPECT_TRUE(seenByPlayer(*w, hit));
    EXPECT_FALSE(seenByPlayer(*w, w->secretCells[2]));
}

TEST_F(Board, TeardownDestroysFrozenRowsAndResetsRowLabels) {
    w->config.positionCount = 5;
    std::vector<QPointer<Panel>> frozen;
    for (int row = 1; row <= 3; ++row) {
        prepareRowPanels(*w, row);
        for (int i = 0; i < 5; ++i) {
            frozen.emplace_back(w->rowCopies[row][i]);
            frozen.emplace_back(w->rowMarkers[row][i]);
        }
    }
    layoutCurrentRow(*w, 4);
    QFont struck = w->rowLabels[2]->font();
    struck.setStrikeOut(true);
    w->rowLabels[2]->setFont(struck);
    w->rowLabels[2]->setTag(1);
    w->state.currentRow = 4;
    w->state.clockRunning = true;

    clearBoard(*w);

    for (const QPointer<Panel>& p : frozen) EXPECT_TRUE(p.isNull());
    for (int row = 1; row <= 15; ++row)
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(w->rowCopies[row][i], nullptr);
            EXPECT_EQ(w->rowMarkers[row][i], nullptr);
        }
    EXPECT_EQ(w->createdRows, 0);
    EXPECT_EQ(w->createdPositions, 0);
    EXPECT_EQ(w->state.currentRow, 1);
    EXPECT_FALSE(w->state.clockRunning);
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(w->pnlKryt[i]->isVisible()) << i;
    for (int k = 1; k <= 15; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(w->rowLabels[k]->fontColor(), silver);
        EXPECT_EQ(w->rowLabels[k]->tag(), -1);
        EXPECT_TRUE(w->rowLabels[k]->font().bold());
        EXPECT_FALSE(w->rowLabels[k]->font().strikeOut());
    }
}

TEST_F(Board, TeardownLeavesCoversByGameKind) {
    struct Case {
        const char* what;
        bool archive;
        bool training;
        bool chaos;
        std::set<int> covered;
    };
    const Case cases[] = {
        {"Klasika", false, false, false, {}},
        {"archive game", true, false, false, {1, 2, 3, 5}},
        {"Tréning", false, true, false, {1, 2, 3}},
        {"Chaos", false, false, true, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        coverAreas(*w, 0, false);
        prepareRowPanels(*w, 1);
        w->state.archiveReplay = c.archive;
        w->state.trainingRunning = c.training;
        w->state.chaosRunning = c.chaos;
        clearBoard(*w);
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(w->pnlKryt[i]->isVisible(), c.covered.count(i) > 0) << i;
    }
    // The covers left over the board stay in front of the cells raised again.
    layoutSecretCells(*w, 1);
    layoutCurrentRow(*w, 1);
    EXPECT_FALSE(seenByPlayer(*w, w->rowCells[0]));
    EXPECT_FALSE(seenByPlayer(*w, w->secretCells[0]));

    // Without frozen rows the covers are left as they are.
    coverAreas(*w, 0, false);
    clearBoard(*w);
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(w->pnlKryt[i]->isVisible()) << i;
}

TEST_F(Board, TeardownHidesCellsLeftFromALargerConfiguration) {
    w->config.positionCount = 8;
    colourAllCubes(*w);
    layoutSecretCells(*w, 1);
    layoutCurrentRow(*w, 4);
    for (int i = 0; i < 8; ++i) {
        showHitCube(*w, i, 8); // red
        w->chaosFrames[i]->move(60 + 44 * i, 366);
        w->chaosFrames[i]->show();
    }
    prepareRowPanels(*w, 1);
    w->state.rowCubes[0] = {8, 8, 8, 8, 8, 8, 8, 8};
    showFrozenRow(*w, 1);

    w->config.positionCount = 5;
    clearBoard(*w);
    layoutSecretCells(*w, 2);
    layoutCurrentRow(*w, 1);

    for (int i = 5; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(seenByPlayer(*w, w->secretCells[i]));
        EXPECT_FALSE(seenByPlayer(*w, w->rowCells[i]));
        EXPECT_FALSE(seenByPlayer(*w, w->hitCells[i]));
        EXPECT_FALSE(seenByPlayer(*w, w->chaosFrames[i]));
    }
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(seenByPlayer(*w, w->secretCells[i]));
        EXPECT_TRUE(seenByPlayer(*w, w->rowCells[i]));
        EXPECT_FALSE(w->hitCells[i]->isVisible());
    }
    // What the player sees where the red cube of position 6 stood: the
    // surface of the result area.
    const QImage picture = w->client->grab().toImage();
    const QPoint centre = QRect(326, 13, 40, 22).center();
    EXPECT_EQ(picture.pixelColor(centre).toRgb(), w->pnlVysledok->color().toRgb());
}

TEST_F(Board, ReleaseFreesEveryRunTimePanel) {
    prepareRowPanels(*w, 2);
    std::vector<QPointer<Panel>> panels{w->rowLabels[1],    w->rowLabels[15],   w->secretCells[7],
                                        w->rowCells[0],     w->hitCells[3],     w->chaosFrames[5],
                                        w->rowCopies[2][0], w->rowMarkers[2][6]};
    releaseBoardPanels(*w);
    for (const QPointer<Panel>& p : panels) EXPECT_TRUE(p.isNull());
    for (int k = 1; k <= 15; ++k) EXPECT_EQ(w->rowLabels[k], nullptr);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(w->secretCells[i], nullptr);
        EXPECT_EQ(w->rowCells[i], nullptr);
        EXPECT_EQ(w->hitCells[i], nullptr);
        EXPECT_EQ(w->chaosFrames[i], nullptr);
    }
    EXPECT_EQ(w->createdRows, 0);
    EXPECT_EQ(w->createdPositions, 0);
}
