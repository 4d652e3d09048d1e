// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Hlavny.h"

#include "app/CoachCommands.h"
#include "app/GameCommands.h"
#include "app/HelpCommands.h"
#include "app/MainDesign.h"
#include "app/MainView.h"
#include "app/RecordCommands.h"
#include "app/SettingsCommands.h"
#include "app/StatisticsCommands.h"
#include "dialogs/About.h"
#include "dialogs/Heslo.h"
#include "dialogs/Rekord.h"
#include "dialogs/Setup.h"
#include "dialogs/Synchro.h"
#include "platform/Accessibility.h"
#include "platform/HintStyle.h"
#include "platform/Panel.h"
#include "platform/StatusBar.h"
#include "settings/LanguageFile.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

// Pairs each type command with its game type. The command binding, the tab clicks, the enabling of
// the tabs and the F4 shortcut all loop over this table, so a type absent from it would be missing
// in all four places.
constexpr std::array<std::pair<Command, GameType>, 3> typeCommands = {{
    {Command::TypeKlasika, GameType::Klasika},
    {Command::TypeTrening, GameType::Trening},
    {Command::TypeChaos, GameType::Chaos},
}};

constexpr std::array<std::pair<Command, settings::Language>, 3> languageCommands = {{
    {Command::English, settings::Language::English},
    {Command::Slovak, settings::Language::Slovak},
    {Command::Czech, settings::Language::Czech},
}};

// The smallest screen the window's design fits on.
constexpr QSize minimumScreen{800, 600};

} // namespace

Tfrm_Dorvanta::Tfrm_Dorvanta(platform::Services s, QWidget* parent)
    : QMainWindow(parent), services_(s.completed()),
      model_(std::make_unique<GameModel>(*services_.clock, *services_.random)),
      prompts_(*model_, *services_.answerer, *this) {
    Q_INIT_RESOURCE(pictures);
    // What a screen reader reads of the panels and places of the design.
    platform::installAccessibility();
    // The hint pause is a style setting; installed before any widget exists
    // so that no widget has to be styled twice.
    platform::HintStyle::install(design::hintPause);
    setObjectName("frm_Dorvanta");
    QApplication::setFont(designFont());
    setFont(designFont());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(design::caption);
    buildMainWindow(*this, ui_, commands_, languageView_);
    // The window keeps the size of its design: nothing may stretch it into
    // an empty band.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    view_ = std::make_unique<MainView>(*model_, ui_, commands_);
    editor_ = std::make_unique<RowEditor>(*model_, board_, ui_,
                                          [this](const EditResult& r) { game_->afterEdit(r); });
    keys_ = std::make_unique<KeyEditor>(
        *model_, board_, ui_, *this,
        [this] {
            board_.cubeNumbersShown = keys_->numbersShown();
            board_.drawPalette(*model_, paletteEnabled());
        },
        [this](const QKeyEvent& key) { return boardKey(key); });
    // The best-scores list and the information text are made when they are
    // first shown; the list's columns take the texts in force then.
    bestScores_ = std::make_unique<BestScoresList>(
        *model_, ui_, board_, prompts_, [this](Command c) { run(c); }, [this] { applyCommands(); },
        [this] {
            QTableWidget* list = buildBestScoresList(ui_);
            languageView_.showListColumns(model_->texts());
            return list;
        });
    const WindowParts parts{*this,    *this,    services_,   *model_,  ui_,
                            board_,   *editor_, *keys_,      prompts_, *bestScores_,
                            dialogs_, folders_, baseCaption_};
    records_ = std::make_unique<RecordCommands>(parts);
    game_ = std::make_unique<GameCommands>(parts, *records_);
    settings_ = std::make_unique<SettingsCommands>(parts);
    help_ = std::make_unique<HelpCommands>(parts, [this] { return buildInformationText(ui_); });
    coach_ = std::make_unique<CoachCommands>(parts, action(Command::Coach));
    statistics_ = std::make_unique<StatisticsCommands>(parts);
    // Hints follow their setting wherever it changes; a window that is gone
    // no longer decides.
    platform::HintStyle::setHintsSetting([window = QPointer<Tfrm_Dorvanta>(this)] {
        return !window || window->model().settings().hintsShown;
    });
    bindCommands();
    connectEvents();
    runStartUp();
    prepareDialogs();
    readerWatch_ = std::make_unique<platform::ScreenReaderWatch>([this] {
        QMetaObject::invokeMethod(this, [this] { refreshView(); }, Qt::QueuedConnection);
    });
}

Tfrm_Dorvanta::~Tfrm_Dorvanta() = default;

void Tfrm_Dorvanta::prepareDialogs() {
    // Each dialog is made when it is first shown, with the texts of the
    // language in force; what the first activation tells the dialogs made
    // by then (no shared folder, no exchange) it is told when it is made.
    const auto withTexts = [this](auto* dialog) {
        dialog->showTexts(model_->texts());
        return dialog;
    };
    dialogs_.setup.setMaker([this, withTexts] {
        auto* setup = withTexts(new Tfrm_Setup(this));
        connect(setup, &Tfrm_Setup::structureDocumentRequested, this,
                [this] { help_->openDocument(HelpDocument::StructureDocument); });
        if (!folders_.sharedInUse) setup->setSynchroAvailable(false);
        return setup;
    });
    dialogs_.about.setMaker([this, withTexts] {
        auto* about = withTexts(new Tfrm_About(this));
        connect(about, &Tfrm_About::webPageRequested, this,
                [this](WebPage page) { help_->openWebPage(page); });
        return about;
    });
    dialogs_.rekord.setMaker([this, withTexts] {
        auto* rekord = withTexts(new Tfrm_Rekord(this));
        connect(rekord, &Tfrm_Rekord::synchroNewRecordsChanged, this, [this](bool on) {
            model_->preferences().setSetting(settings::Flag::SynchroNewRecords, on);
        });
        if (!folders_.sharedInUse) disableSynchro(*rekord);
        return rekord;
    });
    dialogs_.heslo.setMaker([this, withTexts] {
        auto* heslo = withTexts(new Tfrm_Heslo(this));
        savedGames_->setPasswordDialog(heslo);
        return heslo;
    });
    dialogs_.synchro.setMaker([this, withTexts] {
        auto* synchro = withTexts(new Tfrm_Synchro(this));
        synchro->setExchange([this] { records_->synchroniseRecords(0); });
        return synchro;
    });
}

void Tfrm_Dorvanta::disableSynchro(Tfrm_Rekord& rekord) {
    rekord.cbxSynchro->setChecked(false);
    rekord.cbxSynchro->setEnabled(false);
}

QAction* Tfrm_Dorvanta::action(Command c) const {
    return menuItemOf(commands_, c);
}

// --- the one command path ----------------------------------------------------------

void Tfrm_Dorvanta::bindCommands() {
    using B = CommandPath::Before;
    game_->bindCommands(path_);
    records_->bindCommands(path_);
    settings_->bindCommands(path_);
    help_->bindCommands(path_);
    coach_->bindCommands(path_);
    statistics_->bindCommands(path_);
    path_.bind(Command::OpenGame, B::Nothing, [this] {
        if (!savedGames_->open()) return;
        showResetBoard();
        refreshView();
        keys_->focusBoardForKeyboard();
    });
    path_.bind(Command::SaveGame, B::Nothing, [this] { savedGames_->save(); });
    path_.bind(Command::Quit, B::Nothing, [this] { mm1_KoniecClick(); });
    path_.bind(Command::BestScores, B::Nothing, [this] {
        // The list and the information text never stand over the board together.
        help_->closeInformation();
        bestScores_->toggle();
    });
    for (const auto& [command, language] : languageCommands)
        path_.bind(command, B::Nothing, [this, l = language] { chooseLanguageFromMenu(l); });
}

void Tfrm_Dorvanta::run(Command c) {
    if (!path_.runs(c) || !stateOf(commandStates(*model_, windowFacts()), c).enabled) return;
    const unsigned before = path_.before(c);
    if (before & CommandPath::ClosePanels) closeSidePanels();
    if (before & CommandPath::AbortDrag) editor_->abortDrag();
    path_.call(c);
    // A game the command reset the board under is in the history now.
    keepEndedGame();
    refreshView();
}

void Tfrm_Dorvanta::keepEndedGame() {
    statistics_->keepEndedGame();
}

WindowFacts Tfrm_Dorvanta::windowFacts() const {
    return {bestScores_->shown(), bestScores_->selected(), help_->informationShown(),
            coach_->shown(), coach_->codeFits()};
}

void Tfrm_Dorvanta::connectEvents() {
    // A command runs from each of its menu items and its button.
    for (size_t i = 0; i < commandCount; ++i) {
        const Command c = static_cast<Command>(i);
        for (QAction* a : commands_.actions[i])
            connect(a, &QAction::triggered, this, [this, c] { run(c); });
        if (QPushButton* b = commands_.buttons[i])
            connect(b, &QPushButton::clicked, this, [this, c] { run(c); });
    }
    // A click on the evaluation column quits; one on a type's tab chooses it.
    connect(ui_.pnlHodnotenie, &platform::Panel::clicked, this, [this] { run(Command::Quit); });
    for (const auto& [command, type] : typeCommands)
        connect(ui_.pnlHra[static_cast<size_t>(type)], &platform::Panel::mouseDown, this,
                [this, c = command] { run(c); });
    connect(ui_.timeCas, &QTimer::timeout, this, [this] { game_->timeCasTimer(); });
    connect(ui_.timeKCas, &QTimer::timeout, this, [this] { game_->timeKCasTimer(); });
    connect(ui_.timeSynchro, &QTimer::timeout, this, [this] { records_->timeSynchroTimer(); });

    // The palette cubes and the placed copies share one set of mouse events.
    std::vector<platform::Panel*> cubes(ui_.pnlK.begin() + 1, ui_.pnlK.end());
    cubes.insert(cubes.end(), ui_.pnlKP.begin() + 1, ui_.pnlKP.end());
    for (platform::Panel* p : cubes) {
        connect(p, &platform::Panel::mouseDown, this,
                [this](platform::Panel* sender, Qt::MouseButton button,
                       Qt::KeyboardModifiers modifiers,
                       QPoint pos) { editor_->mouseDown(sender, button, modifiers, pos); });
        connect(p, &platform::Panel::mouseMove, this,
                [this](platform::Panel* sender, Qt::MouseButtons, Qt::KeyboardModifiers,
                       QPoint pos) { editor_->mouseMove(sender, pos); });
        connect(p, &platform::Panel::mouseUp, this,
                [this](platform::Panel* sender) { editor_->mouseUp(sender); });
        connect(p, &platform::Panel::doubleClicked, this,
                [this](platform::Panel* sender) { editor_->doubleClick(sender); });
    }

    // The board: the right button shows or hides the best-scores list, the
    // left one on a picture steps to the next picture.
    for (platform::Panel* board : {ui_.pnlPrac, ui_.pnlHSkore})
        connect(board, &platform::Panel::mouseDown, this,
                [this](platform::Panel* sender, Qt::MouseButton button) {
                    game_->pnlPracMouseDown(sender, button);
                });
    for (int n = 1; n <= settings::favouriteCount; ++n)
        connect(ui_.pnlFavourite[static_cast<size_t>(n)], &platform::Panel::mouseDown, this,
                [this, n](platform::Panel*, Qt::MouseButton button,
                          Qt::KeyboardModifiers modifiers) {
                    settings_->pnlxMouseDown(n, button, modifiers);
                });
    ui_.imgLogo->installEventFilter(this);
    for (QLabel* picture : ui_.backgrounds) picture->installEventFilter(this);
}

// --- start-up -------------------------------------------------------------------------

void Tfrm_Dorvanta::runStartUp() {
    // The folders come first: the settings, the records and the saved games
    // live in them.
    folders_ = prepareProgramFolders(*services_.folders, prompts_);
    // The caption with the version (the hint pause is set at construction).
    baseCaption_ = QString::fromUtf8(design::caption) + " " + design::version;
    setWindowTitle(baseCaption_);
    savedGames_ = std::make_unique<SavedGameFiles>(*model_, prompts_, *this, *services_.random,
                                                   folders_.data, baseCaption_);

    // The settings and the configuration, before anything shows a game: the
    // configuration file, or the defaults with the window centred on the
    // screen.
    settings_->loadSettings();
    exitConfirmed_ = false;

    // The record table, and the archive scan that marks archived games; the
    // record of the configuration read is the one to beat.
    model_->openRecords(
        {folders_.program, folders_.data, folders_.sharedInUse ? folders_.shared : QString()});

    // The records of the other users, when they are to be exchanged at
    // every start: at once when the lock is free, else from the event loop
    // once the window is shown.
    if (model_->settings().synchroAtStart && model_->playerRecords().sharing())
        records_->synchroniseRecords(0);

    // The board's panels, and a fresh game state with its cube numbers: no
    // game runs until the player starts one.
    board_.build();
    for (int row = 1; row <= maxRows; ++row)
        connect(board_.rowLabels[static_cast<size_t>(row)], &platform::Panel::clicked, this,
                [this, row] { game_->lblC_Click(row); });
    model_->game().resetGameState();
    model_->game().numberCubes();
    game_->startRunningTime();

    // Everything the window shows of the model, the background included.
    refreshView();

    checkScreen();
}

void Tfrm_Dorvanta::checkScreen() {
    const QSize screen = primaryScreenSize(services_);
    if (screen.width() >= minimumScreen.width() && screen.height() >= minimumScreen.height())
        return;
    prompts_.showFixedText(FixedText::ScreenTooSmall);
    mm1_KoniecClick();
}

// --- activation and quitting ----------------------------------------------------------

void Tfrm_Dorvanta::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activated_) {
        // Set before the call, so that a message box opened in FormActivate, which can make the
        // window inactive and active again, does not start it a second time.
        activated_ = true;
        FormActivate();
    }
}

void Tfrm_Dorvanta::FormActivate() {
    activated_ = true;
    // Every window exists now: the texts of the chosen language go to all
    // of them. A value that names no language keeps the built-in texts.
    const settings::Language chosen = model_->settings().chosenLanguage;
    if (!languageFileName(chosen).isEmpty() && loadLanguage(chosen) &&
        model_->settings().markedLanguage != chosen)
        applyLanguageSetting(chosen);
    // Without the shared folder nothing is synchronised.
    if (!folders_.sharedInUse) {
        model_->preferences().setSetting(settings::Flag::SynchroAtStart, false);
        model_->preferences().setSetting(settings::Flag::SynchroNewRecords, false);
        if (Tfrm_Rekord* rekord = dialogs_.rekord.made()) disableSynchro(*rekord);
        if (Tfrm_Setup* setup = dialogs_.setup.made()) setup->setSynchroAvailable(false);
    }
    settings_->copySettingsToDialog();
    refreshView();
    // A damaged configuration file is reported once, after its defaults.
    if (model_->preferences().configDamaged() && !damageReported_) {
        damageReported_ = true;
        prompts_.showMessage(Message::ConfigurationDamaged);
    }
}

bool Tfrm_Dorvanta::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto button = static_cast<QMouseEvent*>(event)->button();
        if (watched == ui_.imgLogo) {
            run(Command::Minimise);
            return true;
        }
        if (std::find(ui_.backgrounds.begin(), ui_.backgrounds.end(), watched) !=
            ui_.backgrounds.end()) {
            game_->pnlPracMouseDown(watched, button);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Tfrm_Dorvanta::keyPressEvent(QKeyEvent* event) {
    // Enter presses the button that has the focus, as Space does; on the
    // board it confirms the row.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
        enter && button && button->window() == this) {
        button->click();
        return;
    }
    if (!boardKey(*event)) QMainWindow::keyPressEvent(event);
}

bool Tfrm_Dorvanta::boardKey(const QKeyEvent& event) {
    const std::optional<Command> c = keys_->commandOf(event);
    if (!c || !path_.runs(*c) || !stateOf(commandStates(*model_, windowFacts()), *c).enabled)
        return false;
    // The chosen cell takes the focus, unless the command gave it to
    // another widget ("Potvrdiť" once the code is full).
    const QWidget* before = QApplication::focusWidget();
    run(*c);
    if (QApplication::focusWidget() == before) keys_->focusBoard();
    return true;
}

void Tfrm_Dorvanta::mm1_KoniecClick() {
    if (model_->settings().exitWarning && !exitConfirmed_ && !prompts_.askQuestion(Question::Quit))
        return;
    if (closing_) return;
    if (coach_->shown()) coach_->mm1_PoradcaClick();
    // A game left running ends as the player leaves it.
    model_->game().leaveRunningGame();
    keepEndedGame();
    hide();
    closing_ = true;
    if (model_->settings().autoSave) settings_->saveSettings();
    // No tick may reach the board once its panels are freed.
    ui_.timeCas->stop();
    ui_.timeKCas->stop();
    board_.release();
    emit terminateRequested();
}

// Handles closing by the window system. Once a shutdown has begun, the close is accepted without a
// question. Otherwise a No ignores the event and keeps the window, and a yes is noted in
// exitConfirmed_ so that mm1_KoniecClick does not ask again.
void Tfrm_Dorvanta::closeEvent(QCloseEvent* event) {
    if (closing_) {
        event->accept();
        return;
    }
    if (model_->settings().exitWarning) {
        if (!prompts_.askQuestion(Question::Quit)) {
            event->ignore();
            return;
        }
        exitConfirmed_ = true;
    }
    mm1_KoniecClick();
    event->accept();
}

// --- what the window shows of the model ---------------------------------------------

bool Tfrm_Dorvanta::paletteEnabled() const {
    return model_->game().editing() && !bestScores_->shown() && !help_->informationShown();
}

void Tfrm_Dorvanta::refreshView() {
    if (closing_) return;
    // A game the coach shows is known as coached before anything is drawn.
    coach_->follow();
    board_.draw(*model_, paletteEnabled());
    keys_->draw();
    view_->draw();
    coach_->draw();
    applyCommands();
    syncGameClock();
}

void Tfrm_Dorvanta::drawCoach() {
    coach_->draw();
}

void Tfrm_Dorvanta::applyCommands() {
    const CommandStates states = commandStates(*model_, windowFacts());
    for (size_t i = 0; i < commandCount; ++i) {
        // A command without a handler is never offered.
        const Command c = static_cast<Command>(i);
        const CommandState& s = states[i];
        const bool enabled = s.enabled && path_.runs(c);
        for (QAction* a : commands_.actions[i]) {
            a->setEnabled(enabled);
            if (a->isCheckable()) a->setChecked(s.checked);
        }
        if (QPushButton* b = commands_.buttons[i]) {
            b->setEnabled(enabled);
            b->setVisible(s.shown);
        }
    }
    // Of each favourite's store and clear items only the one that applies shows.
    for (int n = 1; n <= settings::favouriteCount; ++n)
        for (Command c : {setFavouriteCommand(n), deleteFavouriteCommand(n)})
            if (QAction* a = action(c)) a->setVisible(stateOf(states, c).shown);
    view_->enableTypeTabs(stateOf(states, Command::TypeKlasika).enabled);
}

void Tfrm_Dorvanta::refreshStatusBar() {
    view_->drawStatusBar();
}

// The game clock ticks only while the state says it runs and time is measured. start is skipped
// for an active timer because QTimer::start begins the interval anew: with a refresh after each
// command, quick play would keep putting off the tick.
void Tfrm_Dorvanta::syncGameClock() {
    const bool ticking = model_->state().clockRunning() && model_->settings().timeMeasured;
    if (ticking && !ui_.timeCas->isActive())
        ui_.timeCas->start();
    else if (!ticking)
        ui_.timeCas->stop();
}

// --- the board reset ------------------------------------------------------------------

void Tfrm_Dorvanta::resetBoard() {
    model_->game().resetBoard();
    showResetBoard();
    refreshView();
}

void Tfrm_Dorvanta::applyConfiguration(const GameConfig& config) {
    model_->game().applyConfiguration(config);
    showResetBoard();
    refreshView();
}

// Clears what belongs to the old board: a drag, the open panels and, unless a loaded game is on
// it, the title. The full redraw is left to the caller; for OpenGame it comes from run.
void Tfrm_Dorvanta::showResetBoard() {
    editor_->abortDrag();
    closeSidePanels();
    if (!model_->state().loadedGame) setWindowTitle(baseCaption_);
}

void Tfrm_Dorvanta::closeSidePanels() {
    help_->closeInformation();
    if (!bestScores_->shown()) return;
    bestScores_->toggle();
    board_.drawPalette(*model_, paletteEnabled());
    applyCommands();
}
