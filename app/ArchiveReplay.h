// SPDX-License-Identifier: GPL-3.0-or-later
// The archive's commands in the main window: "Archív", which replays the
// archived record game of the entry selected in the best-scores list, and
// "Náhodná hra z archívu", which prepares one of the standard games. Each
// asks first when a game runs; the model does the rest.
#pragma once

class GameModel;
class Prompts;

class ArchiveReplay {
public:
    ArchiveReplay(GameModel& model, Prompts& prompts);

    enum Result {
        Kept,   // a game runs and the player keeps it
        Failed, // the archive lacks the game: message 5, or 4 when it is damaged
        Shown,  // the archived game stands on the board
    };
    // "Archív" for standard game index + 1.
    Result show(int index);
    // "Náhodná hra z archívu"; false when the player keeps the running game.
    bool prepareRandomGame();

private:
    GameModel& model_;
    Prompts& prompts_;
};
