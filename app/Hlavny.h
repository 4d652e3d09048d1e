// The main window of Dorvanta. It exists for the whole run and owns every
// piece of state: the game configuration and game state, the settings, the
// folders and file names, the message tables and the board widgets. The game
// routines of the subsystems are free functions that work on this window;
// the handlers here keep the names the window design binds and stay thin.
#pragma once

#include "platform/Services.h"
#include "records/RecordTable.h"
#include "rules/GameConfig.h"
#include "rules/GameState.h"
#include "settings/Messages.h"
#include "settings/Settings.h"

#include <QHash>
#include <QMainWindow>

#include <array>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QTableWidget;

namespace platform {
class Panel;
class StatusBar;
} // namespace platform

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

    // The menu item or pop-up item of that design name; nullptr if none.
    QAction* item(const QString& name) const;
    // Every item of the main menu in design order, separators included, so
    // that the language loader can address them by index.
    const QList<QAction*>& menuItems() const { return menuItems_; }
    const QList<QAction*>& popupItems() const { return popupItems_; }

    // --- services -----------------------------------------------------------
    platform::Services services;

    // --- game and settings --------------------------------------------------
    GameConfig config;
    GameIdentity identity;
    GameState state;
    settings::Settings settings;
    MessageTables messageTables;
    RecordTable records = builtInRecords();
    QString recordAnnouncement;   // the new-record dialog's line about the new record
    bool bestScoresShown = false; // the best-scores panel is shown
    // The record of the current game before a new one replaces it.
    int oldRecordRows = 0;
    int oldRecordScore = 0;
    QString oldRecordTime;
    QString oldRecordName;
    bool archiveShown = false; // an archived game has been put on the board
    // The archived game between reading and drawing, which a board reset
    // between the two would otherwise renumber.
    std::array<int, 26> archivedLabels{};
    std::array<int, 8> archivedCode{};
    int archiveReserved = 0;      // reserved byte carried from a read archive record
    bool moveMode = true;         // a cube dragged from the palette moves (else a copy is dragged)
    bool concreteRunning = false; // "Betón" is filling in blocked cubes
    std::array<int, 2> chaosCounters{}; // the two counters of the Chaos game type

    // --- folders, files and start-up flags ------------------------------------
    QString programFolder; // folder the program runs from
    QString dataFolder;    // folder of the data files; file names are joined to it
    QString sharedFolder;  // the data folder shared by all users of the computer
    bool sharedFolderInUse = false;
    QString baseCaption; // design caption, a blank and the version
    bool configDamaged = false;
    bool exitConfirmed = false;

    QString configFileName;
    QString archiveFileName;
    QString recordFileName;
    QString infoFileName;
    QString languageFileName;
    QString savedGameFileName;
    QString exeFileName;
    QString datFileName;
    QString appFolderName;
    QString tmpFileName;
    QString zarFileName;

    // The path of a data file: its name joined to the data folder.
    QString dataPath(const QString& fileName) const;

    // --- design components ----------------------------------------------------
    QWidget* client = nullptr; // the client area; every design component lies on it
    platform::Panel* bevPlocha = nullptr;
    platform::Panel* pnlVysledok = nullptr;
    QPushButton* btnPotvrd = nullptr;
    platform::Panel* pnlCisla = nullptr;
    QPushButton* btnZnacRiad = nullptr;
    platform::Panel* pnlPrac = nullptr;
    std::array<QLabel*, 4> backgrounds{}; // imgText1, imgText2, imgFoto1, imgFoto2
    platform::Panel* pnlHodnotenie = nullptr;
    platform::Panel* pnlHSkore = nullptr;
    QLabel* lblHSkore = nullptr;
    QTableWidget* liveHSkore = nullptr;
    platform::Panel* pnlInform = nullptr;
    QLabel* lblInform = nullptr;
    QPlainTextEdit* reInform = nullptr;
    QLabel* imgLogo = nullptr;
    std::array<platform::Panel*, 4> pnlHra{};       // pnlHra_1 .. pnlHra_3 (index 1..3)
    std::array<platform::Panel*, 5> pnlFavourite{}; // pnl1 .. pnl4 (index 1..4)
    platform::Panel* pnlTlacitka = nullptr;
    QPushButton* btnNovaP = nullptr;
    QPushButton* btnNovaH = nullptr;
    QPushButton* btnNastavit = nullptr;
    QPushButton* btnVzdat = nullptr;
    QPushButton* btnZrusit = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnArchiv = nullptr;
    QLabel* lblRekord = nullptr;
    QLabel* lblNeprekon = nullptr;
    QLabel* lblZasah = nullptr;
    platform::Panel* pnlZasah = nullptr;
    QLabel* lblMimo = nullptr;
    platform::Panel* pnlMimo = nullptr;
    QPushButton* btnZasahy = nullptr;
    QPushButton* btnBeton = nullptr;
    QPushButton* btnBloky = nullptr;
    platform::Panel* pnlKocky = nullptr;
    std::array<platform::Panel*, 26> pnlK{};   // pnlK_0 (placeholder) .. pnlK_25
    std::array<platform::Panel*, 9> pnlKP{};   // pnlKP_1 .. pnlKP_8 (index 1..8)
    std::array<platform::Panel*, 6> pnlKryt{}; // pnlKryt1 .. pnlKryt5 (index 1..5)
    platform::Panel* pnlKCas = nullptr;
    platform::StatusBar* stbrStavRiad = nullptr;
    QMenu* pmnSkore = nullptr;
    QTimer* timeCas = nullptr;
    QTimer* timeKCas = nullptr;
    QStringList memJazyk; // line buffer of the language loader
    QLabel* imgClipbrd = nullptr;

    // --- board panels made at run time ---------------------------------------------
    std::array<platform::Panel*, 16> rowLabels{};  // row-number labels 1..15 (index 0 unused)
    std::array<platform::Panel*, 8> secretCells{}; // result-area cells, positions 0..7
    std::array<platform::Panel*, 8> rowCells{};    // cells of the current row
    std::array<platform::Panel*, 8> hitCells{};    // cubes shown in the result area
    std::array<platform::Panel*, 8> chaosFrames{}; // frames of the Chaos game type
    // Frozen pictures and markers of the evaluated rows: [row 1..15][position 0..7].
    std::array<std::array<platform::Panel*, 8>, 16> rowCopies{};
    std::array<std::array<platform::Panel*, 8>, 16> rowMarkers{};
    int createdPositions = 0; // positions of the rows whose frozen panels exist
    int createdRows = 0;      // number of rows whose frozen panels exist
    QString timePlaceholder;  // shown instead of the score when time is not measured

    // --- the clocks ---------------------------------------------------------------------
    double lastTickElapsed = 0; // game time at the previous tick, days (Klasika)
    double tickGap = 0;         // seconds between the previous tick and this one (Klasika)
    QDateTime appStart;         // when the application started
    double appElapsed = 0;      // running time of the application, days

    // --- editing the current row -------------------------------------------------------
    bool dragging = false;
    int dragOriginLeft = 0, dragOriginTop = 0; // place of the dragged panel at the press
    int grabX = 0, grabY = 0;                  // mouse position inside it at the press
    int sourceCell = 0;                        // edit cell a board cube was picked up from
    platform::Panel* activeCube = nullptr;     // panel of the last press; pnlK_1 at start
    bool ignoreMouse = false;                  // the next button release is swallowed
    int blockedCount = 0;                      // palette cubes now blocked

    // The other windows, created after the main window and shown modally.
    class Tfrm_Setup* frm_Setup = nullptr;
    class Tfrm_About* frm_About = nullptr;
    class Tfrm_Rekord* frm_Rekord = nullptr;
    class Tfrm_Heslo* frm_Heslo = nullptr;
    class Tfrm_Synchro* frm_Synchro = nullptr;
    FileDialogDesign dlgOpen;
    FileDialogDesign dlgSave;
    FileDialogDesign dlgSaveP;

    // --- routines of the window -------------------------------------------------
    void applyDefaultSettings();
    void releaseBoard();
    // The position a message box of the game takes: 150 and 130 pixels
    // right and below the window's top-left corner, in screen coordinates.
    QPoint messagePosition() const;
    QSize screenSize() const;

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
    void buildDesign();
    void buildMenus();
    void connectHandlers();
    void runStartUp();
    void checkScreen();

    QHash<QString, QAction*> items_;
    QList<QAction*> menuItems_;
    QList<QAction*> popupItems_;
    bool activated_ = false;
};

// Returns board, palette and commands to the state of no game: whatever
// was running ends without evaluation and no new game starts.
void resetBoard(Tfrm_Dorvanta& w);

// Closes the information panel when it is open.
void closeInformationPanel(Tfrm_Dorvanta& w);

// Closes the information panel and the best-scores panel when they are open;
// in a Tréning game "Obnoviť všetko" becomes available.
void closeSidePanels(Tfrm_Dorvanta& w);

// Shows numbered message n (0..19) of the message table beside the main window.
void showMessage(Tfrm_Dorvanta& w, int n);
// Asks numbered question n (0..5); true only when the user answered Yes.
bool askQuestion(Tfrm_Dorvanta& w, int n);
// Shows one of the fixed three-language texts in the chosen language.
void showFixedText(Tfrm_Dorvanta& w, FixedText text, const QString& suffix = {});
