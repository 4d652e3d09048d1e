// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BestScoresList.h"

#include "app/Prompts.h"
#include "board/BestScores.h"
#include "board/BoardView.h"
#include "platform/Panel.h"
#include "rules/GameModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace {

// A key is plain unless exactly one of Shift, Alt and Ctrl is held.
enum class Held { Plain, ShiftOnly, CtrlOnly, AltOnly };
Held heldModifiers(Qt::KeyboardModifiers m) {
    // Other bits are dropped before comparing: Del on the numeric keypad also carries
    // KeypadModifier, and with that bit left in, Ctrl and keypad Del would match none of the three
    // and count as Plain, which deletes one record instead of asking about all of them.
    m &= Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if (m == Qt::ShiftModifier) return Held::ShiftOnly;
    if (m == Qt::ControlModifier) return Held::CtrlOnly;
    if (m == Qt::AltModifier) return Held::AltOnly;
    return Held::Plain;
}

} // namespace

BestScoresList::BestScoresList(GameModel& model, const MainWidgets& ui, BoardView& board,
                               Prompts& prompts, std::function<void(Command)> run,
                               std::function<void()> showCommands,
                               std::function<QTableWidget*()> makeList)
    : model_(model), ui_(ui), board_(board), prompts_(prompts), run_(std::move(run)),
      showCommands_(std::move(showCommands)), makeList_(std::move(makeList)) {}

QTableWidget* BestScoresList::list() {
    // The list is made once; later calls return here, so the filters and connections below are not
    // added a second time.
    if (QTableWidget* made = ui_.liveHSkore) return made;
    QTableWidget* list = makeList_();
    // eventFilter() reads ui_.liveHSkore, so makeList_ must have set it by now. Keys arrive at the
    // table itself and mouse presses at its viewport, hence two filters.
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
    // The commands follow the selection; a double click activates the game.
    connect(list, &QTableWidget::itemSelectionChanged, this, [this] { showCommands_(); });
    connect(list, &QTableWidget::cellDoubleClicked, this, [this] { run_(Command::ActivateGame); });
    return list;
}

int BestScoresList::selected() const {
    // toggle() makes the list when it shows the panel, so a shown list has its pointer set. Row 4
    // is standard game 5.
    if (!shown_) return -1;
    const QList<QTableWidgetSelectionRange> ranges = ui_.liveHSkore->selectedRanges();
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

void BestScoresList::toggle() {
    shown_ = !shown_;
    ui_.pnlHSkore->setVisible(shown_);
    if (!shown_) {
        // The focus must leave the list that was just hidden. A disabled button cannot take it, so
        // btnNastavit stands in.
        if (ui_.btnNovaP->isEnabled())
            ui_.btnNovaP->setFocus();
        else
            ui_.btnNastavit->setFocus();
        return;
    }
    QTableWidget* list = this->list();
    fillBestScoresList(list, model_.records());
    // Game number 0 has no row in the list, so the selection is left as it is.
    const int game = model_.identity().gameNumber;
    if (game != 0) {
        list->setCurrentCell(game - 1, 0);
        list->selectRow(game - 1);
    }
    // Bring the current game's row to about the middle of the list.
    const int rowHeight = std::max(1, list->verticalHeader()->defaultSectionSize());
    const int visible = list->viewport()->height() / rowHeight;
    // This is the row, counted from 1, that is scrolled into view below the current one. With 26
    // rows visible and game 100 it is 13 + 100 = 113; once row 113 comes in at the bottom edge,
    // game 100 stands about in the middle. The limits keep it on an existing row: game 190 gives
    // 203, cut to 192, and game 3 gives 16, raised to 26.
    const int a = std::max(26, std::min(standardGameCount, visible / 2 + game));
    list->scrollToItem(list->item(a - 1, 0), QAbstractItemView::EnsureVisible);
    ui_.pnlHSkore->raise();
    list->setFocus();
}

BestScoresList::Deleted BestScoresList::deleteRecords(bool all) {
    const int index = all ? 0 : selected();
    if (index < 0) return Deleted::Nothing;
    // Deleting the record of the game being played ends that game.
    const bool endsGame = all || index + 1 == model_.identity().gameNumber;
    if (endsGame && !prompts_.mayEndRunningGame(true)) return Deleted::Nothing;
    // Deleting all records sets endsGame even when nothing is being played; this second test then
    // makes the caller get Done rather than GameToEnd.
    const bool gameToEnd = endsGame && (model_.state().gameRunning() || model_.state().playerGame);
    if (!prompts_.askQuestion(all ? Question::DeleteAllRecords : Question::DeleteRecord))
        return Deleted::Nothing;
    // The cover goes up only after the last early return, because nothing but the end of this
    // method takes it down again.
    if (all) board_.cover(Cover::Board, true);
    if (model_.deleteRecords(index, all) == FileWrite::Written)
        refill(index, all);
    else
        prompts_.showMessage(Message::RecordsNotDeletable);
    if (all) board_.cover(Cover::Board, false);
    return gameToEnd ? Deleted::GameToEnd : Deleted::Done;
}

void BestScoresList::showRecords() {
    // A hidden list needs no refill, since toggle() fills it from the records each time it is
    // shown.
    if (shown_) refill(0, true);
}

void BestScoresList::refill(int index, bool all) {
    // A list not made yet is filled from the records when it is first shown.
    if (!ui_.liveHSkore) return;
    refillBestScoresRows(ui_.liveHSkore, model_.records(), index, all);
}

bool BestScoresList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_.liveHSkore && event->type() == QEvent::KeyPress)
        return keyPressed(*static_cast<QKeyEvent*>(event));
    // The right button opens the pop-up menu, its items in their state now.
    if (watched == ui_.liveHSkore->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            showCommands_();
            // popup() returns at once instead of waiting for a choice, so the press still goes on
            // to the table through the false below.
            ui_.pmnSkore->popup(
                ui_.liveHSkore->viewport()->mapToGlobal(mouse->position().toPoint()));
        }
    }
    return false;
}

bool BestScoresList::keyPressed(const QKeyEvent& key) {
    const Held held = heldModifiers(key.modifiers());
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (held != Held::Plain) return false;
        run_(Command::ActivateGame);
        return true;
    case Qt::Key_Delete:
        // Two modifiers together count as Plain, so Ctrl+Shift+Del lands here too, while Shift+Del
        // and Alt+Del are passed on to the table.
        if (held == Held::Plain) {
            run_(Command::DeleteRecord);
            return true;
        }
        if (held == Held::CtrlOnly) {
            run_(Command::DeleteAllRecords);
            return true;
        }
        return false;
    case Qt::Key_A:
        // Shift is allowed so that a capital A works as well; Ctrl+A and Alt+A are passed on.
        if (held != Held::Plain && held != Held::ShiftOnly) return false;
        run_(Command::ShowArchive);
        return true;
    default:
        return false;
    }
}
