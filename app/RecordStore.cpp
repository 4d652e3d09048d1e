// SPDX-License-Identifier: GPL-3.0-or-later
// Records in the main window: reading the record table at start-up, storing
// a new record with its whole game, replaying an archived record game, and
// "Náhodná hra z archívu".

#include "app/Hlavny.h"

#include "board/BestScores.h"
#include "dialogs/Rekord.h"
#include "records/ArchiveFile.h"
#include "records/FileWriting.h"
#include "records/RecordFile.h"
#include "records/RecordKeeping.h"
#include "rules/Identity.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTableWidget>

void Tfrm_Dorvanta::loadRecords() {
    const QDir program(folders_.program);
    const QString shipped = program.filePath(files_.shippedArchive);
    QString firstArchive = program.filePath(files_.archive);
    // The shipped archive seeds an archive beside itself on the first start;
    // an installed program folder is usually not writable, and then the seed
    // goes straight into the data folder.
    if (!QFileInfo(folders_.program).isWritable() && !QFileInfo::exists(firstArchive) &&
        QFileInfo::exists(shipped)) {
        seedArchiveFromShipped(shipped, dataPath(files_.archive));
        firstArchive = dataPath(files_.archive);
    }
    loadRecordTable(dataPath(files_.records), dataPath(files_.archive), shipped, firstArchive,
                    model_->records());
    // The games the list marks archived are replayed from the data folder's
    // archive: on the first start it takes the one just made beside the
    // program, without waiting for the next start's seeding.
    if (firstArchive != dataPath(files_.archive) && !QFileInfo::exists(dataPath(files_.archive)))
        copyWithoutReplacing(firstArchive, dataPath(files_.archive), archiveFileBytes);
    model_->identify();
}

void Tfrm_Dorvanta::storeRecord() {
    const GameModel& m = *model_;
    const int game = m.identity().gameNumber;
    if (game < 1 || game > standardGameCount || !dialogs_.rekord) return;
    oldRecord_ = m.records()[static_cast<size_t>(game - 1)];
    const NewRecord fresh{game, m.identity().difficulty, m.state().currentRow, m.elapsedText(),
                          m.state().score};
    const OldRecord old{oldRecord_.bestRows, oldRecord_.bestScore, oldRecord_.bestTime,
                        oldRecord_.holderName};
    dialogs_.rekord->fill(fresh, old, recordAnnouncement_, m.settings().synchroNewRecords);
    const int answer = dialogs_.rekord->exec();
    model_->settings().synchroNewRecords = dialogs_.rekord->synchroNewRecords();
    if (answer != QDialog::Accepted) return;
    writeRecordAndGame(dialogs_.rekord->recordName());
    refreshView();
}

void Tfrm_Dorvanta::writeRecordAndGame(const QString& holderName) {
    const GameModel& m = *model_;
    const RecordEntry entry = m.newRecordEntry(holderName);
    const int index = entry.gameNumber - 1;
    if (index < 0 || index >= standardGameCount) return;

    const GameState& s = m.state();
    ArchivedGame g = archivedGameOf(entry);
    g.environment = static_cast<int>(m.settings().environment);
    g.reserved = archiveReserved_;
    g.cubeLabels = s.cubeLabels;
    // A palette cube that stands blocked is stored with its label negated.
    if (m.config().cubeBlocking)
        for (int k = 1; k <= m.config().cubeCount; ++k) {
            int& label = g.cubeLabels[static_cast<size_t>(k)];
            if (s.blocked[static_cast<size_t>(k)] && label > 0) label = -label;
        }
    g.secretCode = s.secretCode;
    g.rowCubes = s.rowCubes;
    g.rowPegs = s.rowPegs;
    const RecordStore stored = storeRecordAndGame(recordFiles(), model_->records(), g);
    showStoredRecords();
    if (stored == RecordStore::NotStored) showMessage(Message::RecordFileReadOnly);
    if (stored == RecordStore::GameNotStored) showMessage(Message::ArchiveReadOnly);
}

RecordFiles Tfrm_Dorvanta::recordFiles() const {
    // A rebuilt archive takes the games it lacks from the archives beside the
    // program, so that the shipped games stay whole.
    const QDir program(folders_.program);
    return {dataPath(files_.records), dataPath(files_.archive),
            {program.filePath(files_.archive), program.filePath(files_.shippedArchive)}};
}

void Tfrm_Dorvanta::reloadRecords() {
    reloadRecordTable(recordFiles(), model_->records());
    showStoredRecords();
}

void Tfrm_Dorvanta::showStoredRecords() {
    model_->identify();
    if (bestScoresShown_) refillBestScoresRows(ui_.liveHSkore, model_->records(), 0, true);
    refreshStatusBar();
}

void Tfrm_Dorvanta::btnArchivClick() {
    const int selected = selectedListPosition();
    if (selected < 0) return;
    if (!mayEndRunningGame()) {
        ui_.liveHSkore->setFocus();
        return;
    }
    const ArchiveReadResult read =
        readArchivedGame(dataPath(files_.archive), model_->records(), selected);
    if (read.result != ArchiveRead::Loaded) {
        showMessage(read.result == ArchiveRead::Missing ? Message::ArchiveMissing
                                                        : Message::ArchiveDamaged);
        return;
    }
    archiveReserved_ = read.game.reserved;
    editor_->abortDrag();
    closeSidePanels();
    model_->showArchivedGame(read.game, selected);
    // An archived game is a Klasika game.
    if (model_->config().gameType != GameType::Klasika) model_->setGameType(GameType::Klasika);
    setWindowTitle(baseCaption_);
    updateSizeMenus();
    showBackground();
    board_.coverAll(false);
    refreshView();
    ui_.btnNovaP->setFocus();
}

void Tfrm_Dorvanta::mm2_NovaNClick() {
    if (!mayEndRunningGame()) return;
    sys::RandomSource& random = *services_.random;
    GameConfig config = model_->config();
    applyGameCode(random.below(standardGameCount), config);
    int look = random.below(3);
    // Random numbers need numbered cubes.
    if (config.randomNumbers && look == static_cast<int>(CubeLook::Coloured))
        look = static_cast<int>(CubeLook::Mix);
    config.cubeLook = static_cast<CubeLook>(look);
    const auto environment = static_cast<settings::Environment>(random.below(4));
    if (environment != model_->settings().environment) setEnvironment(environment);
    applyConfiguration(config);
    ui_.btnNovaP->setFocus();
}
