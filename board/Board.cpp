/*
 * Draws the board through free functions that work on the main window object, sharing its panel
 * arrays, configuration and game state. buildBoard has to run first, because layout and clearing
 * dereference the cells and row labels it makes. During a game layoutCurrentRow moves the cells to
 * a row, prepareRowPanels creates that row's frozen panels, and showFrozenRow and showRowMarkers
 * fill them, skipping panels that do not exist. clearBoard destroys the frozen panels but keeps
 * the cells, while releaseBoardPanels frees both. A palette cube's bevel width is its blocked
 * state, so changing the look also changes the state.
 */
#include "board/Board.h"

#include "app/Hlavny.h"
#include "board/BoardLayout.h"
#include "platform/Panel.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <array>

using platform::Panel;

namespace {

using Bevel = Panel::Bevel;

// Colours of the coloured cubes, by cube number (entry 0 unused).
constexpr std::array<QRgb, maxCubes + 1> cubeColours{
    0x000000, // unused
    0x000000, 0x00FF00, 0x800080, 0x0000FF, 0xFF8080, 0xFF00FF, 0xC0C0C0, 0xFF0000, 0x008000,
    0xFFFF00, 0x00FFCC, 0x990000, 0xFFCC99, 0x666666, 0x000080, 0xA89F83, 0x0099FF, 0x808000,
    0x008080, 0x00FFFF, 0xCCCC33, 0xFF8000, 0x14BC84, 0xCC3366, 0x663300,
};

const QColor hiddenCodeColour(0xB8, 0xB8, 0xB8); // result-area cells while the code is hidden
const QColor unreachedRowColour(0xC0, 0xC0, 0xC0);
const QColor reachedRowColour(0x64, 0x64, 0x64); // also the legend labels
const QColor chaosFrameColour(0x00, 0x00, 0x80);
const QColor hitMarkerColour(0x00, 0x00, 0x00);
const QColor displacedMarkerColour(0xFF, 0xFF, 0xFF);

// Row label tags: the row has not been reached, or it has.
constexpr int rowUnreached = -1;
// The tag is written together with the label colour in layoutCurrentRow and clearBoard; the two
// must change as a pair.
constexpr int rowReached = 0;

// Right edge of the row numbers inside pnlCisla: the labels are right-aligned
// and as wide as their text, so they grow to the left.
constexpr int rowLabelRight = 30;
// Labels climb by board::rowStep just as the rows do, so row 15 stands at 400 - 28 * 14 = 8.
constexpr int rowLabelTop = 400; // of row 1, inside pnlCisla
constexpr int rowLabelHeight = 20;
constexpr int rowLabelPixelSize = 16; // 12 points

// Two pixels more than a 40 by 22 cell on each side, which leaves a rim when a cell is centred on
// the frame.
constexpr QSize chaosFrameSize{44, 26};

// The clamp keeps loops over the panel arrays in range whatever the configuration holds: 12 gives
// 8, and -1 gives 0, so the loops do nothing.
int positionsInPlay(const Tfrm_Dorvanta& w) {
    return std::clamp(w.config.positionCount, 0, maxPositions);
}

// Row numbers start at 1. rowLabels, rowCopies and rowMarkers are indexed by the row itself, while
// the row records in the game state use row - 1.
bool validRow(int row) {
    return row >= 1 && row <= maxRows;
}

QFont designBoldFont(const Tfrm_Dorvanta& w) {
    QFont f = w.pnlK[1]->font();
    f.setBold(true);
    return f;
}

// An empty board cell: a lowered well with a raised rim.
Panel* makeCell(QWidget* parent) {
    auto* p = new Panel(parent);
    p->resize(board::cellWidth, board::cellHeight);
    p->setBevelInner(Bevel::Lowered);
    p->setBevelOuter(Bevel::Raised);
    p->setBevelWidth(1);
    p->setColor(Panel::buttonFace());
    p->setTag(0);
    p->hide();
    return p;
}

// A cube panel with the look and font of palette cube 1 as it is now.
Panel* makeCubeLike(const Tfrm_Dorvanta& w, QWidget* parent) {
    // The values are read live: if cube 1 is blocked at that moment, the new panel comes out 20 by
    // 12 with bevel width 1.
    const Panel* model = w.pnlK[1];
    auto* p = new Panel(parent);
    p->resize(model->size());
    p->setBevelOuter(model->bevelOuter());
    p->setBevelWidth(model->bevelWidth());
    p->setColor(model->color());
    p->setFont(model->font());
    p->hide();
    return p;
}

Panel* makeChaosFrame(QWidget* parent) {
    auto* p = new Panel(parent);
    p->resize(chaosFrameSize);
    p->setBevelOuter(Bevel::None);
    p->setBevelInner(Bevel::None);
    p->setColor(chaosFrameColour);
    p->setTag(0);
    p->hide();
    return p;
}

Panel* makeRowLabel(const Tfrm_Dorvanta& w, int k) {
    auto* p = new Panel(w.pnlCisla);
    p->setBevelOuter(Bevel::None);
    p->setBevelInner(Bevel::None);
    p->setBevelWidth(1);
    p->setColor(Panel::buttonFace());
    p->setAlignment(Qt::AlignRight);
    QFont f = w.font();
    f.setPixelSize(rowLabelPixelSize);
    f.setBold(true);
    p->setFont(f);
    p->setFontColor(unreachedRowColour);
    p->setTag(rowUnreached);
    const QString caption = k < 10 ? QStringLiteral("  %1").arg(k) : QString::number(k);
    p->setCaption(caption);
    // Measured with the font just assigned and including the leading spaces, so the right edge
    // falls on x = 30 for one and two digits alike.
    const int width = QFontMetrics(f).horizontalAdvance(caption);
    p->setGeometry(rowLabelRight - width, rowLabelTop - board::rowStep * (k - 1), width,
                   rowLabelHeight);
    p->show();
    return p;
}

void setLabelColour(QLabel* label, const QColor& colour) {
    // A widget hands out its palette read-only, so a changed copy has to be set back.
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

// A shown cover lies above whatever was raised or created since it was shown.
void keepCoversInFront(Tfrm_Dorvanta& w) {
    // isHidden reports the cover's own flag, so a cover counts as shown even while the window
    // around it is not yet visible. Raising in ascending order leaves the highest-numbered shown
    // cover on top.
    for (int i = 1; i <= 5; ++i)
        if (!w.pnlKryt[i]->isHidden()) w.pnlKryt[i]->raise();
}

// Deleting null does nothing and a deleted widget leaves its parent by itself, so this may run
// again on the same slot. The null also lets later code test whether a panel exists.
void destroy(Panel*& p) {
    delete p;
    p = nullptr;
}

// Every frozen cube copy and marker, from the last row down to row 1.
void destroyFrozenRows(Tfrm_Dorvanta& w) {
    for (int row = maxRows; row >= 1; --row) {
        // Runs over the full width rather than positionsInPlay, because the rows may have been
        // made for a larger configuration than the current one.
        for (int i = 0; i < maxPositions; ++i) {
            destroy(w.rowCopies[row][i]);
            destroy(w.rowMarkers[row][i]);
        }
    }
}

void normalLook(Panel* p) {
    p->setBevelOuter(Bevel::Raised);
    // Width 3 marks the cube as not blocked; placePaletteCube reads the state back from it.
    p->setBevelWidth(3);
    p->setCursor(Qt::PointingHandCursor);
}

void blockedLook(Panel* p) {
    p->setBevelOuter(Bevel::None);
    p->setBevelWidth(1);
    p->setCursor(Qt::ArrowCursor);
}

} // namespace

void buildBoard(Tfrm_Dorvanta& w) {
    // Without this a second call would overwrite the pointers and leave the old panels standing in
    // the window. The slots must already hold null or a live panel.
    releaseBoardPanels(w);

    for (int k = 1; k <= maxRows; ++k) w.rowLabels[k] = makeRowLabel(w, k);

    for (int i = 0; i < maxPositions; ++i) {
        w.secretCells[i] = makeCell(w.client);
        w.rowCells[i] = makeCell(w.client);
        w.hitCells[i] = makeCubeLike(w, w.client);
        w.chaosFrames[i] = makeChaosFrame(w.client);
    }

    w.state.rowMarks = GameState::unevaluatedRows();
    w.state.rowCubes = {};
    w.state.rowPegs = {};

    setLabelColour(w.lblZasah, reachedRowColour);
    setLabelColour(w.lblMimo, reachedRowColour);

    w.createdPositions = 0;
    w.createdRows = 0;
    w.activeCube = w.pnlK[1];

    // Has to follow the loop above, as it dereferences the secret cells.
    layoutSecretCells(w, 2);

    w.timePlaceholder = QStringLiteral("! Čas !");
    w.state.authText.clear();
    w.state.password.clear();
    w.state.loadedGame = false;
}

void layoutSecretCells(Tfrm_Dorvanta& w, int mode) {
    const QColor colour = mode == 1 ? hiddenCodeColour : Panel::buttonFace();
    for (int i = 0; i < positionsInPlay(w); ++i) {
        Panel* cell = w.secretCells[i];
        cell->move(board::cellX(i), board::secretTop);
        cell->setColor(colour);
        cell->show();
    }
}

// A row outside 0..15 moves nothing but still sets placedCount to 0.
void layoutCurrentRow(Tfrm_Dorvanta& w, int row) {
    if (validRow(row)) {
        // The last Chaos row keeps the cells where the second phase put them.
        if (!(w.state.chaosRunning && row == maxRows)) {
            for (int i = 0; i < positionsInPlay(w); ++i) {
                // One set of cells serves as the current row and travels with it; for row 3 the
                // top is 452 - 28 * 2 = 396.
                w.rowCells[i]->move(board::cellX(i), board::rowTop(row));
                w.rowCells[i]->show();
            }
        }
        w.rowLabels[row]->setFontColor(reachedRowColour);
        w.rowLabels[row]->setTag(rowReached);
    } else if (row == 0) {
        for (Panel* cell : w.rowCells) cell->hide();
        w.rowLabels[1]->setFontColor(unreachedRowColour);
        w.rowLabels[1]->setTag(rowUnreached);
    }
    w.state.placedCount = 0;
}

QColor cubeColour(int cube) {
    if (cube < 1 || cube > maxCubes) return {};
    // QColor ignores the alpha bits of a QRgb value and makes the colour opaque, so the table can
    // leave them out.
    return QColor(cubeColours[cube]);
}

void cubeFace(Tfrm_Dorvanta& w, Panel* panel, int cube) {
    panel->setFont(designBoldFont(w));
    if (cube < 1 || cube > maxCubes) {
        panel->setCaption({});
        panel->setColor(Panel::buttonFace());
        return;
    }
    // The label, not the cube number, decides the drawing: cube 12 with label 5 shows "5", but
    // with a label from colouredCubeLabel upwards it shows colour 12 and no caption.
    const int label = w.state.cubeLabels[cube];
    if (label >= colouredCubeLabel) {
        panel->setCaption({});
        panel->setColor(cubeColour(cube));
    } else {
        panel->setCaption(QString::number(label));
        panel->setColor(Panel::buttonFace());
    }
}

void applyCubeFaces(Tfrm_Dorvanta& w) {
    for (int n = 1; n <= maxCubes; ++n) cubeFace(w, w.pnlK[n], n);
}

void resetPalette(Tfrm_Dorvanta& w) {
    for (int n = 1; n <= maxCubes; ++n) w.pnlK[n]->hide();
    // Mode 2 keeps each cube's blocked state and only corrects place and look. Cubes that stay
    // hidden are placed too, so they stand right when shown later.
    for (int n = 1; n <= maxCubes; ++n) placePaletteCube(w, w.pnlK[n], n, 2);
    if (w.state.trainingFilling || w.state.chaosFilling) return;
    const int shown = std::clamp(w.config.cubeCount, 0, maxCubes);
    for (int n = 1; n <= shown; ++n) w.pnlK[n]->show();
}

void placePaletteCube(Tfrm_Dorvanta&, Panel* panel, int cube, int mode) {
    // Read before normalLook or blockedLook changes the width.
    const bool blocked = panel->bevelWidth() == 1;
    switch (mode) {
    case 1:
        // A cube that is not blocked keeps its present place, wherever that is.
        if (!blocked) return;
        panel->setGeometry(board::cubeHome(cube));
        normalLook(panel);
        break;
    case 2:
        if (blocked) {
            // Cube 7 is in the second column and second row: its normal home starts at (593, 367),
            // its blocked home at (603, 372).
            panel->setGeometry(board::cubeBlockedHome(cube));
            blockedLook(panel);
        } else {
            panel->setGeometry(board::cubeHome(cube));
            normalLook(panel);
        }
        break;
    case 3:
        if (!blocked) return;
        // Only the size is restored; the top left corner stays where it was.
        panel->resize(board::cellWidth, board::cellHeight);
        normalLook(panel);
        break;
    case 4:
        panel->setGeometry(board::cubeBlockedHome(cube));
        blockedLook(panel);
        break;
    default:
        break;
    }
}

void unblockAllCubes(Tfrm_Dorvanta& w) {
    for (int n = 1; n <= maxCubes; ++n) placePaletteCube(w, w.pnlK[n], n, 1);
    w.btnBloky->setEnabled(false);
}

void disablePalette(Tfrm_Dorvanta& w, int which) {
    if (which == 0 || which == 1)
        for (int n = 1; n <= maxCubes; ++n) w.pnlK[n]->setEnabled(false);
    if (which == 0 || which == 2)
        for (int n = 1; n <= maxPositions; ++n) w.pnlKP[n]->setEnabled(false);
}

void enablePaletteCubes(Tfrm_Dorvanta& w, bool on) {
    for (int n = 1; n <= maxCubes; ++n) w.pnlK[n]->setEnabled(on);
}

void coverAreas(Tfrm_Dorvanta& w, int which, bool show) {
    for (int i = 1; i <= 5; ++i) {
        if (which != 0 && which != i) continue;
        if (show) {
            w.pnlKryt[i]->raise();
            w.pnlKryt[i]->show();
        } else {
            w.pnlKryt[i]->hide();
        }
    }
}

void prepareRowPanels(Tfrm_Dorvanta& w, int row) {
    if (!validRow(row)) return;
    const int positions = positionsInPlay(w);
    for (int i = 0; i < positions; ++i) {
        // A row prepared again gets fresh panels; the old ones must not linger.
        destroy(w.rowMarkers[row][i]);
        destroy(w.rowCopies[row][i]);

        auto* marker = new Panel(w.client);
        marker->resize(board::markerWidth, board::markerHeight);
        marker->setBevelInner(Bevel::Lowered);
        marker->setBevelOuter(Bevel::Raised);
        marker->setBevelWidth(1);
        marker->setColor(displacedMarkerColour);
        marker->hide();
        w.rowMarkers[row][i] = marker;

        Panel* copy = makeCubeLike(w, w.client);
        // Overrides what makeCubeLike copied, since cube 1 may be small and flat at this point.
        copy->resize(board::cellWidth, board::cellHeight);
        copy->setBevelOuter(Bevel::Raised);
        copy->setBevelWidth(3);
        w.rowCopies[row][i] = copy;
    }
    w.createdPositions = positions;
    w.createdRows = row;
    // New child widgets start on top of their siblings, so a shown cover would otherwise end up
    // behind these panels.
    keepCoversInFront(w);
}

void clearBoard(Tfrm_Dorvanta& w) {
    // Nonzero once prepareRowPanels has made panels. Without frozen rows there is nothing to
    // conceal, and the covers are left as they are.
    const bool frozenRowsExist = w.createdPositions > 0;
    if (frozenRowsExist) coverAreas(w, 0, true);
    destroyFrozenRows(w);
    if (frozenRowsExist) {
        if (w.state.archiveReplay) {
            // Covers 1, 2, 3 and 5 stay up in this case, and this routine does not lift them
            // later.
            coverAreas(w, 4, false);
        } else if (w.state.trainingRunning || w.state.chaosRunning) {
            // Board, result area and evaluation column stay covered until the
            // computer has played the opening rows.
            coverAreas(w, 4, false);
            coverAreas(w, 5, false);
        } else {
            coverAreas(w, 0, false);
        }
    }
    w.createdPositions = 0;
    w.createdRows = 0;

    w.state.clockRunning = false;
    w.state.currentRow = 1;

    // The board, the evaluation column and the result area go over every
    // run-time panel, which hides cells left over from a larger
    // configuration; only the cells of the positions in play come back.
    w.pnlPrac->raise();
    w.pnlHodnotenie->raise();
    w.pnlVysledok->raise();
    for (int i = 0; i < positionsInPlay(w); ++i) {
        w.rowCells[i]->raise();
        w.secretCells[i]->raise();
        w.hitCells[i]->hide();
        // Raised after the secret cell, so that the hit cube lies over it once shown.
        w.hitCells[i]->raise();
    }
    keepCoversInFront(w);

    for (int k = 1; k <= maxRows; ++k) {
        Panel* label = w.rowLabels[k];
        label->setFontColor(unreachedRowColour);
        QFont f = label->font();
        f.setBold(true);
        f.setStrikeOut(false);
        label->setFont(f);
        label->setTag(rowUnreached);
    }
}

void showRowMarkers(Tfrm_Dorvanta& w, int row, int hits, int displaced) {
    if (!validRow(row)) return;
    auto& pegs = w.state.rowPegs[row - 1];
    for (int k = 0; k < maxPositions; ++k) {
        // With 2 hits and 1 displaced cube the pegs are 1, 1, -1 and then zeros. k counts pegs,
        // not board positions, so a marker does not tell which cube it belongs to.
        const int peg = k < hits ? 1 : k < hits + displaced ? -1 : 0;
        // Recorded even where no marker panel exists, so values of an earlier evaluation are
        // overwritten across the whole row.
        pegs[k] = peg;
        Panel* marker = w.rowMarkers[row][k];
        if (!marker) continue;
        if (peg == 0) {
            marker->hide();
            continue;
        }
        marker->setColor(peg == 1 ? hitMarkerColour : displacedMarkerColour);
        marker->move(board::markerX(k), board::rowTop(row));
        marker->show();
    }
}

void showFrozenRow(Tfrm_Dorvanta& w, int row) {
    if (!validRow(row)) return;
    for (int i = 0; i < positionsInPlay(w); ++i) {
        Panel* copy = w.rowCopies[row][i];
        const int cube = w.state.rowCubes[row - 1][i];
        // prepareRowPanels must have run and rowCubes must be filled beforehand; a missing panel
        // or cube 0 is skipped.
        if (!copy || cube == 0) continue;
        copy->move(board::cellX(i), board::rowTop(row));
        cubeFace(w, copy, cube);
        copy->show();
    }
}

void showHitCube(Tfrm_Dorvanta& w, int position, int cube) {
    if (position < 0 || position >= maxPositions) return;
    Panel* hit = w.hitCells[position];
    hit->move(board::cellX(position), board::secretTop);
    cubeFace(w, hit, cube);
    hit->show();
    // This can also lift the cube above a shown cover, hence the call that follows.
    hit->raise();
    keepCoversInFront(w);
}

// May run twice, since destroy leaves null pointers. Afterwards buildBoard has to run again before
// the cells or row labels are used.
void releaseBoardPanels(Tfrm_Dorvanta& w) {
    for (Panel*& label : w.rowLabels) destroy(label);
    for (int i = 0; i < maxPositions; ++i) {
        destroy(w.secretCells[i]);
        destroy(w.rowCells[i]);
        destroy(w.hitCells[i]);
        destroy(w.chaosFrames[i]);
    }
    destroyFrozenRows(w);
    w.createdPositions = 0;
    w.createdRows = 0;
}
