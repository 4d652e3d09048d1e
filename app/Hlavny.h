// SPDX-License-Identifier: GPL-3.0-or-later
// The main window of Dorvanta. It exists for the whole run, owns the game
// model and every widget, and wires the two: a handler keeps the name the
// window design binds, calls the model and then draws what changed. Which
// commands are available the model decides; the window applies it to each
// button and its menu items together.
#pragma once

#include "app/MainWidgets.h"
#include "board/BoardView.h"
#include "board/RowEditing.h"
#include "platform/Services.h"
#include "records/RecordKeeping.h"
#include "rules/Commands.h"
#include "rules/GameModel.h"
#include "settings/Messages.h"

#include <QDateTime>
#include <QMainWindow>

#include <array>
#include <memory>
#include <vector>

class QAction;
class QPushButton;
class Tfrm_About;
class Tfrm_Heslo;
class Tfrm_Rekord;
class Tfrm_Setup;
class Tfrm_Synchro;
struct ArchivedGame;

// The settings of one of the common file dialogs; the dialog itself is made
// when it is used, so that start-up stays quick.
struct FileDialogDesign {
    QString defaultSuffix;
    QString filter;
    bool mustExist = false;
    bool confirmOverwrite = false;
};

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
    const QList<QAction*>& menuItems() const { return menuItems_; }
    const QList<QAction*>& popupItems() const { return popupItems_; }

    // The folders the start-up found.
    QString programFolder() const { return folders_.program; }
    QString dataFolder() const { return folders_.data; }
    bool sharedFolderInUse() const { return folders_.sharedInUse; }
    // The path of a data file: its name joined to the data folder.
    QString dataPath(const QString& fileName) const;
    // The program has begun to quit; loops that play rows stop.
    bool isClosing() const { return closing_; }

    // Returns board, palette and commands to the state of no game: whatever
    // was running ends without evaluation and no new game starts.
    void resetBoard();
    // A new game configuration, as the settings apply one: a running game
    // ends without a question and the board is reset for it.
    void applyConfiguration(const GameConfig& config);

    // --- handlers bound by the design ---------------------------------------------
    void FormActivate();
    void mm1_KoniecClick();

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

    // --- construction and start-up (Hlavny.cpp) -----------------------------------
    void buildDesign();
    void buildMenus();
    void connectHandlers();
    void runStartUp();
    void checkScreen();
    void applyDefaultSettings();
    QPoint messagePosition() const;
    QSize screenSize() const;

    // --- messages -------------------------------------------------------------
    void showMessage(Message m);
    bool askQuestion(Question q);
    void showFixedText(FixedText text, const QString& suffix = {});

    // --- what the window shows of the model ---------------------------------------
    // The board, the status bar, the labels, the commands and the game clock.
    void refreshView();
    void applyCommands();
    bool paletteEnabled() const;
    void refreshStatusBar();
    void showGameType();
    void pressGameTypePanel(GameType type, bool down);
    void showBackground();
    void updateSizeMenus();
    void syncGameClock();

    // --- game commands (GameCommands.cpp) -------------------------------------------
    void btnNovaPClick();
    void btnOkClick();
    void btnVzdatClick();
    void btnZrusitClick();
    void btnBlokyClick();
    // The computer plays the opening rows of a Tréning or Chaos game, letting
    // pending events through before each row.
    void runOpening();
    void btnZasahyClick();
    void btnBetonClick();
    void mm1_ObnovClick();
    void mm1_RStartClick();
    void btnZnacRiadClick();
    void lblC_Click(int row);
    void timeCasTimer();
    void timeKCasTimer();
    void afterEdit(const EditResult& result);
    // Shows how the game ended: its message, then the record offer.
    void announceEnd(const EndOutcome& end);
    // "A game is running": question 0 before a command ends it; false when
    // the player keeps the game. The second player's code entry counts only
    // when asked to.
    bool mayEndRunningGame(bool includingCodeEntry = false);
    void switchGameType(GameType type);
    enum class Size { Positions, Cubes };
    void changeSize(Size kind, int value);
    void setEnvironment(settings::Environment environment);
    void mm2_BackgroundClick(settings::Environment environment);
    void pnlPracMouseDown(QObject* sender, Qt::MouseButton button);
    void mm1_MinimalClick();
    void mm1_KCasClick();
    void mm1_UpozExitClick();
    void closeInformationPanel();
    // Closes the information and best-scores panels when they are open.
    void closeSidePanels();

    // --- the second player and saved games (SavedGames.cpp) ---------------------------
    void btnNovaHClick();
    void btnPotvrdClick();
    void mm1_UlozitClick();
    void mm1_OtvoritClick();
    // The file a common dialog of the design chooses, starting in the "Data"
    // folder of the data folder; empty when the player cancels.
    QString chooseFile(const FileDialogDesign& design, bool save);

    // --- records and the archive (RecordStore.cpp) ----------------------------------
    void loadRecords();
    // The new-record dialog takes the holder's name; the record and its game
    // are written.
    void storeRecord();
    void writeRecordAndGame(const QString& holderName);
    // The record table as the files hold it now (another game of the player
    // may have stored records), shown in the status bar and the list.
    void reloadRecords();
    void showStoredRecords();
    RecordFiles recordFiles() const;
    void btnArchivClick();
    void mm2_NovaNClick();
    // The best-scores list (board/BestScores.cpp draws it).
    void mm1_NajSkoreClick();
    int selectedListPosition() const;
    void liveHSkoreMouseDown(Qt::MouseButton button, QPoint pos);
    bool liveHSkoreKeyDown(const QKeyEvent& key);
    void liveHSkoreDblClick();
    void pm1_VymazatClick();
    void pm1_VymazatAllClick();
    void deleteFromList(int index, bool all);

    platform::Services services_;
    std::unique_ptr<GameModel> model_;
    MainWidgets ui_;
    BoardView board_{ui_};
    std::unique_ptr<RowEditor> editor_;
    MessageTables messageTables_;
    QString recordAnnouncement_; // the new-record dialog's line about the new record
    QString timePlaceholder_;    // shown instead of the score when time is not measured

    // The commands' buttons and menu items, by command.
    std::array<QPushButton*, commandCount> commandButtons_{};
    std::array<std::vector<QAction*>, commandCount> commandActions_{};
    QList<QAction*> menuItems_;
    QList<QAction*> popupItems_;

    struct Folders {
        QString program; // folder the program runs from
        QString data;    // folder of the data files; file names are joined to it
        QString shared;  // the data folder shared by all users of the computer
        bool sharedInUse = false;
    } folders_;

    struct FileNames {
        QString archive = QStringLiteral("Dorvanta.lar");
        QString records = QStringLiteral("Dorvanta.ldt");
        QString information; // set when the information panel opens
        QString savedGame;
        QString program; // the executable, to recognise the program folder
        QString appFolder = QStringLiteral("Dorvanta");
        QString shippedArchive = QStringLiteral("Dorvanta.zar");
    } files_;

    struct Dialogs {
        Tfrm_Setup* setup = nullptr;
        Tfrm_About* about = nullptr;
        Tfrm_Rekord* rekord = nullptr;
        Tfrm_Heslo* heslo = nullptr;
        Tfrm_Synchro* synchro = nullptr;
        FileDialogDesign open;
        FileDialogDesign save;
    } dialogs_;

    QDateTime appStart_;         // when the application started
    QString baseCaption_;        // design caption, a blank and the version
    bool configDamaged_ = false; // the configuration file was found damaged
    bool exitConfirmed_ = false; // question 5 was answered Yes by the close box
    bool activated_ = false;     // the first activation has run
    bool closing_ = false;
    bool bestScoresShown_ = false;
    bool informationShown_ = false;
    // The record this game may replace, for the new-record dialog and the
    // archive record.
    RecordEntry oldRecord_;
    // The reserved byte of the archive record last read, carried to the next
    // archive record written.
    int archiveReserved_ = 0;
};
