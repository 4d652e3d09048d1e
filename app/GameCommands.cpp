// SPDX-License-Identifier: GPL-3.0-or-later
// The game commands of the main window: starting a game, confirming and
// cancelling rows, giving up, the clocks, the game type, the sizes and the
// backgrounds. Each handler calls the game model and draws what it changed.

#include "app/Hlavny.h"

#include "dialogs/Heslo.h"
#include "platform/Panel.h"
#include "rules/GameClock.h"
#include "rules/PlayingAids.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

void Tfrm_Dorvanta::btnNovaPClick() {
    if (model_->state().gameRunning) return;
    editor_->abortDrag();
    closeSidePanels();
    model_->newComputerGame();
    setWindowTitle(baseCaption_);
    refreshView();
    runOpening();
}

void Tfrm_Dorvanta::runOpening() {
    if (!model_->openingRowPending()) return;
    // The board stays covered while the computer plays, and the mouse on it
    // is ignored.
    board_.coverAll(true);
    editor_->ignoreMouse = true;
    while (model_->openingRowPending()) {
        QCoreApplication::processEvents();
        if (closing_ || !model_->openingRowPending()) break;
        const RowOutcome out = model_->playComputerRow();
        refreshView();
        if (out.end.end != GameEnd::Running) {
            announceEnd(out.end);
            break;
        }
    }
    editor_->ignoreMouse = false;
    if (closing_) return;
    model_->finishOpening();
    board_.coverAll(false);
    refreshView();
}

void Tfrm_Dorvanta::btnOkClick() {
    if (!stateOf(commandStates(*model_, {}), Command::ConfirmRow).enabled) return;
    closeSidePanels();
    const RowOutcome out = model_->confirmRow();
    if (!out.evaluated) return;
    refreshView();
    if (out.end.end != GameEnd::Running) announceEnd(out.end);
}

void Tfrm_Dorvanta::btnVzdatClick() {
    if (!model_->state().gameRunning) return;
    closeSidePanels();
    editor_->abortDrag();
    const GameState& s = model_->state();
    if (s.playerGame && !s.password.isEmpty() && dialogs_.heslo) {
        // The password of the second player reveals the code; "Vzdať" gives
        // the game up without it, "Storno" goes back to it.
        dialogs_.heslo->preparePasswordDialog(Tfrm_Heslo::GiveUp, ui_.btnVzdat->text());
        const int answer = dialogs_.heslo->exec();
        // The clock may have ended the game while the dialog was open.
        if (!s.gameRunning) return;
        if (answer == Tfrm_Heslo::Abort) {
            const EndOutcome end = model_->abandonGame();
            refreshView();
            announceEnd(end);
            return;
        }
        if (answer != QDialog::Accepted) return;
        if (!model_->passwordMatches(dialogs_.heslo->password())) {
            showMessage(Message::WrongPassword);
            return;
        }
    }
    const EndOutcome end = model_->endGame();
    refreshView();
    announceEnd(end);
}

void Tfrm_Dorvanta::btnZrusitClick() {
    if (!stateOf(commandStates(*model_, {}), Command::CancelRow).enabled) return;
    closeSidePanels();
    editor_->abortDrag();
    model_->cancelRow();
    refreshView();
}

void Tfrm_Dorvanta::btnBlokyClick() {
    closeSidePanels();
    model_->unblockCubes();
    refreshView();
}

// --- the playing aids ------------------------------------------------------------------

void Tfrm_Dorvanta::btnZasahyClick() {
    if (!stateOf(commandStates(*model_, {}), Command::EnterHits).enabled) return;
    closeSidePanels();
    editor_->abortDrag();
    model_->enterHits();
    refreshView();
}

void Tfrm_Dorvanta::btnBetonClick() {
    closeSidePanels();
    editor_->abortDrag();
    model_->concrete();
    refreshView();
}

void Tfrm_Dorvanta::mm1_ObnovClick() {
    if (!model_->state().restoreOffered) return;
    closeSidePanels();
    editor_->abortDrag();
    restoreAll(*model_);
    refreshView();
}

void Tfrm_Dorvanta::btnZnacRiadClick() {
    model_->clearRowMarks();
    refreshView();
}

void Tfrm_Dorvanta::lblC_Click(int row) {
    if (model_->toggleRowMark(row)) refreshView();
}

void Tfrm_Dorvanta::mm1_RStartClick() {
    if (!stateOf(commandStates(*model_, {}), Command::QuickStart).enabled) return;
    closeSidePanels();
    editor_->abortDrag();
    model_->unblockAll();
    const GameConfig& c = model_->config();
    // Row by row, as the player would play them, letting pending events
    // through; closing the program or the end of the game stops it.
    for (const QuickStartRow& row : quickStartPlan(c.positionCount, c.cubeCount)) {
        QCoreApplication::processEvents();
        if (closing_ || !model_->state().gameRunning) return;
        for (int cube : row.cubes) model_->placeInFirstFreeCell(cube);
        refreshView();
        if (!row.confirmed) break;
        const RowOutcome out = model_->confirmRow();
        refreshView();
        if (out.end.end != GameEnd::Running) {
            announceEnd(out.end);
            return;
        }
    }
}

void Tfrm_Dorvanta::afterEdit(const EditResult&) {
    board_.drawPalette(*model_, paletteEnabled());
    refreshStatusBar();
    applyCommands();
    syncGameClock();
    // A full code of the second player is confirmed next.
    if (model_->enteringCode() && model_->state().placedCount == model_->state().rowLength)
        ui_.btnPotvrd->setFocus();
}

void Tfrm_Dorvanta::announceEnd(const EndOutcome& end) {
    if (end.end == GameEnd::Running) return;
    if (end.end != GameEnd::Won) {
        showMessage(Message::Lost);
        return;
    }
    showMessage(model_->config().computerOpening() ? Message::WonUnscored : Message::Won);
    // The winner of a second player's game with a password sees its text.
    if (end.wasPlayerGame && !model_->state().password.isEmpty() && dialogs_.heslo) {
        dialogs_.heslo->setAuthText(model_->state().authText);
        dialogs_.heslo->preparePasswordDialog(Tfrm_Heslo::Success, ui_.btnVzdat->text());
        dialogs_.heslo->exec();
    }
    switch (end.offer) {
    case RecordOffer::None:
        break;
    case RecordOffer::NotStorable:
        askQuestion(Question::RecordNotStorable);
        break;
    case RecordOffer::Offer:
        // Offered only while it beats what the record file holds now.
        reloadRecords();
        if (model_->beatsStoredRecord() && askQuestion(Question::StoreRecord)) storeRecord();
        break;
    }
}

bool Tfrm_Dorvanta::mayEndRunningGame(bool includingCodeEntry) {
    const GameState& s = model_->state();
    if (!s.gameRunning && !(includingCodeEntry && s.playerGame)) return true;
    return askQuestion(Question::EndRunningGame);
}

// --- the clocks -----------------------------------------------------------------------

void Tfrm_Dorvanta::timeCasTimer() {
    const TickOutcome out = model_->tick();
    if (out.end.end != GameEnd::Running) {
        // The game is over: a cube being dragged goes back to where it stands.
        editor_->abortDrag();
        refreshView();
        announceEnd(out.end);
        return;
    }
    refreshStatusBar();
}

void Tfrm_Dorvanta::timeKCasTimer() {
    ui_.pnlKCas->setCaption(formatRunningTime(appStart_.msecsTo(services_.clock->now())));
}

void Tfrm_Dorvanta::mm1_KCasClick() {
    settings::Settings& s = model_->settings();
    s.totalTimeShown = !s.totalTimeShown;
    ui_.pnlKCas->setVisible(s.totalTimeShown);
    applyCommands();
}

void Tfrm_Dorvanta::mm1_UpozExitClick() {
    settings::Settings& s = model_->settings();
    s.exitWarning = !s.exitWarning;
    applyCommands();
}

// --- type, sizes and backgrounds --------------------------------------------------------

void Tfrm_Dorvanta::switchGameType(GameType type) {
    // The type is chosen between games only; a disabled tab ignores the mouse.
    if (type == model_->config().gameType || model_->state().gameRunning) return;
    model_->setGameType(type);
    refreshStatusBar();
    applyCommands();
}

void Tfrm_Dorvanta::changeSize(Size kind, int value) {
    if (!mayEndRunningGame()) return;
    GameConfig config = model_->config();
    if (kind == Size::Positions)
        config.positionCount = value;
    else
        config.cubeCount = value;
    applyConfiguration(config);
    ui_.btnNovaP->setFocus();
}

void Tfrm_Dorvanta::setEnvironment(settings::Environment environment) {
    model_->settings().environment = environment;
    showBackground();
}

void Tfrm_Dorvanta::mm2_BackgroundClick(settings::Environment environment) {
    // Choosing the picture shown again removes it.
    setEnvironment(model_->settings().environment == environment ? settings::Environment::None
                                                                 : environment);
}

void Tfrm_Dorvanta::pnlPracMouseDown(QObject* sender, Qt::MouseButton button) {
    if (button == Qt::RightButton) {
        mm1_NajSkoreClick();
        return;
    }
    // A left click on a picture steps to the next one.
    for (size_t i = 0; i < ui_.backgrounds.size(); ++i) {
        if (sender == ui_.backgrounds[i]) {
            mm2_BackgroundClick(static_cast<settings::Environment>((i + 1) % 4));
            return;
        }
    }
}

void Tfrm_Dorvanta::mm1_MinimalClick() {
    showMinimized();
}

// --- the panels over the board -------------------------------------------------------------

void Tfrm_Dorvanta::closeInformationPanel() {
    if (!informationShown_ && ui_.pnlInform->isHidden()) return;
    informationShown_ = false;
    ui_.pnlInform->hide();
    if (ui_.btnNovaP->isEnabled())
        ui_.btnNovaP->setFocus();
    else
        ui_.btnNastavit->setFocus();
    board_.drawPalette(*model_, paletteEnabled());
    applyCommands();
}

void Tfrm_Dorvanta::closeSidePanels() {
    closeInformationPanel();
    if (bestScoresShown_) mm1_NajSkoreClick();
}
