// SPDX-License-Identifier: GPL-3.0-or-later
// Saved games in the main window: "Uložiť ako..." writes the second player's
// running game to a file and "Otvoriť..." opens one for another player,
// each through the common file dialog, which starts in the "Data" folder of
// the data folder. The window's caption names the game opened.
#pragma once

#include "system/Services.h"

#include <QString>

class GameModel;
class Prompts;
class QWidget;
class Tfrm_Heslo;

class SavedGameFiles {
public:
    SavedGameFiles(GameModel& model, Prompts& prompts, QWidget& window, sys::RandomSource& random,
                   const QString& dataFolder, const QString& baseCaption);
    // The password dialog shows the authorisation text of a game opened.
    void setPasswordDialog(Tfrm_Heslo* dialog) { passwordDialog_ = dialog; }

    // "Uložiť ako...": message 16 when the file cannot be written.
    void save();
    // "Otvoriť...", after question 0 while a game runs: true when the chosen
    // file became the game on the board. A file not named as a saved game,
    // or one that fails any check, leaves the game as it was (message 17).
    bool open();

private:
    // The file the dialog chooses; empty when the player cancels.
    QString chooseFile(bool save);

    GameModel& model_;
    Prompts& prompts_;
    QWidget& window_;
    sys::RandomSource& random_;
    QString dataFolder_;
    QString baseCaption_;
    Tfrm_Heslo* passwordDialog_ = nullptr;
};
