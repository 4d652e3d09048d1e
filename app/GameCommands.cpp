// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers of the main window's commands: starting a game, the second
// player's code, confirming and cancelling rows, giving up, the aids, the
// clocks, the game type and the sizes, and the commands of the best-scores
// list. Each runs through Tfrm_Dorvanta::run, which has checked that the
// command is available and draws the model again afterwards; a handler calls
// the model and shows what the player must see meanwhile.

#include "app/Hlavny.h"

#include "dialogs/Heslo.h"
#include "dialogs/Rekord.h"
#include "dialogs/Setup.h"
#include "dialogs/Synchro.h"
#include "platform/Panel.h"
#include "rules/GameClock.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>

// --- starting a game --------------------------------------------------------------------

void Tfrm_Dorvanta::btnNovaPClick() {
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

void Tfrm_Dorvanta::btnNovaHClick() {
    model_->startCodeEntry();
    setWindowTitle(baseCaption_);
}

void Tfrm_Dorvanta::btnPotvrdClick() {
    // The second player may protect the game: a password with the text the
    // winner will see, or neither.
    QString password;
    QString authText;
    if (dialogs_.heslo) {
        dialogs_.heslo->preparePasswordDialog(Tfrm_Heslo::SetUp,
                                              captionOf(LanguageComponent::btnVzdat));
        if (dialogs_.heslo->exec() == QDialog::Accepted) {
            password = dialogs_.heslo->password();
            authText = dialogs_.heslo->authText();
        }
    }
    model_->confirmCode(password, authText);
    refreshView();
    runOpening();
}

// --- the rows and the end of a game ---------------------------------------------------

void Tfrm_Dorvanta::btnOkClick() {
    const RowOutcome out = model_->confirmRow();
    if (!out.evaluated) return;
    refreshView();
    if (out.end.end != GameEnd::Running) announceEnd(out.end);
}

void Tfrm_Dorvanta::btnVzdatClick() {
    const GameState& s = model_->state();
    if (s.playerGame && !s.password.isEmpty() && dialogs_.heslo) {
        // The password of the second player reveals the code; "Vzdať" gives
        // the game up without it, "Storno" goes back to it.
        dialogs_.heslo->preparePasswordDialog(Tfrm_Heslo::GiveUp,
                                              captionOf(LanguageComponent::btnVzdat));
        const int answer = dialogs_.heslo->exec();
        // The clock may have ended the game while the dialog was open.
        if (!s.gameRunning()) return;
        if (answer == Tfrm_Heslo::Abort) {
            const EndOutcome end = model_->abandonGame();
            refreshView();
            announceEnd(end);
            return;
        }
        if (answer != QDialog::Accepted) return;
        if (!model_->passwordMatches(dialogs_.heslo->password())) {
            prompts_.showMessage(Message::WrongPassword);
            return;
        }
    }
    const EndOutcome end = model_->endGame();
    refreshView();
    announceEnd(end);
}

void Tfrm_Dorvanta::btnZrusitClick() {
    model_->cancelRow();
}

void Tfrm_Dorvanta::announceEnd(const EndOutcome& end) {
    if (end.end == GameEnd::Running) return;
    if (end.end != GameEnd::Won) {
        prompts_.showMessage(Message::Lost);
        return;
    }
    prompts_.showMessage(model_->config().computerOpening() ? Message::WonUnscored : Message::Won);
    // The winner of a second player's game with a password sees its text.
    if (end.wasPlayerGame && !model_->state().password.isEmpty() && dialogs_.heslo) {
        dialogs_.heslo->setAuthText(model_->state().authText);
        dialogs_.heslo->preparePasswordDialog(Tfrm_Heslo::Success,
                                              captionOf(LanguageComponent::btnVzdat));
        dialogs_.heslo->exec();
    }
    switch (end.offer) {
    case RecordOffer::None:
        break;
    case RecordOffer::NotStorable:
        prompts_.askQuestion(Question::RecordNotStorable);
        break;
    case RecordOffer::Offer:
        // Offered only while it beats what the record file holds now.
        model_->reloadRecords();
        showStoredRecords();
        if (model_->beatsStoredRecord() && prompts_.askQuestion(Question::StoreRecord))
            storeRecord();
        break;
    }
}

void Tfrm_Dorvanta::storeRecord() {
    const GameModel& m = *model_;
    const int game = m.identity().gameNumber;
    if (game < 1 || game > standardGameCount || !dialogs_.rekord) return;
    const RecordEntry& old = m.records()[static_cast<size_t>(game - 1)];
    const NewRecord fresh{game, m.identity().difficulty, m.state().currentRow, m.elapsedText(),
                          m.state().score};
    dialogs_.rekord->fill(fresh, {old.bestRows, old.bestScore, old.bestTime, old.holderName},
                          m.texts().recordAnnouncement(), m.settings().synchroNewRecords);
    const int answer = dialogs_.rekord->exec();
    model_->setSetting(settings::Flag::SynchroNewRecords, dialogs_.rekord->synchroNewRecords());
    if (answer != QDialog::Accepted) return;
    const RecordStore stored = model_->storeRecord(dialogs_.rekord->recordName());
    showStoredRecords();
    if (stored == RecordStore::NotStored) prompts_.showMessage(Message::RecordFileReadOnly);
    if (stored == RecordStore::GameNotStored) prompts_.showMessage(Message::ArchiveReadOnly);
    // The new record goes to the other users at once when the player wants.
    if ((stored == RecordStore::Stored || stored == RecordStore::GameNotStored) &&
        m.settings().synchroNewRecords && m.sharingRecords())
        synchroniseRecords(game);
    refreshView();
}

void Tfrm_Dorvanta::showStoredRecords() {
    bestScores_->showRecords();
    refreshStatusBar();
}

// --- the playing aids ------------------------------------------------------------------

void Tfrm_Dorvanta::btnBlokyClick() {
    model_->unblockAllCubes();
}

void Tfrm_Dorvanta::btnZasahyClick() {
    model_->enterHits();
}

void Tfrm_Dorvanta::btnBetonClick() {
    model_->blockAbsentCubes();
}

void Tfrm_Dorvanta::mm1_ObnovClick() {
    restoreAll(*model_);
}

void Tfrm_Dorvanta::btnZnacRiadClick() {
    model_->clearRowMarks();
}

void Tfrm_Dorvanta::lblC_Click(int row) {
    if (model_->toggleRowMark(row)) refreshView();
}

void Tfrm_Dorvanta::mm1_RStartClick() {
    // Row by row, as the player would play them, letting pending events
    // through; closing the program or the end of the game stops it.
    for (const QuickStartRow& row : model_->beginQuickStart()) {
        QCoreApplication::processEvents();
        if (closing_ || !model_->state().gameRunning()) return;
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

// --- type, sizes and backgrounds --------------------------------------------------------

void Tfrm_Dorvanta::switchGameType(GameType type) {
    // Choosing the current type does nothing.
    if (type != model_->config().gameType) model_->setGameType(type);
}

void Tfrm_Dorvanta::changeSize(Size kind, int value) {
    // A checked size command does nothing.
    GameConfig config = model_->config();
    int& size = kind == Size::Positions ? config.positionCount : config.cubeCount;
    if (size == value || !prompts_.mayEndRunningGame()) return;
    size = value;
    applyConfiguration(config);
    ui_.btnNovaP->setFocus();
}

void Tfrm_Dorvanta::pnlPracMouseDown(QObject* sender, Qt::MouseButton button) {
    if (button == Qt::RightButton) {
        run(Command::BestScores);
        return;
    }
    // A left click on a picture steps to the next one.
    for (size_t i = 0; i < ui_.backgrounds.size(); ++i)
        if (sender == ui_.backgrounds[i]) run(backgroundCommands[(i + 1) % 4]);
}

void Tfrm_Dorvanta::mm1_MinimalClick() {
    showMinimized();
}

// --- the settings dialog -----------------------------------------------------------------

void Tfrm_Dorvanta::copySettingsToDialog() {
    if (!dialogs_.setup) return;
    dialogs_.setup->copySettingsToDialog(model_->prepareSetup(), model_->records());
}

void Tfrm_Dorvanta::btnNastavitClick() {
    if (!dialogs_.setup) return;
    copySettingsToDialog();
    if (dialogs_.setup->exec() != QDialog::Accepted) {
        // Nothing is applied; a list or panel over the board keeps the focus.
        if (bestScores_->shown()) ui_.liveHSkore->setFocus();
        if (infoPanelShown_) ui_.reInform->setFocus();
        return;
    }
    // What the dialog was closed with: the window's first activation, which
    // may come with the close, fills the dialog afresh.
    const SetupChoices choices = dialogs_.setup->closedChoices();
    const bool changed = dialogs_.setup->configChanged();
    if (changed && !prompts_.mayEndRunningGame()) return;
    applyDialogSettings(choices, changed);
}

void Tfrm_Dorvanta::applyDialogSettings(const SetupChoices& choices, bool configChanged) {
    const SetupOutcome out = model_->applySetup(choices, configChanged);
    // The language chosen in the dialog is loaded when it is not the one
    // shown; a failed load is reported and leaves the language shown.
    confirmLanguage(choices.language);
    if (out.goldTookGreyCubes) prompts_.showMessage(Message::GoldNeedsGreyCubes);
    if (out.boardReset) {
        showResetBoard();
        refreshView();
        ui_.btnNovaP->setFocus();
    }
}

void Tfrm_Dorvanta::mm2_KockyAllClick() {
    if (!dialogs_.setup) return;
    dialogs_.setup->setSetupMode(Tfrm_Setup::FocusCubes);
    btnNastavitClick();
    dialogs_.setup->setSetupMode(Tfrm_Setup::Normal);
}

void Tfrm_Dorvanta::mm2_PozicAllClick() {
    if (!dialogs_.setup) return;
    dialogs_.setup->setSetupMode(Tfrm_Setup::FocusPositions);
    btnNastavitClick();
    dialogs_.setup->setSetupMode(Tfrm_Setup::Normal);
}

// --- the best-scores list --------------------------------------------------------------

void Tfrm_Dorvanta::liveHSkoreDblClick() {
    const int selected = bestScores_->selected();
    if (selected < 0 || !prompts_.mayEndRunningGame()) return;
    model_->activateStandardGame(selected);
    showResetBoard();
    // The list stays shown, now with the activated game selected.
    bestScores_->toggle();
    ui_.btnNovaP->setFocus();
}

void Tfrm_Dorvanta::btnArchivClick() {
    switch (archive_->show(bestScores_->selected())) {
    case ArchiveReplay::Kept:
        ui_.liveHSkore->setFocus();
        return;
    case ArchiveReplay::Failed:
        return;
    case ArchiveReplay::Shown:
        break;
    }
    showResetBoard();
    board_.coverAll(false);
    ui_.btnNovaP->setFocus();
}

void Tfrm_Dorvanta::mm2_NovaNClick() {
    if (!archive_->prepareRandomGame()) return;
    showResetBoard();
    ui_.btnNovaP->setFocus();
}

void Tfrm_Dorvanta::pm1_VymazatClick(bool all) {
    if (bestScores_->deleteRecords(all) == BestScoresList::Deleted::GameToEnd) resetBoard();
}

// --- records of the other users -----------------------------------------------------

void Tfrm_Dorvanta::mm1_SynchroClick() {
    const GameState& s = model_->state();
    if (s.gameRunning() || s.playerGame) {
        if (!prompts_.askQuestion(Question::EndRunningGame)) return;
        resetBoard();
    }
    if (!dialogs_.synchro) return;
    synchroDialogShown_ = true;
    dialogs_.synchro->exec();
    synchroDialogShown_ = false;
}

namespace {

// The bar of the synchronisation dialog while it is open; nothing otherwise.
std::function<void(int)> dialogProgress(Tfrm_Synchro* dialog, bool shown) {
    if (!dialog || !shown) return {};
    return [dialog](int position) { dialog->showProgress(position); };
}

} // namespace

void Tfrm_Dorvanta::synchroniseRecords(int n) {
    // An exchange that waits already takes this one in; its timer runs.
    const bool waiting = model_->exchangeRetryPause().has_value();
    const ExchangeResult result =
        model_->synchroniseRecords(n, dialogProgress(dialogs_.synchro, synchroDialogShown_));
    if (waiting) return;
    if (const auto pause = model_->exchangeRetryPause()) {
        ui_.timeSynchro->start(*pause);
        return;
    }
    exchangeEnded(result);
}

void Tfrm_Dorvanta::timeSynchroTimer() {
    ui_.timeSynchro->stop();
    if (closing_ || !model_->exchangeRetryPause()) return;
    const ExchangeResult result =
        model_->retryExchange(dialogProgress(dialogs_.synchro, synchroDialogShown_));
    if (const auto pause = model_->exchangeRetryPause()) {
        ui_.timeSynchro->start(*pause);
        return;
    }
    exchangeEnded(result);
}

void Tfrm_Dorvanta::exchangeEnded(ExchangeResult result) {
    if (exchangeFailed(result)) prompts_.showMessage(Message::SettingsNotSaved);
    // The list shows the records as the player's files hold them now.
    showStoredRecords();
    if (dialogs_.synchro) dialogs_.synchro->exchangeEnded(exchangeDone(result));
}
