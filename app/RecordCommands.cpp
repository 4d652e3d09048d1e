// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RecordCommands.h"

#include "app/BestScoresList.h"
#include "app/CommandPath.h"
#include "app/Prompts.h"
#include "board/BoardView.h"
#include "dialogs/Rekord.h"
#include "dialogs/Synchro.h"
#include "rules/GameClock.h"
#include "rules/GameModel.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

// Carries out the record commands by passing work between the model, the best-scores list, the
// dialogs and the prompts. A won game enters through offerRecord(), which may lead to
// storeRecord() and from there to synchroniseRecords(). An exchange that finds the lock taken is
// retried by timeSynchroTimer() until no pause is left, and then ends in exchangeEnded(). Changed
// records are shown through showStoredRecords(), which refreshes list and status bar together.
RecordCommands::RecordCommands(const WindowParts& parts)
    : parts_(parts), archive_(parts.model, parts.prompts) {}

void RecordCommands::bindCommands(CommandPath& path) {
    using B = CommandPath::Before;
    // Nothing is asked before these handlers run; liveHSkoreDblClick() and mm1_SynchroClick() ask
    // about a running game themselves.
    path.bind(Command::RandomArchiveGame, B::Nothing, [this] { mm2_NovaNClick(); });
    path.bind(Command::ActivateGame, B::Nothing, [this] { liveHSkoreDblClick(); });
    path.bind(Command::ShowArchive, B::Nothing, [this] { btnArchivClick(); });
    path.bind(Command::DeleteRecord, B::Nothing, [this] { pm1_VymazatClick(false); });
    path.bind(Command::DeleteAllRecords, B::Nothing, [this] { pm1_VymazatClick(true); });
    path.bind(Command::Synchronise, B::Nothing, [this] { mm1_SynchroClick(); });
}

// --- a new record ----------------------------------------------------------------------

void RecordCommands::offerRecord(RecordOffer offer) {
    switch (offer) {
    case RecordOffer::None:
        break;
    case RecordOffer::NotStorable:
        // The answer is ignored, since nothing is stored either way.
        parts_.prompts.askQuestion(Question::RecordNotStorable);
        break;
    case RecordOffer::Offer:
        // Offered only while it beats what the record file holds now.
        parts_.model.reloadRecords();
        // Comes before the comparison, so the player sees the reloaded records even when the offer
        // lapses.
        showStoredRecords();
        if (parts_.model.game().beatsStoredRecord() &&
            parts_.prompts.askQuestion(Question::StoreRecord))
            storeRecord();
        break;
    }
}

void RecordCommands::storeRecord() {
    GameModel& m = parts_.model;
    Tfrm_Rekord* rekord = parts_.dialogs.rekord.get();
    const int game = m.identity().gameNumber;
    const RecordEntry* old = recordOf(m.records(), game);
    // Without an entry in the record table for this game there is nothing to compare with, and no
    // dialog opens.
    if (!old || !rekord) return;
    const NewRecord fresh{game, m.identity().difficulty, m.state().currentRow,
                          formatDuration(m.state().elapsedMs), m.state().score};
    rekord->fill(fresh, {old->bestRows, old->bestScore, old->bestTime, old->holderName},
                 m.texts().recordAnnouncement(), m.settings().synchroNewRecords);
    const int answer = rekord->exec();
    // Kept before the answer is looked at, so the choice about synchronising survives a cancelled
    // dialog.
    m.preferences().setSetting(settings::Flag::SynchroNewRecords, rekord->synchroNewRecords());
    if (answer != QDialog::Accepted) return;
    const RecordStore stored = m.storeRecord(rekord->recordName());
    showStoredRecords();
    if (stored == RecordStore::NotStored) parts_.prompts.showMessage(Message::RecordFileReadOnly);
    // Here the record itself was stored and only its game was not, so it still takes part in the
    // exchange below.
    if (stored == RecordStore::GameNotStored) parts_.prompts.showMessage(Message::ArchiveReadOnly);
    // The new record goes to the other users at once when the player wants.
    if ((stored == RecordStore::Stored || stored == RecordStore::GameNotStored) &&
        m.settings().synchroNewRecords && m.playerRecords().sharing())
        synchroniseRecords(game);
    parts_.steps.refreshView();
}

void RecordCommands::showStoredRecords() {
    parts_.bestScores.showRecords();
    parts_.steps.refreshStatusBar();
}

// --- the best-scores list ----------------------------------------------------------------

void RecordCommands::liveHSkoreDblClick() {
    const int selected = parts_.bestScores.selected();
    // A negative position means that no game is selected; it is tested first, so that the player
    // is not asked for nothing.
    if (selected < 0 || !parts_.prompts.mayEndRunningGame()) return;
    parts_.model.activateStandardGame(selected);
    parts_.steps.showResetBoard();
    // The list stays shown, now with the activated game selected.
    parts_.bestScores.toggle();
    parts_.ui.btnNovaP->setFocus();
}

void RecordCommands::btnArchivClick() {
    // Kept returns the focus to the list if it is shown, Failed changes nothing more here, and
    // only Shown goes on to redraw the board.
    switch (archive_.show(parts_.bestScores.selected())) {
    case ArchiveReplay::Kept:
        if (parts_.bestScores.shown()) parts_.ui.liveHSkore->setFocus();
        return;
    case ArchiveReplay::Failed:
        return;
    case ArchiveReplay::Shown:
        break;
    }
    parts_.steps.showResetBoard();
    parts_.board.coverAll(false);
    parts_.ui.btnNovaP->setFocus();
}

void RecordCommands::mm2_NovaNClick() {
    if (!archive_.prepareRandomGame()) return;
    parts_.steps.showResetBoard();
    parts_.ui.btnNovaP->setFocus();
}

void RecordCommands::pm1_VymazatClick(bool all) {
    // The list does the deleting and reports when the running game has to end with it; only then
    // is the board reset.
    if (parts_.bestScores.deleteRecords(all) == BestScoresList::Deleted::GameToEnd)
        parts_.steps.resetBoard();
}

// --- records of the other users -----------------------------------------------------

void RecordCommands::mm1_SynchroClick() {
    const GameState& s = parts_.model.state();
    // The same test as in mayEndRunningGame(true), written out because the board is reset only
    // when there was something to end.
    if (s.gameRunning() || s.playerGame) {
        if (!parts_.prompts.askQuestion(Question::EndRunningGame)) return;
        parts_.steps.resetBoard();
    }
    Tfrm_Synchro* dialog = parts_.dialogs.synchro.get();
    if (!dialog) return;
    // exec() returns only when the dialog closes, but timers keep firing meanwhile; the flag lets
    // dialogProgress() tell an open dialog from one that merely exists.
    synchroDialogShown_ = true;
    dialog->exec();
    synchroDialogShown_ = false;
}

std::function<void(int)> RecordCommands::dialogProgress() const {
    // The bar of the synchronisation dialog while it is open; nothing otherwise.
    Tfrm_Synchro* dialog = parts_.dialogs.synchro.made();
    if (!dialog || !synchroDialogShown_) return {};
    return [dialog](int position) { dialog->showProgress(position); };
}

void RecordCommands::synchroniseRecords(int n) {
    // An exchange that waits already takes this one in; its timer runs.
    const bool waiting = parts_.model.playerRecords().exchangeRetryPause().has_value();
    // Whether an exchange was waiting has to be read before this call, which can itself begin a
    // wait.
    const ExchangeResult result = parts_.model.synchroniseRecords(n, dialogProgress());
    if (waiting) return;
    // A pause now means that the lock was not free: the timer takes over, and the end is reported
    // after a later try.
    if (const auto pause = parts_.model.playerRecords().exchangeRetryPause()) {
        parts_.ui.timeSynchro->start(*pause);
        return;
    }
    exchangeEnded(result);
}

void RecordCommands::timeSynchroTimer() {
    // A QTimer repeats by default, so it is stopped first and started again only with the pause of
    // the next try.
    parts_.ui.timeSynchro->stop();
    const PlayerRecords& records = parts_.model.playerRecords();
    // The timer can fire while the window closes or after the wait is over; neither may start
    // another try.
    if (parts_.steps.isClosing() || !records.exchangeRetryPause()) return;
    const ExchangeResult result = parts_.model.retryExchange(dialogProgress());
    if (const auto pause = records.exchangeRetryPause()) {
        parts_.ui.timeSynchro->start(*pause);
        return;
    }
    exchangeEnded(result);
}

void RecordCommands::exchangeEnded(ExchangeResult result) {
    if (exchangeFailed(result)) parts_.prompts.showMessage(Message::SettingsNotSaved);
    // The list shows the records as the player's files hold them now.
    showStoredRecords();
    // Uses the dialog only if it was already made, so an exchange in the background does not
    // create one.
    if (Tfrm_Synchro* dialog = parts_.dialogs.synchro.made())
        dialog->exchangeEnded(exchangeDone(result));
}
