#include "board/BestScores.h"

#include "app/Hlavny.h"
#include "board/Board.h"
#include "board/StatusDisplay.h"
#include "platform/Panel.h"
#include "board/ArchiveReplay.h"
#include "records/RecordFile.h"
#include "app/GameSetup.h"
#include "rules/Identity.h"
#include "app/GameType.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

namespace {

struct Column {
    const char* caption;
    int width;
    Qt::Alignment alignment;
};

const Column columns[] = {
    {"Číslo", 46, Qt::AlignLeft},  {"Ob.", 36, Qt::AlignHCenter},   {"Ria.", 41, Qt::AlignHCenter},
    {"Čas", 59, Qt::AlignHCenter}, {"Skóre", 47, Qt::AlignHCenter}, {"Meno", 88, Qt::AlignLeft},
    {"A", 19, Qt::AlignHCenter},
};

void setCell(QTableWidget* list, int row, int column, const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(columns[column].alignment | Qt::AlignVCenter);
    list->setItem(row, column, item);
}

// The columns of one entry: time and name as stored, rows and score empty
// when 0. A deleted record keeps its caption and shows its difficulty alone
// (its time and name are spaces).
void fillRow(QTableWidget* list, int row, const RecordEntry& e) {
    setCell(list, row, 1, QString::number(e.difficulty));
    setCell(list, row, 2, e.bestRows ? QString::number(e.bestRows) : QString());
    setCell(list, row, 3, e.bestTime);
    setCell(list, row, 4, e.bestScore ? QString::number(e.bestScore) : QString());
    setCell(list, row, 5, e.holderName);
    setCell(list, row, 6, e.archived ? QStringLiteral("A") : QString());
}

// A key is plain unless exactly one of Shift, Alt and Ctrl is held.
enum class Held { Plain, ShiftOnly, CtrlOnly, AltOnly };
Held heldModifiers(Qt::KeyboardModifiers m) {
    m &= Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if (m == Qt::ShiftModifier) return Held::ShiftOnly;
    if (m == Qt::ControlModifier) return Held::CtrlOnly;
    if (m == Qt::AltModifier) return Held::AltOnly;
    return Held::Plain;
}

void prepareColumns(QTableWidget* list) {
    if (list->columnCount() == 7) return;
    list->setColumnCount(7);
    QStringList captions;
    for (const Column& c : columns) captions << QString::fromUtf8(c.caption);
    list->setHorizontalHeaderLabels(captions);
    // The header would otherwise hold every column at least as wide as its
    // font asks for, and column "A" would grow with a wider font.
    list->horizontalHeader()->setMinimumSectionSize(0);
    for (int i = 0; i < 7; ++i) {
        list->setColumnWidth(i, columns[i].width);
        list->horizontalHeaderItem(i)->setTextAlignment(columns[i].alignment | Qt::AlignVCenter);
    }
}

// Deletes one record (index 0..191) or all, in the file and in the table.
void deleteFromList(Tfrm_Dorvanta& w, int index, bool all) {
    if (deleteRecords(w.dataPath(w.recordFileName), w.records, index, all) != FileWrite::Written) {
        showMessage(w, 9);
        return;
    }
    for (int i = 0; i < static_cast<int>(w.records.size()); ++i) {
        if ((all || i == index) && i < w.liveHSkore->rowCount())
            fillRow(w.liveHSkore, i, w.records[static_cast<size_t>(i)]);
    }
    refreshStatusBar(w);
}

// After a deletion that ended the running game.
void endGameAfterDeletion(Tfrm_Dorvanta& w) {
    enableGameTypeChoice(w, true);
    resetBoard(w); // closes the list as well
}

} // namespace

void fillBestScoresList(Tfrm_Dorvanta& w) {
    QTableWidget* list = w.liveHSkore;
    prepareColumns(list);
    list->clearContents();
    list->setRowCount(static_cast<int>(w.records.size()));
    for (int i = 0; i < static_cast<int>(w.records.size()); ++i) {
        const RecordEntry& e = w.records[static_cast<size_t>(i)];
        setCell(list, i, 0, QString::number(e.gameNumber));
        fillRow(list, i, e);
    }
    list->item(0, 0)->setText(QStringLiteral("EASY"));
    list->item(191, 0)->setText(QStringLiteral("GOLD"));
}

int selectedListPosition(const Tfrm_Dorvanta& w) {
    const QList<QTableWidgetSelectionRange> ranges = w.liveHSkore->selectedRanges();
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

void updateListCommands(Tfrm_Dorvanta& w, int index) {
    if (index < 0 || index >= static_cast<int>(w.records.size())) return;
    const RecordEntry& e = w.records[static_cast<size_t>(index)];
    w.btnArchiv->setEnabled(e.archived);
    w.item("pm1_Archiv")->setEnabled(e.archived);
    w.item("pm1_Vymazat")->setEnabled(e.bestScore != 0);
}

void mm1_NajSkoreClick(Tfrm_Dorvanta& w) {
    closeInformationPanel(w);
    w.bestScoresShown = !w.bestScoresShown;
    w.pnlHSkore->setVisible(w.bestScoresShown);
    w.item("mm1_NajSkore")->setChecked(w.bestScoresShown);
    w.item("pm1_NajSkore")->setChecked(w.bestScoresShown);
    if (w.bestScoresShown) {
        fillBestScoresList(w);
        identifyGame(w, 0);
        QTableWidget* list = w.liveHSkore;
        const int game = w.identity.gameNumber;
        if (game != 0) {
            list->setCurrentCell(game - 1, 0);
            list->selectRow(game - 1);
        }
        // Bring the current game's row to about the middle of the list.
        const int rowHeight = std::max(1, list->verticalHeader()->defaultSectionSize());
        const int visible = list->viewport()->height() / rowHeight;
        const int a = std::max(26, std::min(192, visible / 2 + game));
        list->scrollToItem(list->item(a - 1, 0), QAbstractItemView::EnsureVisible);
        w.pnlHSkore->raise();
        list->setFocus();
        enablePaletteCubes(w, false);
    } else {
        w.btnArchiv->setEnabled(false);
        if (w.btnNovaP->isEnabled())
            w.btnNovaP->setFocus();
        else
            w.btnNastavit->setFocus();
        if (w.state.gameRunning || w.state.playerGame) enablePaletteCubes(w, true);
    }
}

void liveHSkoreChange(Tfrm_Dorvanta& w) {
    updateListCommands(w, selectedListPosition(w));
}

void liveHSkoreMouseDown(Tfrm_Dorvanta& w, Qt::MouseButton button, QPoint pos) {
    if (button != Qt::RightButton) return;
    updateListCommands(w, selectedListPosition(w));
    w.pmnSkore->popup(w.liveHSkore->viewport()->mapToGlobal(pos));
}

bool liveHSkoreKeyDown(Tfrm_Dorvanta& w, const QKeyEvent& key) {
    const Held held = heldModifiers(key.modifiers());
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (held != Held::Plain) return false;
        liveHSkoreDblClick(w);
        return true;
    case Qt::Key_Delete:
        if (held == Held::Plain) {
            if (w.item("pm1_Vymazat")->isEnabled()) pm1_VymazatClick(w);
            return true;
        }
        if (held == Held::CtrlOnly) {
            pm1_VymazatAllClick(w);
            return true;
        }
        return false;
    case Qt::Key_A:
        if (held != Held::Plain && held != Held::ShiftOnly) return false;
        if (w.btnArchiv->isEnabled()) btnArchivClick(w);
        return true;
    default:
        return false;
    }
}

void liveHSkoreDblClick(Tfrm_Dorvanta& w) {
    const int selected = selectedListPosition(w);
    if (selected < 0) return;
    if (w.state.gameRunning) {
        if (!askQuestion(w, 0)) return;
        enableGameTypeChoice(w, true);
    }
    w.btnArchiv->setEnabled(false);
    if (w.config.gameType == 2 || w.config.gameType == 3) switchGameType(w, 1);
    applyGameCode(selected, w.config);
    updateSizeMenus(w);
    resetBoard(w);
    // The list stays shown, now with the activated game selected.
    mm1_NajSkoreClick(w);
    w.btnNovaP->setFocus();
}

void pm1_VymazatClick(Tfrm_Dorvanta& w) {
    const int selected = selectedListPosition(w);
    if (selected < 0) return;
    bool endsGame = false;
    if ((w.state.gameRunning || w.state.playerGame) && selected + 1 == w.identity.gameNumber) {
        if (!askQuestion(w, 0)) return;
        endsGame = true;
    }
    if (!askQuestion(w, 3)) return;
    deleteFromList(w, selected, false);
    if (endsGame) endGameAfterDeletion(w);
}

void pm1_VymazatAllClick(Tfrm_Dorvanta& w) {
    bool endsGame = false;
    if (w.state.gameRunning || w.state.playerGame) {
        if (!askQuestion(w, 0)) return;
        endsGame = true;
    }
    if (!askQuestion(w, 4)) return;
    coverAreas(w, 1, true);
    deleteFromList(w, 0, true);
    coverAreas(w, 1, false);
    if (endsGame) endGameAfterDeletion(w);
}

void showPaletteCubes(Tfrm_Dorvanta& w, bool on) {
    for (int k = 1; k <= w.config.cubeCount; ++k) w.pnlK[static_cast<size_t>(k)]->setVisible(on);
}

void copyOldRecord(Tfrm_Dorvanta& w) {
    const int game = w.identity.gameNumber;
    if (game < 1 || game > static_cast<int>(w.records.size())) return;
    const RecordEntry& e = w.records[static_cast<size_t>(game - 1)];
    w.oldRecordRows = e.bestRows;
    w.oldRecordScore = e.bestScore;
    w.oldRecordTime = e.bestTime;
    w.oldRecordName = e.holderName;
}
