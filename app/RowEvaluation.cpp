/*
 * Confirms a full row, scores it against the secret code and then opens the next row or ends the
 * game. btnOkClick settles the score and the record notice, then calls evaluateRow, which copies
 * the row into the shared w.state and hands over to startRow or endGame. A win, a loss on the last
 * row and giving up all meet in endGame, while abandonGame only stops the commands and shows its
 * message.
 */
#include "app/RowEvaluation.h"

#include "app/Hlavny.h"
#include "board/Board.h"
#include "board/RowEditing.h"
#include "platform/Panel.h"
#include "platform/StatusBar.h"
#include "app/RecordStore.h"
#include "rules/Evaluation.h"
#include "app/Clocks.h"
#include "rules/GameClock.h"
#include "app/NewGame.h"
#include "app/GameType.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include <span>

namespace {

// Everything stopGame does, with or without touching "Rýchly štart".
void stopCommands(Tfrm_Dorvanta& w, bool includingQuickStart) {
    stopClock(w);
    for (QPushButton* b :
         {w.btnBloky, w.btnVzdat, w.btnOk, w.btnZrusit, w.btnZasahy, w.btnBeton, w.btnZnacRiad})
        b->setEnabled(false);
    for (const char* name :
         {"mm1_Vzdat", "mm1_OK", "mm1_Zrus", "mm1_Zasahy", "mm1_Obnov", "mm1_Beton"})
        w.item(name)->setEnabled(false);
    if (includingQuickStart) w.item("mm1_RStart")->setEnabled(false);
    w.item("mm2_Cas")->setEnabled(true);
    // Cleared so that btnOkClick, which tests it after evaluateRow, does not enable btnZasahy
    // again for an ended game.
    w.state.hitShown = false;
    disablePalette(w, 0);
    setNewGameCommands(w, 0, true);
    enableGameTypeChoice(w, true);
    w.item("mm1_Ulozit")->setEnabled(false);
    w.state.gameRunning = false;
    w.state.playerGame = false;
    w.state.loadedGame = false;
}

} // namespace

void btnOkClick(Tfrm_Dorvanta& w) {
    GameState& s = w.state;
    if (s.placedCount != s.rowLength) return;
    closeSidePanels(w);
    s.score = std::max(0, s.score);
    // A timed game with nonStandard set takes neither branch, so panel 11 keeps its text.
    if (w.settings.timeMeasured && !w.identity.nonStandard) {
        w.stbrStavRiad->setPanelText(11, QString::number(s.score));
        // Equalling the record is still within reach: against 500, a score of 500 passes and 499
        // shows the labels. The flag set below keeps this from being repeated.
        if (s.score < s.recordScore && !s.recordOutOfReach && !s.loadedGame) {
            w.lblRekord->show();
            w.lblNeprekon->show();
            s.recordOutOfReach = true;
        }
    } else if (!w.settings.timeMeasured) {
        w.stbrStavRiad->setPanelText(11, w.timePlaceholder);
    }

    evaluateRow(w, s.currentRow);
    storeOfferedRecord(w);

    if (!s.gameWon && s.hitShown) {
        w.btnZasahy->setEnabled(true);
        if (!w.btnZasahy->isHidden()) w.item("mm1_Zasahy")->setEnabled(true);
    }
    // When the game goes on, evaluateRow has already advanced currentRow, so confirming row 3
    // costs the penalty of row 4. It is taken after storeOfferedRecord, which therefore runs with
    // the score not yet reduced.
    s.score = std::max(0, s.score - rowPenalty(s.currentRow));
    if (!s.gameRunning && !s.playerGame) {
        w.btnZasahy->setEnabled(false);
        w.item("mm1_Zasahy")->setEnabled(false);
    }
}

void evaluateRow(Tfrm_Dorvanta& w, int row) {
    GameState& s = w.state;
    const int positions = w.config.positionCount;
    const size_t r = static_cast<size_t>(row - 1);
    prepareRowPanels(w, row);

    const std::span<const int> code(s.secretCode.data(), static_cast<size_t>(positions));
    const std::span<const int> cubes(s.currentCubes.data(), static_cast<size_t>(positions));
    const RowScore score = scoreRow(code, cubes);
    for (int i = 0; i < positions; ++i) {
        const size_t p = static_cast<size_t>(i);
        s.rowCubes[r][p] = s.currentCubes[p];
        // A 0 is not shown as a hit, even where the code also holds 0.
        if (w.config.revealHits && s.currentCubes[p] != 0 && s.currentCubes[p] == s.secretCode[p]) {
            s.hitShown = true;
            showHitCube(w, i, s.currentCubes[p]);
            w.btnZasahy->show();
            if (w.btnZasahy->isEnabled()) w.item("mm1_Zasahy")->setEnabled(true);
        }
    }

    s.rowMarks[r] = rowMark(score, w.config.cubeBlocking, w.config.revealHits);
    if (s.rowMarks[r] != 0) {
        s.blockingKnown = true;
        s.blockingNew = true;
    }
    showRowMarkers(w, row, score.hits, score.displaced);
    showFrozenRow(w, row);

    // Set before endGame reads it, so a full match on the last row is still a win. With 5
    // positions, 5 hits win and 4 do not.
    s.gameWon = score.hits == positions;
    if (row == maxRows || s.gameWon) {
        endGame(w);
        return;
    }
    s.currentRow = row + 1;
    startRow(w, s.currentRow);
}

void stopGame(Tfrm_Dorvanta& w) {
    stopCommands(w, true);
}

void endGame(Tfrm_Dorvanta& w) {
    GameState& s = w.state;
    // Both flags are copied first because stopGame resets them and offerRecord still needs their
    // values.
    const bool wasPlayerGame = s.playerGame;
    const bool wasLoadedGame = s.loadedGame;
    stopGame(w);
    for (int i = 0; i < w.config.positionCount; ++i)
        showHitCube(w, i, s.secretCode[static_cast<size_t>(i)]);
    if (!s.gameWon) {
        showMessage(w, 1);
        return;
    }
    showMessage(w, 0);
    offerRecord(w, wasPlayerGame, wasLoadedGame);
}

void abandonGame(Tfrm_Dorvanta& w) {
    stopCommands(w, false);
    showMessage(w, 1);
}

void btnVzdatClick(Tfrm_Dorvanta& w) {
    closeSidePanels(w);
    endGame(w);
}
