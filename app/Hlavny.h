// SPDX-License-Identifier: GPL-3.0-or-later
// The main window of Dorvanta. It exists for the whole run, owns the game
// model and every widget, and wires the two: every command runs through one
// path, which asks the model whether it is available, runs its handler (the
// name the window design binds) and draws the model again. The window draws;
// the model decides. The best-scores list, the archive replay, the saved-game
// files, the message boxes and the start-up of the data folders are classes
// of their own beside it.
#pragma once

#include "app/ArchiveReplay.h"
#include "app/BestScoresList.h"
#include "app/DesignBuilder.h"
#include "app/Prompts.h"
#include "app/SavedGameFiles.h"
#include "app/StartUp.h"
#include "board/BoardView.h"
#include "board/MainWidgets.h"
#include "board/RowEditing.h"
#include "dialogs/LanguageView.h"
#include "platform/Services.h"
#include "rules/Commands.h"
#include "rules/GameModel.h"
#include "rules/HelpFiles.h"

#include <QDateTime>
#include <QImage>
#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QPrinter;
class Tfrm_About;
class Tfrm_Heslo;
class Tfrm_Rekord;
class Tfrm_Setup;
class Tfrm_Synchro;

class Tfrm_Dorvanta : public QMainWindow {
    Q_OBJECT

public:
    explicit Tfrm_Dorvanta(platform::Services services = {}, QWidget* parent = nullptr);
    ~Tfrm_Dorvanta() override;

    // The other windows, created after the main window's start-up and in this
    // order: settings, about, new record, password, synchronisation.
    void createDialogs();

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
    bool runs(Command c) const { return static_cast<bool>(handlers_[index(c)].run); }

    // The folders the start-up found.
    QString programFolder() const { return folders_.program; }
    QString dataFolder() const { return folders_.data; }
    bool sharedFolderInUse() const { return folders_.sharedInUse; }
    // The program has begun to quit; loops that play rows stop.
    bool isClosing() const { return closing_; }

    // Returns board, palette and commands to the state of no game: whatever
    // was running ends without evaluation and no new game starts.
    void resetBoard();
    // A new game configuration, as the settings apply one: a running game
    // ends without a question and the board is reset for it.
    void applyConfiguration(const GameConfig& config);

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
    void confirmLanguage(settings::Language language);
    // Where the main window shows the texts of the language files.
    const LanguageView& languageView() const { return languageView_; }

    // --- handlers bound by the design ---------------------------------------------
    void FormActivate();
    void mm1_KoniecClick();

    // Opens a PDF document of the program folder in the chosen language with
    // the desktop's viewer, or shows the document's message when it is
    // missing. The settings dialog's "Info" opens the structure document.
    void openDocument(HelpDocument document);

signals:
    // The quit command asks the application to end its message loop.
    void terminateRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Tests reach the model and the clocks through it (tests/support).
    friend class WindowProbe;

    static constexpr size_t index(Command c) { return static_cast<size_t>(c); }

    // --- the one command path (Hlavny.cpp) ------------------------------------------
    // What a handler does before its own steps.
    enum Before : unsigned {
        Nothing = 0,
        ClosePanels = 1u << 0, // the best-scores list and the information panel close
        AbortDrag = 1u << 1,   // a cube being dragged goes back where it stands
    };
    struct Handler {
        unsigned before = Nothing;
        std::function<void()> run;
    };
    // Every command the window runs, with its handler; one place.
    void bindCommands();
    void bind(Command c, unsigned before, std::function<void()> run);
    void bind(Command c, unsigned before, void (Tfrm_Dorvanta::*handler)());
    // Runs command c when the model says it is available now, whatever asked
    // for it (a button, a menu item, a key, a click): its handler, then the
    // window shows the model again.
    void run(Command c);
    void connectEvents();
    WindowFacts windowFacts() const;

    // --- start-up and activation (Hlavny.cpp) ---------------------------------------
    void runStartUp();
    void checkScreen();
    QSize screenSize() const;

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
    // The caption of a component of the main window: the language file's,
    // else the design's.
    QString captionOf(LanguageComponent component) const;

    // --- what the window shows of the model (Hlavny.cpp) ------------------------------
    // The board, the status bar, the labels, the background, the menus, the
    // commands and the game clock.
    void refreshView();
    void applyCommands();
    bool paletteEnabled() const;
    void refreshStatusBar();
    void showGameType();
    void pressGameTypePanel(GameType type, bool down);
    void showBackground();
    void updateSizeMenus();
    void syncGameClock();
    // The window's side of a board reset the model has made: no drag, no
    // panel over the board, the design caption.
    void showResetBoard();
    void closeSidePanels();

    // --- help, information panel, picture and printing (HelpCommands.cpp) ----------
    void bindHelpCommands();
    // "Informácie" (F1): shows or hides the information text over the board.
    void mm1_InformClick();
    // The information text of the chosen language into reInform; message 6
    // and the panel closed when it cannot be read.
    bool loadInfoText();
    // "Uložiť ako obrázok...": the window's picture to the clipboard and to
    // a JPEG file.
    void mm1_UlozAkoObrClick();
    // "Prostredie..." (the window's picture) and "Informácie..." (the
    // information text) to the printer the player chooses.
    void Tlac(Command which);
    bool printWindow(QPrinter& printer);
    void printInformation(QPrinter& printer);
    // "O programe": the about box.
    void mm1_OprogrameClick();
    void openWebPage(WebPage page);
    // The picture of the window's client area, as the player sees it.
    QImage windowPicture();

    // --- game commands (GameCommands.cpp) -------------------------------------------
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
    // The computer plays the opening rows of a Tréning or Chaos game, letting
    // pending events through before each row.
    void runOpening();
    void timeCasTimer();
    void timeKCasTimer();
    void afterEdit(const EditResult& result);
    // Shows how the game ended: its message, then the record offer.
    void announceEnd(const EndOutcome& end);
    // The new-record dialog takes the holder's name; the record and its game
    // are stored.
    void storeRecord();
    // The record table as the model holds it now, in the list and the status
    // bar (another game of the player may have stored records).
    void showStoredRecords();
    void switchGameType(GameType type);
    enum class Size { Positions, Cubes };
    void changeSize(Size kind, int value);
    void pnlPracMouseDown(QObject* sender, Qt::MouseButton button);
    void mm1_MinimalClick();
    // The settings dialog: filled from the model, shown, and on OK handed to
    // the model; a changed game during a game asks question 0 first.
    void btnNastavitClick();
    void mm2_KockyAllClick();
    void mm2_PozicAllClick();
    void copySettingsToDialog();
    void applyDialogSettings(const SetupChoices& choices, bool configChanged);
    // The best-scores list's commands.
    void liveHSkoreDblClick();
    void btnArchivClick();
    void mm2_NovaNClick();
    void pm1_VymazatClick(bool all);
    // Records with the other users of the computer.
    void mm1_SynchroClick();
    // Exchanges the record of game n (1..192), or of every game (0), with the
    // shared folder: at once when the lock is free, else on timeSynchro
    // while another game holds it (the window stays usable meanwhile), and
    // joined to an exchange that already waits. The progress shows in the
    // dialog while it is open; the end is exchangeEnded.
    void synchroniseRecords(int n);
    // The next try of the exchange that waits for the lock.
    void timeSynchroTimer();
    // After a try that did not leave the exchange waiting: a failure as
    // message 12, the records as the player's files hold them, and the
    // dialog told whether the exchange was carried out.
    void exchangeEnded(ExchangeResult result);

    // --- settings and favourite games (SettingsCommands.cpp) ----------------------------
    // The configuration file of the data folder, or the defaults; the window
    // at its stored place unless that lies off every screen.
    void loadSettings();
    // Saves the settings with the window's place: message 11 unless the
    // program is closing, message 12 when the file could not be written.
    bool saveSettings();
    void mm1_UlozNastavenieClick();
    // The window's place is one a player can reach: its title strip lies on
    // a screen.
    bool onSomeScreen(QPoint topLeft) const;
    // The favourite buttons: empty, stored or current, with their hints.
    void showFavourites();
    // A press on favourite button n: the left button recalls a stored
    // favourite; the right one, or the left with Ctrl or Alt alone, stores
    // or clears it.
    void pnlxMouseDown(int n, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    // Recalls favourite n after question 0 when a game runs.
    void mm2HraxClick(int n);
    void mm2SetDelHraxClick(int n);
    void mm2_ZrusOblubHryClick();

    platform::Services services_;
    std::unique_ptr<GameModel> model_;
    MainWidgets ui_;
    CommandWidgets commands_;
    LanguageView languageView_;
    BoardView board_{ui_};
    std::unique_ptr<RowEditor> editor_;
    Prompts prompts_;
    std::unique_ptr<BestScoresList> bestScores_;
    std::unique_ptr<ArchiveReplay> archive_;
    std::unique_ptr<SavedGameFiles> savedGames_;
    std::array<Handler, commandCount> handlers_;
    QString languageFileName_; // the file of the last load

    ProgramFolders folders_;

    struct Dialogs {
        Tfrm_Setup* setup = nullptr;
        Tfrm_About* about = nullptr;
        Tfrm_Rekord* rekord = nullptr;
        Tfrm_Heslo* heslo = nullptr;
        Tfrm_Synchro* synchro = nullptr;
    } dialogs_;

    QDateTime appStart_;         // when the application started
    QString baseCaption_;        // design caption, a blank and the version
    bool exitConfirmed_ = false; // question 5 was answered Yes by the close box
    bool activated_ = false;     // the first activation has run
    bool synchroDialogShown_ = false; // the synchronisation dialog is open
    bool closing_ = false;
    bool damageReported_ = false; // message 7 has been shown
    bool infoPanelShown_ = false; // the information text stands over the board
    QString infoFileName_;        // the information text loaded last
};
