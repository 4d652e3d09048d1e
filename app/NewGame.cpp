/*
 * Prepares a new game and starts the one in which the computer sets the code. Everything works on
 * the shared window object: its state, its configuration and its widgets. btnNovaPClick runs the
 * sequence: it resets the state, marks the game as running, locks the new-game commands, labels
 * the cubes, draws the code and lays out the first row. The order matters, because the later steps
 * read flags that the earlier ones set.
 */
#include "app/NewGame.h"

#include "app/Hlavny.h"
#include "board/Board.h"
#include "board/RowEditing.h"
#include "board/StatusDisplay.h"
#include "platform/Panel.h"
#include "platform/StatusBar.h"
#include "rules/Evaluation.h"
#include "app/Clocks.h"
#include "rules/GameClock.h"
#include "app/GameType.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

void resetGameState(Tfrm_Dorvanta& w) {
    GameState& s = w.state;
    s.currentRow = 1;
    s.placedCount = 0;
    w.dragging = false;

    w.lastTickElapsed = 0;
    s.elapsed = 0;
    s.elapsedText = formatDuration(0);
    // The 1.0 keeps the division in floating point; 1 / 12 would be 0.
    s.timeLimit = 1.0 / 12;
    resetScore(w);

    s.recordName.clear();

    s.gameWon = s.storeRecord = false;
    w.ignoreMouse = false;
    s.gameRunning = s.playerGame = s.playerCodeSet = s.clockRunning = false;
    s.closing = false;
    s.blockingKnown = s.blockingNew = s.hitShown = false;
    s.trainingRunning = s.trainingFilling = s.chaosRunning = s.chaosFilling = false;
    s.recordOutOfReach = false;

    w.btnZasahy->setEnabled(false);
    w.btnBloky->setEnabled(false);
    w.btnZasahy->setVisible(w.config.revealHits);
    w.btnBloky->setVisible(w.config.cubeBlocking);
    w.item("mm1_Zasahy")->setEnabled(false);
    w.btnZnacRiad->hide();
    w.btnZnacRiad->setEnabled(false);

    w.pnlHSkore->hide();
    w.bestScoresShown = false;
    w.item("mm1_NajSkore")->setChecked(false);
    w.item("pm1_NajSkore")->setChecked(false);
    w.pnlInform->hide();
    w.item("mm1_Inform")->setChecked(false);
    w.lblRekord->hide();
    w.lblNeprekon->hide();
    w.item("mm2_Cas")->setEnabled(true);

    // loadedGame is read but not reset here, so it must be right before the call. A loaded game
    // keeps its title.
    if (!s.loadedGame) w.setWindowTitle(w.baseCaption);
}

void numberCubes(Tfrm_Dorvanta& w) {
    GameConfig& c = w.config;
    GameState& s = w.state;
    if (c.cubeLook == 0 || c.cubeLook == 2) {
        // A loaded game keeps the labels it already has.
        if (!s.loadedGame) s.cubeLabels = drawCubeNumbers(c, *w.services.random);
    } else {
        for (int k = 1; k <= c.cubeCount; ++k) s.cubeLabels[k] = colouredCubeLabel;
    }
    if (c.cubeLook == 2) {
        // Overwrites the even cubes only: with 11 cubes, 2, 4, 6, 8 and 10 are coloured and the
        // odd ones keep their numbers.
        for (int k = 2; k <= c.cubeCount; k += 2) s.cubeLabels[k] = colouredCubeLabel;
    }
    applyCubeFaces(w);
    // No code is drawn here for these games, but their cubes have been labelled above.
    if (s.playerGame || s.loadedGame) return;

    auto code = drawSecretCode(c, *w.services.random);
    if (!code) {
        // Distinct cubes cannot fill more positions than there are cubes: such
        // a configuration is played with "Kocka viackrát", the rule the
        // settings dialog applies when it is chosen there.
        c.cubeOnce = false;
        // c refers to the window's own configuration, so both changes outlast this game.
        w.moveMode = false;
        code = drawSecretCode(c, *w.services.random);
    }
    // Positions beyond the code's length stay 0, with nothing left from a longer earlier code.
    s.secretCode.fill(0);
    for (size_t i = 0; i < code->size() && i < s.secretCode.size(); ++i)
        s.secretCode[i] = (*code)[i];
}

void setNewGameCommands(Tfrm_Dorvanta& w, int which, bool enabled) {
    if (which == 0 || which == 1) {
        w.btnNovaP->setEnabled(enabled);
        w.item("mm2_NovaP")->setEnabled(enabled);
    }
    if (which == 0 || which == 2) {
        w.btnNovaH->setEnabled(enabled);
        w.item("mm2_NovaH")->setEnabled(enabled);
        if (enabled) w.item("mm1_Ulozit")->setEnabled(false);
    }
    // Has an effect only while gameRunning is set, so a starting game must set that flag before
    // calling this.
    if (w.state.gameRunning) enableGameTypeChoice(w, enabled);
    if (w.config.cubeBlocking) w.btnBloky->show();
}

void btnNovaPClick(Tfrm_Dorvanta& w) {
    w.btnBeton->hide();
    // Stays in force until the matching call at the end; a return added in between would leave the
    // areas covered.
    coverAreas(w, 0, true);

    resetGameState(w);
    // Must follow resetGameState, which clears this flag.
    w.state.gameRunning = true;

    w.btnPotvrd->hide();
    w.btnVzdat->setEnabled(true);
    w.item("mm1_Vzdat")->setEnabled(true);
    w.item("mm1_RStart")->setEnabled(true);
    if (w.config.cubeBlocking) w.btnBloky->show();

    setNewGameCommands(w, 0, false);

    unblockAllCubes(w);
    w.blockedCount = 0;
    numberCubes(w);
    clearBoard(w);
    layoutSecretCells(w, 1);
    startRow(w, 1);
    w.state.rowMarks = GameState::unevaluatedRows();
    for (auto& row : w.state.rowCubes) row.fill(0);
    for (auto& row : w.state.rowPegs) row.fill(0);
    refreshStatusBar(w);

    w.btnArchiv->setEnabled(false);
    w.item("pm1_Archiv")->setEnabled(false);
    // resetGameState does not touch this flag.
    w.state.archiveReplay = false;
    w.state.trainingRunning = false;
    w.state.chaosRunning = false;
    w.state.blockingKnown = false;

    if (w.config.gameType == 1) w.settings.rowMarking = false;

    coverAreas(w, 0, false);
}
