// SPDX-License-Identifier: GPL-3.0-or-later
// The main window of Dorvanta. It exists for the whole run, owns the game
// model and every widget, and wires the two: every command runs through one
// path, which asks the model whether it is available, runs its handler (the
// name the window design binds) and draws the model again. The window draws;
// the model decides. The handlers of each job (the game, the records, the
// settings, help and printing) are classes of their own that the window
// owns, beside the best-scores list, the saved-game files, the message
// boxes, the start-up of the data folders and what the window shows around
// the board (app/MainView.h).
#pragma once

#include "app/BestScoresList.h"
#include "app/CommandPath.h"
#include "app/DesignBuilder.h"
#include "app/Prompts.h"
#include "app/SavedGameFiles.h"
#include "app/StartUp.h"
#include "app/WindowParts.h"
#include "board/BoardView.h"
#include "board/KeyEditing.h"
#include "board/MainWidgets.h"
#include "board/RowEditing.h"
#include "dialogs/LanguageView.h"
#include "platform/Services.h"
#include "rules/Commands.h"
#include "rules/GameModel.h"

#include <QMainWindow>

#include <memory>

class CoachCommands;
class GameCommands;
class HelpCommands;
class MainView;
class QAction;
class RecordCommands;
class SettingsCommands;
class Tfrm_Rekord;
class StatisticsCommands;
namespace platform {
class ScreenReaderWatch;
}

class Tfrm_Dorvanta : public QMainWindow, private WindowSteps {
    Q_OBJECT

public:
    explicit Tfrm_Dorvanta(platform::Services services = {}, QWidget* parent = nullptr);
    ~Tfrm_Dorvanta() override;


    const GameModel& model() const { return *model_; }
    const MainWidgets& ui() const { return ui_; }
    const BoardView& board() const { return board_; }
    // The main-menu item of a command, nullptr if it has none.
    QAction* action(Command c) const;
    // Every item of the main menu in design order, separators included, so
    // that the language loader can address them by index.
    const QList<QAction*>& menuItems() const { return commands_.menuItems; }
    const QList<QAction*>& popupItems() const { return commands_.popupItems; }
    // The window has a handler for the command: only such a command is
    // offered, and then only while the model says it is available.
    bool runs(Command c) const { return path_.runs(c); }

    // The folders the start-up found.
    const ProgramFolders& folders() const { return folders_; }
    // The program has begun to quit; loops that play rows stop.
    bool isClosing() const override { return closing_; }

    // Returns board, palette and commands to the state of no game: whatever
    // was running ends without evaluation and no new game starts.
    void resetBoard() override;
    // A new game configuration, as the settings apply one: a running game
    // ends without a question and the board is reset for it.
    void applyConfiguration(const GameConfig& config) override;

    // --- languages (Languages.cpp) ------------------------------------------------
    // Reads the language file of `language` from the program folder and
    // applies every text in it to the windows; true when the whole file was
    // applied. A file that cannot be read, or a line that names a menu item,
    // status panel, list column, message or question that does not exist, is
    // reported in the language shown and in the one requested, and the
    // chosen language goes back to the one shown.
    bool loadLanguage(settings::Language language);
    // The settings dialog was confirmed with `language` selected: its file
    // is applied when it is not the language shown, and on success it
    // becomes the language of the program.
    void confirmLanguage(settings::Language language) override;
    // Where the main window shows the texts of the language files.
    const LanguageView& languageView() const { return languageView_; }

    // --- handlers bound by the design ---------------------------------------------
    void FormActivate();
    void mm1_KoniecClick();

signals:
    // The quit command asks the application to end its message loop.
    void terminateRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The board's keys (board/KeyEditing.h) that no widget took.
    void keyPressEvent(QKeyEvent* event) override;
    // Runs the command a board key asks for; false when the key asks for
    // none that is available now.
    bool boardKey(const QKeyEvent& event);
    void closeEvent(QCloseEvent* event) override;

private:
    // Tests reach the model, the handlers and the clocks through it
    // (tests/support).
    friend class WindowProbe;

    // --- the one command path (Hlavny.cpp) ------------------------------------------
    // Every command the window runs: each group of handlers binds its own,
    // the window the few that are its own.
    void bindCommands();
    // Runs command c when the model says it is available now, whatever asked
    // for it (a button, a menu item, a key, a click): its handler, then the
    // window shows the model again.
    void run(Command c) override;
    void connectEvents();
    WindowFacts windowFacts() const override;

    // --- start-up (Hlavny.cpp) --------------------------------------------------------
    void runStartUp();
    // The other windows (settings, about, new record, password,
    // synchronisation) are made when they are first shown.
    void prepareDialogs();
    // Without the shared folder the new-record dialog offers no exchange.
    static void disableSynchro(Tfrm_Rekord& rekord);
    // A screen smaller than the window's design ends the program.
    void checkScreen();

    // --- languages (Languages.cpp) ------------------------------------------------
    // The language commands of the menu: nothing when the language is the
    // chosen one already.
    void chooseLanguageFromMenu(settings::Language language);
    // The language becomes the program's: its menu item checked, the settings
    // dialog's choice.
    void applyLanguageSetting(settings::Language language);
    void reportLanguageFailure(LanguageFailure failure, settings::Language requested);
    // The stored texts, shown in every window of the program.
    void showLanguageTexts();

    // --- what the window shows of the model (Hlavny.cpp) ------------------------------
    // The board, what the window shows around it, the commands and the game
    // clock.
    void refreshView() override;
    void applyCommands() override;
    void refreshStatusBar() override;
    void drawCoach() override;
    bool paletteEnabled() const override;
    void syncGameClock() override;
    // The window's side of a board reset the model has made: no drag, no
    // panel over the board, the design caption.
    void showResetBoard() override;
    void closeSidePanels();
    void keepEndedGame() override;

    platform::Services services_;
    std::unique_ptr<GameModel> model_;
    MainWidgets ui_;
    CommandWidgets commands_;
    LanguageView languageView_;
    BoardView board_{ui_};
    std::unique_ptr<RowEditor> editor_;
    std::unique_ptr<KeyEditor> keys_;
    Prompts prompts_;
    std::unique_ptr<BestScoresList> bestScores_;
    std::unique_ptr<SavedGameFiles> savedGames_;
    CommandPath path_;
    QString languageFileName_; // the file of the last load
    std::unique_ptr<MainView> view_;

    ProgramFolders folders_;
    WindowDialogs dialogs_;
    QString baseCaption_; // design caption, a blank and the version

    // The handlers of each job.
    std::unique_ptr<RecordCommands> records_;
    std::unique_ptr<GameCommands> game_;
    std::unique_ptr<SettingsCommands> settings_;
    std::unique_ptr<HelpCommands> help_;
    std::unique_ptr<CoachCommands> coach_;
    std::unique_ptr<StatisticsCommands> statistics_;
    // A screen reader that starts reading is given the names held back.
    std::unique_ptr<platform::ScreenReaderWatch> readerWatch_;

    bool exitConfirmed_ = false; // question 5 was answered Yes by the close box
    bool activated_ = false;     // the first activation has run
    bool closing_ = false;
    bool damageReported_ = false; // message 7 has been shown
};
