#include "app/RecordStore.h"

#include "app/Hlavny.h"
#include "platform/Panel.h"
#include "platform/StatusBar.h"
#include "records/ArchiveFile.h"
#include "board/BestScores.h"
#include "records/RecordFile.h"
#include "dialogs/Rekord.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

void loadRecords(Tfrm_Dorvanta& w) {
    const QDir program(w.programFolder);
    const QString shipped = program.filePath(w.zarFileName);
    QString firstArchive = program.filePath(w.archiveFileName);
    // The shipped archive seeds an archive beside itself on the first start;
    // an installed program folder is usually not writable, and then the seed
    // goes straight into the data folder.
    if (!QFileInfo(w.programFolder).isWritable() && !QFileInfo::exists(firstArchive) &&
        QFileInfo::exists(shipped)) {
        seedArchiveFromShipped(shipped, w.dataPath(w.archiveFileName));
        firstArchive = w.dataPath(w.archiveFileName);
    }
    loadRecordTable(w.dataPath(w.recordFileName), w.dataPath(w.archiveFileName), shipped,
                    firstArchive, w.records);
}

void offerRecord(Tfrm_Dorvanta& w, bool wasPlayerGame, bool wasLoadedGame) {
    const int game = w.identity.gameNumber;
    if (!w.state.gameWon || w.identity.nonStandard || game < 1 || !w.settings.timeMeasured ||
        wasLoadedGame)
        return;
    if (w.state.score <= w.records[static_cast<size_t>(game - 1)].bestScore) return;
    if (wasPlayerGame) {
        askQuestion(w, 2);
        return;
    }
    if (askQuestion(w, 1)) w.state.storeRecord = true;
}

void storeOfferedRecord(Tfrm_Dorvanta& w) {
    if (!w.state.storeRecord) return;
    w.state.storeRecord = false;
    copyOldRecord(w);
    const NewRecord fresh{w.identity.gameNumber, w.identity.difficulty, w.state.currentRow,
                          w.state.elapsedText, w.state.score};
    const OldRecord old{w.oldRecordRows, w.oldRecordScore, w.oldRecordTime, w.oldRecordName};
    w.frm_Rekord->fill(fresh, old, w.recordAnnouncement, w.settings.synchroNewRecords);
    const int answer = w.frm_Rekord->exec();
    w.settings.synchroNewRecords = w.frm_Rekord->synchroNewRecords();
    if (answer != QDialog::Accepted) return;
    w.state.recordName = w.frm_Rekord->recordName();
    writeRecordAndGame(w);
    // The record as the table holds it: the new one once it is stored, the
    // earlier one when it could not be written.
    const int game = w.identity.gameNumber;
    if (game < 1 || game > static_cast<int>(w.records.size())) return;
    w.state.recordScore = w.records[static_cast<size_t>(game - 1)].bestScore;
    w.stbrStavRiad->setPanelText(13, QString::number(w.state.recordScore));
}

void writeRecordAndGame(Tfrm_Dorvanta& w) {
    GameState& s = w.state;
    const int game = w.identity.gameNumber;
    if (game < 1 || game > static_cast<int>(w.records.size())) return;
    const size_t index = static_cast<size_t>(game - 1);
    s.elapsedText = recordTimeText(s.elapsedText);
    s.recordName = recordNameText(s.recordName);

    RecordTable updated = w.records;
    RecordEntry& e = updated[index];
    e.bestRows = s.currentRow;
    e.bestScore = s.score;
    e.bestTime = s.elapsedText;
    e.holderName = s.recordName;
    if (writeRecord(w.dataPath(w.recordFileName), updated, static_cast<int>(index)) !=
        FileWrite::Written) {
        showMessage(w, 2);
        return;
    }
    w.records = updated;

    // A palette cube that stands blocked is stored with its label negated.
    const bool blocking = !w.btnBloky->isHidden();
    for (int k = 1; k <= 25; ++k) {
        const platform::Panel* cube = w.pnlK[static_cast<size_t>(k)];
        int& label = s.cubeLabels[static_cast<size_t>(k)];
        if (blocking && !cube->isHidden() && cube->bevelWidth() == 1 && label > 0) label = -label;
    }
    ArchivedGame g = archivedGameOf(e); // the entry holds the new record already
    g.environment = w.settings.environment;
    g.reserved = w.archiveReserved;
    g.cubeLabels = s.cubeLabels;
    g.secretCode = s.secretCode;
    g.rowCubes = s.rowCubes;
    g.rowPegs = s.rowPegs;
    g.oldRecordScore = w.oldRecordScore;
    // A rebuilt archive takes the games it lacks from the archives beside the
    // program, so that the shipped games stay whole.
    const QDir program(w.programFolder);
    const QStringList seeds{program.filePath(w.archiveFileName), program.filePath(w.zarFileName)};
    if (writeArchiveRecord(w.dataPath(w.archiveFileName), w.records, g, seeds) !=
        FileWrite::Written)
        showMessage(w, 3);
}
