// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers of the main window's game commands: starting a game, the
// second player's code, confirming and cancelling rows, giving up, the
// playing aids, the clocks, the game type and the sizes, and the clicks on
// the board. Each runs through the window's one command path, which has
// checked that the command is available and draws the model again
// afterwards; a handler calls the model and shows what the player must see
// meanwhile.
#pragma once

#include "app/WindowParts.h"
#include "rules/BoardGame.h"

#include <QDateTime>
#include <Qt>

class CommandPath;
class QObject;
class RecordCommands;

class GameCommands {
public:
    GameCommands(const WindowParts& parts, RecordCommands& records);

    // Binds the commands below to their handlers.
    void bindCommands(CommandPath& path);

    // --- handlers bound by the design -------------------------------------------
    void btnNovaPClick();
    void btnNovaHClick();
    void btnPotvrdClick();
    void btnOkClick();
    void btnVzdatClick();
    void btnZrusitClick();
    void btnBlokyClick();
    void btnZasahyClick();
    void btnBetonClick();
    void mm1_ObnovClick();
    void mm1_RStartClick();
    void btnZnacRiadClick();
    void lblC_Click(int row);
    // The board's keys (board/KeyEditing.h).
    void mm1_PozVlavoClick();
    void mm1_PozVpravoClick();
    void mm1_KockaDalsiaClick();
    void mm1_KockaPredClick();
    void mm1_KockaVratitClick();
    void mm1_KockaBlokClick();
    void typeCubeNumber();
    void timeCasTimer();
    void timeKCasTimer();
    // A press on the board: the right button shows or hides the best-scores
    // list, the left one on a picture steps to the next picture.
    void pnlPracMouseDown(QObject* sender, Qt::MouseButton button);
    void mm1_MinimalClick();

    // The application's running time counts from now.
    void startRunningTime();
    // After a gesture changed the cells: the palette, the status bar, the
    // commands and the clock as the model holds them.
    void afterEdit(const EditResult& result);

private:
    // The computer plays the opening rows of a Tréning or Chaos game, letting
    // pending events through before each row.
    void runOpening();
    // Shows how the game ended: its message, then the record offer. A
    // screen reader is told `before` (the row that ended it) and the message.
    void announceEnd(const EndOutcome& end, const QString& before = {});
    void switchGameType(GameType type);
    enum class Size { Positions, Cubes };
    void changeSize(Size kind, int value);
    // The caption of "Vzdať hru", which the password dialog names.
    QString giveUpCaption() const;

    WindowParts parts_;
    RecordCommands& records_;
    QDateTime appStart_; // when the application started
};
