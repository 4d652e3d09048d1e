// SPDX-License-Identifier: GPL-3.0-or-later
// What the command handlers of the main window share. The window owns every
// part and hands each group of handlers (game, records, settings, help) the
// same WindowParts; a handler calls the model, then shows what the player
// must see meanwhile, and the window draws the model again after every
// command. The window's own steps are reached through WindowSteps, so that
// its members stay its own.
#pragma once

#include "app/StartUp.h"
#include "board/MainWidgets.h"
#include "platform/Services.h"
#include "rules/Commands.h"

#include <QString>

#include <functional>

class BestScoresList;
class BoardView;
class KeyEditor;
class GameModel;
class Prompts;
class QMainWindow;
class RowEditor;
class Tfrm_About;
class Tfrm_Heslo;
class Tfrm_Rekord;
class Tfrm_Setup;
class Tfrm_Synchro;
struct GameConfig;

namespace settings {
enum class Language;
}

// A dialog made the first time it is shown: until then it costs nothing.
// The main window gives the way to make it (its design, the texts of the
// language in force and what else the dialog must show from the start) and
// owns it once made.
template <typename D>
class DialogOnFirstUse {
public:
    void setMaker(std::function<D*()> make) { make_ = std::move(make); }
    // The dialog, made now when it was not yet; nullptr without a maker.
    D* get() {
        if (!dialog_ && make_) dialog_ = make_();
        return dialog_;
    }
    // The dialog when it has been made, else nullptr: what only a made
    // dialog needs (new texts, a state it shows) goes to it.
    D* made() const { return dialog_; }

private:
    std::function<D*()> make_;
    D* dialog_ = nullptr;
};

// The other windows of the main window, each made when it is first shown.
struct WindowDialogs {
    DialogOnFirstUse<Tfrm_Setup> setup;
    DialogOnFirstUse<Tfrm_About> about;
    DialogOnFirstUse<Tfrm_Rekord> rekord;
    DialogOnFirstUse<Tfrm_Heslo> heslo;
    DialogOnFirstUse<Tfrm_Synchro> synchro;
};

// The steps of the main window a handler takes.
class WindowSteps {
public:
    // The window shows the model again: the board, the status bar, the
    // menus, the commands and the game clock.
    virtual void refreshView() = 0;
    // The commands' enabled, shown and checked state from the model.
    virtual void applyCommands() = 0;
    // The status bar and the record's words as the model holds them.
    virtual void refreshStatusBar() = 0;
    // The coach's window, when it is open, shows the game as it stands.
    virtual void drawCoach() = 0;
    // The game clock ticks while the model's clock runs.
    virtual void syncGameClock() = 0;
    // Command c through the one command path, as its button would run it.
    virtual void run(Command c) = 0;
    // What the window shows around the board that decides some commands.
    virtual WindowFacts windowFacts() const = 0;
    // The palette takes cubes: the cells are edited and nothing lies over
    // the board.
    virtual bool paletteEnabled() const = 0;
    // The window's side of a board reset the model has made.
    virtual void showResetBoard() = 0;
    // The model's board reset with the window's side of it, or a new
    // configuration as the settings apply one.
    virtual void resetBoard() = 0;
    virtual void applyConfiguration(const GameConfig& config) = 0;
    // The language the settings dialog confirmed.
    virtual void confirmLanguage(settings::Language language) = 0;
    // The game that ended, once its end has been shown, goes into the
    // player's history.
    virtual void keepEndedGame() = 0;
    // The program has begun to quit; loops that play rows stop.
    virtual bool isClosing() const = 0;

protected:
    ~WindowSteps() = default;
};

struct WindowParts {
    QMainWindow& window; // the parent of the dialogs, with its caption and its place
    WindowSteps& steps;
    const platform::Services& services;
    GameModel& model;
    const MainWidgets& ui;
    BoardView& board;
    RowEditor& editor;
    KeyEditor& keys;
    Prompts& prompts;
    BestScoresList& bestScores;
    WindowDialogs& dialogs;
    const ProgramFolders& folders;
    // The window's caption: the design's with the version.
    const QString& baseCaption;
};
