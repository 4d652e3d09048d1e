// SPDX-License-Identifier: GPL-3.0-or-later
// The best-scores list in the main window: showing and hiding it, its keys
// and pop-up menu, activating a standard game from it and deleting records.

#include "app/Hlavny.h"

#include "board/BestScores.h"
#include "board/BoardView.h"
#include "game/Identity.h"
#include "platform/Panel.h"
#include "records/RecordFile.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

namespace {

// A key is plain unless exactly one of Shift, Alt and Ctrl is held.
enum class Held { Plain, ShiftOnly, CtrlOnly, AltOnly };
// The mask drops other modifiers such as Qt's keypad flag, so Enter on the keypad counts as Plain.
// The comparisons test for equality: Ctrl+Shift matches none of them and ends as Plain too.
Held heldModifiers(Qt::KeyboardModifiers m) {
    m &= Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if (m == Qt::ShiftModifier) return Held::ShiftOnly;
    if (m == Qt::ControlModifier) return Held::CtrlOnly;
    if (m == Qt::AltModifier) return Held::AltOnly;
    return Held::Plain;
}

} // namespace

// Gives the zero-based row, which is one less than the game number. A hidden list gives -1 even if
// the table still holds a selection, so callers need no check of their own for visibility.
int Tfrm_Dorvanta::selectedListPosition() const {
    if (!bestScoresShown_) return -1;
    const QList<QTableWidgetSelectionRange> ranges = ui_.liveHSkore->selectedRanges();
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

void Tfrm_Dorvanta::mm1_NajSkoreClick() {
    closeInformationPanel();
    bestScoresShown_ = !bestScoresShown_;
    ui_.pnlHSkore->setVisible(bestScoresShown_);
    if (bestScoresShown_) {
        QTableWidget* list = ui_.liveHSkore;
        // The rows are filled first because the selection and the scrolling below address them by
        // number.
        fillBestScoresList(list, model_->records());
        model_->identify();
        const int game = model_->identity().gameNumber;
        // Number 0 means that no row belongs to the current game, so the selection is left alone.
        // Game 1 is row 0.
        if (game != 0) {
            list->setCurrentCell(game - 1, 0);
            list->selectRow(game - 1);
        }
        // Bring the current game's row to about the middle of the list.
        const int rowHeight = std::max(1, list->verticalHeader()->defaultSectionSize());
        const int visible = list->viewport()->height() / rowHeight;
        // The scroll target lies half a page below the game's row. With 20 visible rows and game
        // 100, a is 110, so scrolling down to row index 109 leaves game 100 near the middle. Game
        // 5 would give 15 and is raised to 26; near the end a is held at standardGameCount so that
        // the item exists.
        const int a = std::max(26, std::min(standardGameCount, visible / 2 + game));
        list->scrollToItem(list->item(a - 1, 0), QAbstractItemView::EnsureVisible);
        ui_.pnlHSkore->raise();
        list->setFocus();
    } else if (ui_.btnNovaP->isEnabled()) {
        ui_.btnNovaP->setFocus();
    } else {
        ui_.btnNastavit->setFocus();
    }
    board_.drawPalette(*model_, paletteEnabled());
    applyCommands();
}

void Tfrm_Dorvanta::liveHSkoreMouseDown(Qt::MouseButton button, QPoint pos) {
    if (button != Qt::RightButton) return;
    applyCommands();
    ui_.pmnSkore->popup(ui_.liveHSkore->viewport()->mapToGlobal(pos));
}

// Returns true when the key is consumed here and false when it is left to others. The states are
// computed afresh for each key, from the selection as it is now.
bool Tfrm_Dorvanta::liveHSkoreKeyDown(const QKeyEvent& key) {
    const Held held = heldModifiers(key.modifiers());
    const CommandStates states =
        commandStates(*model_, {bestScoresShown_, informationShown_, selectedListPosition()});
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (held != Held::Plain) return false;
        liveHSkoreDblClick();
        return true;
    case Qt::Key_Delete:
        if (held == Held::Plain) {
            // A disabled command is skipped, but the key still counts as handled.
            if (stateOf(states, Command::DeleteRecord).enabled) pm1_VymazatClick();
            return true;
        }
        if (held == Held::CtrlOnly) {
            pm1_VymazatAllClick();
            return true;
        }
        return false;
    case Qt::Key_A:
        if (held != Held::Plain && held != Held::ShiftOnly) return false;
        if (stateOf(states, Command::ShowArchive).enabled) btnArchivClick();
        return true;
    default:
        return false;
    }
}

void Tfrm_Dorvanta::liveHSkoreDblClick() {
    const int selected = selectedListPosition();
    if (selected < 0) return;
    if (!mayEndRunningGame()) return;
    // The type is changed before the configuration is copied below. A copy taken earlier would
    // carry the old type back into applyConfiguration.
    if (model_->config().gameType != GameType::Klasika) model_->setGameType(GameType::Klasika);
    GameConfig config = model_->config();
    applyGameCode(selected, config);
    applyConfiguration(config);
    // The list stays shown, now with the activated game selected.
    mm1_NajSkoreClick();
    // Set last, because opening the list has just moved the focus to the table.
    ui_.btnNovaP->setFocus();
}

void Tfrm_Dorvanta::pm1_VymazatClick() {
    const int selected = selectedListPosition();
    if (selected < 0) return;
    // Deleting the record of the game being played ends that game.
    const bool endsGame = selected + 1 == model_->identity().gameNumber;
    if (endsGame && !mayEndRunningGame(true)) return;
    // Read before the deletion, since deleteFromList identifies the game anew. A game that is
    // merely set up, neither running nor a player's game, needs no reset afterwards.
    const bool gameToEnd = endsGame && (model_->state().gameRunning() || model_->state().playerGame);
    if (!askQuestion(Question::DeleteRecord)) return;
    deleteFromList(selected, false);
    if (gameToEnd) resetBoard(); // closes the list as well
}

void Tfrm_Dorvanta::pm1_VymazatAllClick() {
    if (!mayEndRunningGame(true)) return;
    // The state is taken before the records go, as for a single record. Here the current game
    // counts whatever its number.
    const bool gameToEnd = model_->state().gameRunning() || model_->state().playerGame;
    if (!askQuestion(Question::DeleteAllRecords)) return;
    board_.cover(Cover::Board, true);
    deleteFromList(0, true);
    board_.cover(Cover::Board, false);
    if (gameToEnd) resetBoard();
}

// The record file is written first and the table follows only on success, so after a refusal the
// list keeps its rows. With all set, the callers pass index 0.
void Tfrm_Dorvanta::deleteFromList(int index, bool all) {
    if (deleteRecords(dataPath(files_.records), model_->records(), index, all) !=
        FileWrite::Written) {
        showMessage(Message::RecordsNotDeletable);
        return;
    }
    refillBestScoresRows(ui_.liveHSkore, model_->records(), index, all);
    // The identity is renewed after the records changed and before the status bar and the commands
    // are refreshed.
    model_->identify();
    refreshStatusBar();
    applyCommands();
}
