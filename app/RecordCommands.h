// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers of the main window's record commands: the record a won game
// offers and the new-record dialog, the best-scores list's commands (a
// standard game chosen, its archived game replayed, records deleted), a
// random game of the archive, and the exchange of records with the other
// users of the computer, which waits for the lock of the shared folder on
// a timer while the window stays usable.
#pragma once

#include "app/ArchiveReplay.h"
#include "app/WindowParts.h"
#include "records/Synchronisation.h"
#include "rules/BoardGame.h"

#include <QString>

class CommandPath;

class RecordCommands {
public:
    explicit RecordCommands(const WindowParts& parts);

    // Binds the commands below to their handlers.
    void bindCommands(CommandPath& path);

    // --- handlers bound by the design -------------------------------------------
    void liveHSkoreDblClick();
    void btnArchivClick();
    void mm2_NovaNClick();
    void pm1_VymazatClick(bool all);
    void mm1_SynchroClick();
    // The next try of the exchange that waits for the lock.
    void timeSynchroTimer();

    // What a won game offers: question 2 for a second player's game, else,
    // while it still beats what the record file holds now, question 1 and
    // the new-record dialog.
    void offerRecord(RecordOffer offer);
    // Exchanges the record of game n (1..192), or of every game (0), with the
    // shared folder: at once when the lock is free, else on timeSynchro
    // while another game holds it, and joined to an exchange that already
    // waits. The progress shows in the dialog while it is open; the end is
    // exchangeEnded.
    void synchroniseRecords(int n);

private:
    // The new-record dialog takes the holder's name; the record and its game
    // are stored.
    void storeRecord();
    // The record table as the model holds it now, in the list and the status
    // bar (another game of the player may have stored records).
    void showStoredRecords();
    // After a try that did not leave the exchange waiting: a failure as
    // message 12, the records as the player's files hold them, and the
    // dialog told whether the exchange was carried out.
    void exchangeEnded(ExchangeResult result);
    std::function<void(int)> dialogProgress() const;

    WindowParts parts_;
    ArchiveReplay archive_;
    bool synchroDialogShown_ = false; // the synchronisation dialog is open
};
