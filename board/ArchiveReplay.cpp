/*
 * Loads a stored record game into the window's shared state and redraws it as a finished board, or
 * sets up a random game instead. For a replay, btnArchivClick has readArchivedGame fill the state,
 * then applies the game's configuration and resets the board, and only then calls
 * drawArchivedGame. That order matters: drawing reads the position count and options from the
 * configuration, and the rows from the state filled at the start. The random path shares the
 * configure-and-reset steps but reads no archive.
 */
#include "board/ArchiveReplay.h"

#include "app/Hlavny.h"
#include "board/Board.h"
#include "board/StatusDisplay.h"
#include "platform/Panel.h"
#include "platform/StatusBar.h"
#include "records/ArchiveFile.h"
#include "board/BestScores.h"
#include "app/GameSetup.h"
#include "rules/Identity.h"
#include "app/GameType.h"

#include <QAction>
#include <QPushButton>
#include <QTableWidget>

#include <cstdlib>

bool readArchivedGame(Tfrm_Dorvanta& w, int index) {
    const ArchiveReadResult read =
        readArchivedGame(w.dataPath(w.archiveFileName), w.records, index);
    // Nothing has been written to the window's state yet, so a failed read leaves the previous
    // game data as it was.
    if (read.result != ArchiveRead::Loaded) {
        showMessage(w, read.result == ArchiveRead::Missing ? 5 : 4);
        return false;
    }
    const ArchivedGame& g = read.game;
    w.settings.environment = g.environment;
    w.archiveReserved = g.reserved;
    w.archivedLabels = g.cubeLabels;
    w.state.cubeLabels = g.cubeLabels;
    w.config.cubeLook = archivedCubeLook(g.cubeLabels);
    // The code is stored twice because resetBoard runs before drawing; drawArchivedGame restores
    // state.secretCode from archivedCode. The rows below have no second copy, so resetBoard must
    // leave them intact during a replay.
    for (size_t i = 0; i < 8; ++i) w.archivedCode[i] = w.state.secretCode[i] = g.secretCode[i];
    for (size_t r = 0; r < 15; ++r)
        for (size_t i = 0; i < 8; ++i) {
            w.state.rowCubes[r][i] = g.rowCubes[r][i];
            w.state.rowPegs[r][i] = g.rowPegs[r][i];
        }
    w.oldRecordScore = g.oldRecordScore;
    return true;
}

void drawArchivedGame(Tfrm_Dorvanta& w, int index) {
    const RecordEntry& e = w.records[static_cast<size_t>(index)];
    w.stbrStavRiad->setPanelText(9, e.bestTime);
    w.stbrStavRiad->setPanelText(11, QString::number(e.bestScore));
    if (w.config.cubeBlocking) {
        w.btnBloky->show();
        w.btnBloky->setEnabled(false);
    }
    if (w.config.revealHits) {
        w.btnZasahy->show();
        if (w.btnZasahy->isEnabled()) w.item("mm1_Zasahy")->setEnabled(true);
    }
    // The sign of a stored label is a flag: a negative one moves the cube through
    // placePaletteCube, and its absolute value becomes the label. With -7 stored for cube 3, cube
    // 3 is placed and its label becomes 7. Index 0 is not used.
    for (int k = 1; k <= 25; ++k) {
        int label = w.archivedLabels[static_cast<size_t>(k)];
        if (label < 0) {
            placePaletteCube(w, w.pnlK[static_cast<size_t>(k)], k, 4);
            label = -label;
        }
        w.state.cubeLabels[static_cast<size_t>(k)] = label;
    }
    if (w.config.cubeLook != 1) {
        for (int k = 1; k <= 25; ++k) {
            const int label = w.state.cubeLabels[static_cast<size_t>(k)];
            // An even-numbered cube labelled 1000 keeps its present caption and colour; an
            // odd-numbered one is captioned even with 1000.
            if (k % 2 == 1 || label != 1000) {
                w.pnlK[static_cast<size_t>(k)]->setCaption(QString::number(label));
                w.pnlK[static_cast<size_t>(k)]->setColor(platform::Panel::buttonFace());
            }
        }
    }
    coverAreas(w, 5, true);
    coverAreas(w, 2, true);
    showPaletteCubes(w, true);

    const int positions = w.config.positionCount;
    for (int j = 0; j < positions; ++j) {
        w.state.secretCode[static_cast<size_t>(j)] = w.archivedCode[static_cast<size_t>(j)];
        w.secretCells[static_cast<size_t>(j)]->setTag(w.archivedCode[static_cast<size_t>(j)]);
        showHitCube(w, j, w.archivedCode[static_cast<size_t>(j)]);
    }
    // The row arrays hold 15 rows, so a stored count of 17 would draw 15, and 0 draws none.
    const int rows = std::clamp(e.bestRows, 0, 15);
    for (int r = 1; r <= rows; ++r) {
        prepareRowPanels(w, r);
        platform::Panel* label = w.rowLabels[static_cast<size_t>(r)];
        label->setFontColor(QColor(100, 100, 100));
        label->setTag(0);
        int hits = 0, displaced = 0;
        for (int j = 0; j < positions; ++j) {
            // Panels count rows from 1, the state arrays from 0. Pegs 1, -1, 0, 1 give two hits
            // and one displaced.
            const int peg = w.state.rowPegs[static_cast<size_t>(r - 1)][static_cast<size_t>(j)];
            hits += peg == 1;
            displaced += peg == -1;
        }
        showFrozenRow(w, r);
        showRowMarkers(w, r, hits, displaced);
        // When a cube may be used once per row, the palette ends up without the cubes of the last
        // row drawn.
        if (r == rows && w.config.cubeOnce) {
            for (int j = 0; j < positions; ++j) {
                const int cube =
                    w.state.rowCubes[static_cast<size_t>(r - 1)][static_cast<size_t>(j)];
                // Guards the panel index against values that name no palette cube.
                if (cube >= 1 && cube <= 25) w.pnlK[static_cast<size_t>(cube)]->hide();
            }
        }
    }
    coverAreas(w, 1, false);
    coverAreas(w, 2, false);
    coverAreas(w, 5, false);
}

void btnArchivClick(Tfrm_Dorvanta& w) {
    const int selected = selectedListPosition(w);
    if (selected < 0) return;
    if (w.state.gameRunning) {
        if (!askQuestion(w, 0)) {
            w.liveHSkore->setFocus();
            return;
        }
        enableGameTypeChoice(w, true);
    }
    if (readArchivedGame(w, selected)) {
        // Set before resetBoard and the drawing so that they run with the replay flag on; it is
        // cleared at the end on both paths, while archiveShown stays set.
        w.state.archiveReplay = true;
        w.archiveShown = true;
        w.btnArchiv->setEnabled(false);
        w.btnBeton->hide();
        w.item("mm1_Obnov")->setEnabled(false);
        w.config.numbersFromZero = false;
        // The list position doubles as the game code index, which fixes the position count that
        // drawArchivedGame loops over.
        applyGameCode(selected, w.config);
        updateSizeMenus(w);
        resetBoard(w);
        w.btnNovaP->setFocus();
        showPaletteCubes(w, false);
        showBackground(w);
        drawArchivedGame(w, selected);
        if (w.config.gameType == 2 || w.config.gameType == 3) switchGameType(w, 1);
    }
    w.state.archiveReplay = false;
}

void mm2_NovaNClick(Tfrm_Dorvanta& w) {
    if (w.state.gameRunning) {
        if (!askQuestion(w, 0)) return;
        enableGameTypeChoice(w, true);
    }
    w.btnPotvrd->hide();
    w.btnPotvrd->setEnabled(false);
    sys::RandomSource& random = *w.services.random;
    applyGameCode(random.below(192), w.config);
    int look = random.below(3);
    // With random numbers on, look 1 is replaced by 2, so 2 comes up twice as often as 0.
    if (w.config.randomNumbers && look == 1) look = 2;
    w.config.cubeLook = look;
    const int environment = random.below(4);
    if (environment != w.settings.environment) setEnvironment(w, environment);
    updateSizeMenus(w);
    w.archiveShown = false;
    resetBoard(w);
    w.btnNovaP->setFocus();
}
