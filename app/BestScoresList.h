// SPDX-License-Identifier: GPL-3.0-or-later
// The best-scores list over the board: the record table of the 192 standard
// games, shown and hidden by "Najlepšie skóre v archíve" and a right click on
// the board, with the current game selected. It turns its keys and its
// pop-up menu into the window's commands, and carries out deleting records.
#pragma once

#include "board/MainWidgets.h"
#include "rules/Commands.h"

#include <QObject>
#include <QPoint>

#include <functional>

class BoardView;
class QKeyEvent;
class QTableWidget;
class GameModel;
class Prompts;

class BestScoresList : public QObject {
public:
    // `run` runs a command of the window (its one command path);
    // `showCommands` gives the commands their state after the selection
    // changed; `makeList` makes the list (ui.liveHSkore) when it is first
    // shown.
    BestScoresList(GameModel& model, const MainWidgets& ui, BoardView& board, Prompts& prompts,
                   std::function<void(Command)> run, std::function<void()> showCommands,
                   std::function<QTableWidget*()> makeList);

    bool shown() const { return shown_; }
    // The list, made now when it is not yet, with its keys and its mouse.
    QTableWidget* list();
    // The entry selected in the shown list (game number - 1), -1 for none.
    int selected() const;
    // Shows the list with the current game selected and brought to about the
    // middle, or hides it again.
    void toggle();
    // The rows of the shown list again, after the record table changed.
    void showRecords();

    enum class Deleted {
        Nothing,   // the player kept the records
        Done,      // deleted, or message 9 when the record file refused
        GameToEnd, // the record of the game being played was deleted: the game ends
    };
    // "Vymazať rekord" of the selected entry, or "Vymazať všetky rekordy",
    // each after its question, and after question 0 when it ends the game.
    Deleted deleteRecords(bool all);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPressed(const QKeyEvent& key);
    void refill(int index, bool all);

    GameModel& model_;
    const MainWidgets& ui_;
    BoardView& board_;
    Prompts& prompts_;
    std::function<void(Command)> run_;
    std::function<void()> showCommands_;
    std::function<QTableWidget*()> makeList_;
    bool shown_ = false;
};
