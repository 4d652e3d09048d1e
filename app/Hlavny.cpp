// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Hlavny.h"

#include "app/MainDesign.h"
#include "board/StatusDisplay.h"
#include "dialogs/About.h"
#include "dialogs/Heslo.h"
#include "dialogs/Rekord.h"
#include "dialogs/Setup.h"
#include "dialogs/Synchro.h"
#include "platform/HintStyle.h"
#include "platform/Panel.h"
#include "platform/StatusBar.h"
#include "settings/LanguageFile.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

constexpr std::array<std::pair<Command, GameType>, 3> typeCommands = {{
    {Command::TypeKlasika, GameType::Klasika},
    {Command::TypeTrening, GameType::Trening},
    {Command::TypeChaos, GameType::Chaos},
}};

} // namespace

Tfrm_Dorvanta::Tfrm_Dorvanta(platform::Services s, QWidget* parent)
    : QMainWindow(parent), services_(s.completed()),
      model_(std::make_unique<GameModel>(*services_.clock, *services_.random)),
      prompts_(*model_, *services_.answerer, *this) {
    Q_INIT_RESOURCE(pictures);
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
    editor_ = std::make_unique<RowEditor>(*model_, board_, ui_,
                                          [this](const EditResult& r) { afterEdit(r); });
    bestScores_ = std::make_unique<BestScoresList>(
        *model_, ui_, board_, prompts_, [this](Command c) { run(c); }, [this] { applyCommands(); });
    archive_ = std::make_unique<ArchiveReplay>(*model_, prompts_);
    // Hints follow their setting wherever it changes; a window that is gone
    // no longer decides.
    platform::HintStyle::setHintsSetting([window = QPointer<Tfrm_Dorvanta>(this)] {
        return !window || window->model().settings().hintsShown;
    });
    bindCommands();
    connectEvents();
    runStartUp();
}

Tfrm_Dorvanta::~Tfrm_Dorvanta() = default;

void Tfrm_Dorvanta::createDialogs() {
    // Each dialog shows the language in force from the start.
    const auto withTexts = [this](auto* dialog) {
        dialog->showTexts(model_->texts());
        return dialog;
    };
    dialogs_.setup = withTexts(new Tfrm_Setup(this));
    connect(dialogs_.setup, &Tfrm_Setup::structureDocumentRequested, this,
            [this] { openDocument(HelpDocument::StructureDocument); });
    dialogs_.about = withTexts(new Tfrm_About(this));
    dialogs_.rekord = withTexts(new Tfrm_Rekord(this));
    dialogs_.heslo = withTexts(new Tfrm_Heslo(this));
    dialogs_.synchro = withTexts(new Tfrm_Synchro(this));
    connect(dialogs_.rekord, &Tfrm_Rekord::synchroNewRecordsChanged, this,
            [this](bool on) { model_->setSetting(settings::Flag::SynchroNewRecords, on); });
    savedGames_->setPasswordDialog(dialogs_.heslo);
    connect(dialogs_.about, &Tfrm_About::webPageRequested, this,
            [this](WebPage page) { openWebPage(page); });
    dialogs_.synchro->setExchange([this] { synchroniseRecords(0); });
}

QAction* Tfrm_Dorvanta::action(Command c) const {
    for (QAction* a : commands_.actions[index(c)])
        if (commands_.menuItems.contains(a)) return a;
    return nullptr;
}

QSize Tfrm_Dorvanta::screenSize() const {
    if (services_.screenSize) return *services_.screenSize;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) return screen->size();
    return {};
}

// --- the one command path ----------------------------------------------------------

void Tfrm_Dorvanta::bind(Command c, unsigned before, std::function<void()> run) {
    handlers_[index(c)] = {before, std::move(run)};
}

void Tfrm_Dorvanta::bind(Command c, unsigned before, void (Tfrm_Dorvanta::*handler)()) {
    bind(c, before, [this, handler] { (this->*handler)(); });
}

void Tfrm_Dorvanta::bindCommands() {
    const unsigned edits = ClosePanels | AbortDrag;
    bind(Command::NewComputerGame, edits, &Tfrm_Dorvanta::btnNovaPClick);
    bind(Command::NewPlayerGame, edits, &Tfrm_Dorvanta::btnNovaHClick);
    bind(Command::ConfirmCode, AbortDrag, &Tfrm_Dorvanta::btnPotvrdClick);
    bind(Command::RandomArchiveGame, Nothing, &Tfrm_Dorvanta::mm2_NovaNClick);
    bind(Command::OpenGame, Nothing, [this] {
        if (savedGames_->open()) showResetBoard();
    });
    bind(Command::SaveGame, Nothing, [this] { savedGames_->save(); });
    bind(Command::Quit, Nothing, &Tfrm_Dorvanta::mm1_KoniecClick);
    bind(Command::Minimise, Nothing, &Tfrm_Dorvanta::mm1_MinimalClick);
    bind(Command::QuickStart, edits, &Tfrm_Dorvanta::mm1_RStartClick);
    bind(Command::ConfirmRow, ClosePanels, &Tfrm_Dorvanta::btnOkClick);
    bind(Command::GiveUp, edits, &Tfrm_Dorvanta::btnVzdatClick);
    bind(Command::CancelRow, edits, &Tfrm_Dorvanta::btnZrusitClick);
    bind(Command::Unblock, ClosePanels, &Tfrm_Dorvanta::btnBlokyClick);
    bind(Command::EnterHits, edits, &Tfrm_Dorvanta::btnZasahyClick);
    bind(Command::Concrete, edits, &Tfrm_Dorvanta::btnBetonClick);
    bind(Command::RestoreAll, edits, &Tfrm_Dorvanta::mm1_ObnovClick);
    bind(Command::ClearRowMarks, Nothing, &Tfrm_Dorvanta::btnZnacRiadClick);
    for (const auto& [command, type] : typeCommands)
        bind(command, Nothing, [this, t = type] { switchGameType(t); });
    for (const auto& [command, positions] :
         std::array<std::pair<Command, int>, 4>{{{Command::Positions5, 5},
                                                 {Command::Positions6, 6},
                                                 {Command::Positions7, 7},
                                                 {Command::Positions8, 8}}})
        bind(command, Nothing, [this, p = positions] { changeSize(Size::Positions, p); });
    for (const auto& [command, cubes] : std::array<std::pair<Command, int>, 3>{
             {{Command::Cubes11, 11}, {Command::Cubes19, 19}, {Command::Cubes25, 25}}})
        bind(command, Nothing, [this, c = cubes] { changeSize(Size::Cubes, c); });
    for (size_t e = 0; e < backgroundCommands.size(); ++e)
        bind(backgroundCommands[e], Nothing,
             [this, e] { model_->chooseEnvironment(static_cast<settings::Environment>(e)); });
    // The settings the menus switch on and off, each through its selector.
    for (const auto& [command, selector] : std::array<std::pair<Command, int>, 3>{
             {{Command::AutoSaveSettings, 4}, {Command::TotalTime, 6}, {Command::ExitWarning, 7}}})
        bind(command, Nothing, [this, c = command, selector] {
            model_->applySetting(selector, model_->settings().isOn(*toggledSetting(c)) ? 0 : 1);
        });
    bind(Command::SynchroniseAtStart, Nothing,
         [this] { model_->toggleSetting(settings::Flag::SynchroAtStart); });
    bind(Command::SaveSettings, Nothing, &Tfrm_Dorvanta::mm1_UlozNastavenieClick);
    for (int n = 1; n <= settings::favouriteCount; ++n) {
        bind(favouriteCommand(n), ClosePanels | AbortDrag, [this, n] { mm2HraxClick(n); });
        bind(setFavouriteCommand(n), Nothing, [this, n] { mm2SetDelHraxClick(n); });
        bind(deleteFavouriteCommand(n), Nothing, [this, n] { mm2SetDelHraxClick(n); });
    }
    bind(Command::ClearFavourites, Nothing, &Tfrm_Dorvanta::mm2_ZrusOblubHryClick);
    bind(Command::Settings, AbortDrag, &Tfrm_Dorvanta::btnNastavitClick);
    bind(Command::ChooseCubes, AbortDrag, &Tfrm_Dorvanta::mm2_KockyAllClick);
    bind(Command::ChoosePositions, AbortDrag, &Tfrm_Dorvanta::mm2_PozicAllClick);
    bind(Command::BestScores, Nothing, [this] {
        // The list and the information text never stand over the board together.
        if (infoPanelShown_) mm1_InformClick();
        bestScores_->toggle();
    });
    bind(Command::ActivateGame, Nothing, &Tfrm_Dorvanta::liveHSkoreDblClick);
    bind(Command::ShowArchive, Nothing, &Tfrm_Dorvanta::btnArchivClick);
    bind(Command::DeleteRecord, Nothing, [this] { pm1_VymazatClick(false); });
    bind(Command::DeleteAllRecords, Nothing, [this] { pm1_VymazatClick(true); });
    bind(Command::English, Nothing,
         [this] { chooseLanguageFromMenu(settings::Language::English); });
    bind(Command::Slovak, Nothing, [this] { chooseLanguageFromMenu(settings::Language::Slovak); });
    bind(Command::Czech, Nothing, [this] { chooseLanguageFromMenu(settings::Language::Czech); });
    bind(Command::Synchronise, Nothing, &Tfrm_Dorvanta::mm1_SynchroClick);
    bindHelpCommands();
}

void Tfrm_Dorvanta::run(Command c) {
    const Handler& h = handlers_[index(c)];
    if (!h.run || !stateOf(commandStates(*model_, windowFacts()), c).enabled) return;
    if (h.before & ClosePanels) closeSidePanels();
    if (h.before & AbortDrag) editor_->abortDrag();
    h.run();
    refreshView();
}

WindowFacts Tfrm_Dorvanta::windowFacts() const {
    return {bestScores_->shown(), bestScores_->selected(), infoPanelShown_};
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
    connect(ui_.timeCas, &QTimer::timeout, this, [this] { timeCasTimer(); });
    connect(ui_.timeKCas, &QTimer::timeout, this, [this] { timeKCasTimer(); });
    connect(ui_.timeSynchro, &QTimer::timeout, this, [this] { timeSynchroTimer(); });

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
                    pnlPracMouseDown(sender, button);
                });
    for (int n = 1; n <= settings::favouriteCount; ++n)
        connect(ui_.pnlFavourite[static_cast<size_t>(n)], &platform::Panel::mouseDown, this,
                [this, n](platform::Panel*, Qt::MouseButton button,
                          Qt::KeyboardModifiers modifiers) { pnlxMouseDown(n, button, modifiers); });
    ui_.imgLogo->installEventFilter(this);
    for (QLabel* picture : ui_.backgrounds) picture->installEventFilter(this);
}

// --- start-up -------------------------------------------------------------------------

void Tfrm_Dorvanta::runStartUp() {
    // 1.-6. The program folder, the user's data folder and the folder shared
    // by all users.
    folders_ = prepareProgramFolders(*services_.folders, prompts_);

    // 7.-8. Caption (the hint pause is set at construction).
    baseCaption_ = QString::fromUtf8(design::caption) + " " + design::version;
    setWindowTitle(baseCaption_);
    savedGames_ = std::make_unique<SavedGameFiles>(*model_, prompts_, *this, *services_.random,
                                                   folders_.data, baseCaption_);

    // 10. Settings: the configuration file, or the defaults with the window
    // centred on the screen.
    loadSettings();
    exitConfirmed_ = false;

    // 11. The record table, and the archive scan that marks archived games.
    model_->openRecords(
        {folders_.program, folders_.data, folders_.sharedInUse ? folders_.shared : QString()});

    // 12. The records of the other users, when they are to be exchanged at
    // every start: at once when the lock is free, else from the event loop
    // once the window is shown.
    if (model_->settings().synchroAtStart && model_->sharingRecords()) synchroniseRecords(0);

    // 13.-16. The board, a fresh game state, the cube numbers and the palette.
    appStart_ = services_.clock->now();
    board_.build();
    for (int row = 1; row <= maxRows; ++row)
        connect(board_.rowLabels[static_cast<size_t>(row)], &platform::Panel::clicked, this,
                [this, row] { lblC_Click(row); });
    model_->resetGameState();
    model_->numberCubes();
    ui_.timeKCas->start();

    // 17. The background picture, and everything the window shows of the model.
    refreshView();

    // 18. The screen check.
    checkScreen();
}

void Tfrm_Dorvanta::checkScreen() {
    const QSize screen = screenSize();
    if (screen.width() >= 800 && screen.height() >= 600) return;
    prompts_.showFixedText(FixedText::ScreenTooSmall);
    mm1_KoniecClick();
}

// --- activation and quitting ----------------------------------------------------------

void Tfrm_Dorvanta::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activated_) {
        activated_ = true;
        FormActivate();
    }
}

void Tfrm_Dorvanta::FormActivate() {
    activated_ = true;
    // Every window exists now: the texts of the chosen language go to all
    // of them. A value that names no language keeps the built-in texts.
    const settings::Language chosen = model_->settings().chosenLanguage;
    if (!languageFileName(chosen).isEmpty() && loadLanguage(chosen)) {
        const Command item = chosen == settings::Language::English ? Command::English
                             : chosen == settings::Language::Czech ? Command::Czech
                                                                   : Command::Slovak;
        if (QAction* a = action(item); a && !a->isChecked()) applyLanguageSetting(chosen);
    }
    // Without the shared folder nothing is synchronised.
    if (!folders_.sharedInUse) {
        model_->setSetting(settings::Flag::SynchroAtStart, false);
        model_->setSetting(settings::Flag::SynchroNewRecords, false);
        if (dialogs_.rekord) {
            dialogs_.rekord->cbxSynchro->setChecked(false);
            dialogs_.rekord->cbxSynchro->setEnabled(false);
        }
        if (dialogs_.setup) dialogs_.setup->setSynchroAvailable(false);
    }
    copySettingsToDialog();
    refreshView();
    // A damaged configuration file is reported once, after its defaults.
    if (model_->configDamaged() && !damageReported_) {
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
            pnlPracMouseDown(watched, button);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Tfrm_Dorvanta::mm1_KoniecClick() {
    if (model_->settings().exitWarning && !exitConfirmed_ && !prompts_.askQuestion(Question::Quit))
        return;
    if (closing_) return;
    hide();
    closing_ = true;
    if (model_->settings().autoSave) saveSettings();
    // No tick may reach the board once its panels are freed.
    ui_.timeCas->stop();
    ui_.timeKCas->stop();
    board_.release();
    emit terminateRequested();
}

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
    return model_->editing() && !bestScores_->shown() && !infoPanelShown_;
}

void Tfrm_Dorvanta::refreshView() {
    if (closing_) return;
    board_.draw(*model_, paletteEnabled());
    refreshStatusBar();
    showBackground();
    updateSizeMenus();
    ui_.pnlKCas->setVisible(model_->settings().totalTimeShown);
    showFavourites();
    applyCommands();
    syncGameClock();
}

void Tfrm_Dorvanta::applyCommands() {
    const CommandStates states = commandStates(*model_, windowFacts());
    for (size_t i = 0; i < commandCount; ++i) {
        // A command without a handler is never offered.
        const CommandState& s = states[i];
        const bool enabled = s.enabled && handlers_[i].run;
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

    // The tabs of the other game types follow the type commands; the current
    // type's tab is never disabled, so it keeps its pressed look.
    const bool typeChoice = stateOf(states, Command::TypeKlasika).enabled;
    for (const auto& [command, t] : typeCommands) {
        if (t == model_->config().gameType) continue;
        platform::Panel* tab = ui_.pnlHra[static_cast<size_t>(t)];
        tab->setEnabled(typeChoice);
        tab->setFontColor(typeChoice ? QColor(Qt::black) : QColor(128, 128, 128));
    }
}

void Tfrm_Dorvanta::syncGameClock() {
    const bool ticking = model_->state().clockRunning() && model_->settings().timeMeasured;
    if (ticking && !ui_.timeCas->isActive())
        ui_.timeCas->start();
    else if (!ticking)
        ui_.timeCas->stop();
}

void Tfrm_Dorvanta::refreshStatusBar() {
    const GameModel& m = *model_;
    const StatusWords words{captionOf(gameTypeTab(static_cast<int>(m.config().gameType))),
                            m.texts().timePlaceholder(), m.texts().archiveStatus()};
    for (StatusPanel p : gameStatusPanels)
        ui_.stbrStavRiad->setPanelText(static_cast<int>(p), statusText(m, p, words));
    const bool outOfReach = m.state().recordOutOfReach;
    ui_.lblRekord->setVisible(outOfReach);
    ui_.lblNeprekon->setVisible(outOfReach);
    showGameType();
}

void Tfrm_Dorvanta::showGameType() {
    const GameType type = model_->config().gameType;
    for (const auto& [command, t] : typeCommands) pressGameTypePanel(t, t == type);
    // F4 sits on the next type of the cycle Klasika, Tréning, Chaos.
    const int next = static_cast<int>(type) % 3 + 1;
    for (const auto& [command, t] : typeCommands)
        if (QAction* a = action(command))
            a->setShortcut(static_cast<int>(t) == next ? QKeySequence(Qt::Key_F4) : QKeySequence());
}

void Tfrm_Dorvanta::pressGameTypePanel(GameType type, bool down) {
    platform::Panel* panel = ui_.pnlHra[static_cast<size_t>(type)];
    const bool isDown = panel->bevelOuter() == platform::Panel::Bevel::Lowered;
    if (down == isDown) return;
    if (down) {
        panel->setBevelOuter(platform::Panel::Bevel::Lowered);
        panel->setColor(QColor(0xBE, 0xC8, 0xD4));
        panel->setGeometry(panel->x(), panel->y() + 1, panel->width(), panel->height() - 1);
    } else {
        panel->setBevelOuter(platform::Panel::Bevel::Raised);
        panel->setColor(platform::Panel::buttonFace());
        panel->setGeometry(panel->x(), panel->y() - 1, panel->width(), panel->height() + 1);
    }
}

void Tfrm_Dorvanta::showBackground() {
    const int environment = static_cast<int>(model_->settings().environment);
    if (environment < -1 || environment > 3) return;
    for (size_t i = 0; i < ui_.backgrounds.size(); ++i)
        ui_.backgrounds[i]->setVisible(static_cast<int>(i) == environment);
}

void Tfrm_Dorvanta::updateSizeMenus() {
    // "Voľba pozícií..." and "Voľba kociek..." carry the current number behind
    // their caption; the caption itself may come from a language file.
    const auto base = [this](SizeMenu menu) {
        return model_->texts().sizeMenuBase(menu).value_or(design::sizeMenuBase(menu));
    };
    if (QAction* a = action(Command::ChoosePositions))
        a->setText(menuCaptionWithCount(base(SizeMenu::Positions), model_->config().positionCount));
    if (QAction* a = action(Command::ChooseCubes))
        a->setText(menuCaptionWithCount(base(SizeMenu::Cubes), model_->config().cubeCount));
}

// --- the board reset ------------------------------------------------------------------

void Tfrm_Dorvanta::resetBoard() {
    model_->resetBoard();
    showResetBoard();
    refreshView();
}

void Tfrm_Dorvanta::applyConfiguration(const GameConfig& config) {
    model_->applyConfiguration(config);
    showResetBoard();
    refreshView();
}

void Tfrm_Dorvanta::showResetBoard() {
    editor_->abortDrag();
    closeSidePanels();
    if (!model_->state().loadedGame) setWindowTitle(baseCaption_);
}

void Tfrm_Dorvanta::closeSidePanels() {
    if (infoPanelShown_) mm1_InformClick();
    if (!bestScores_->shown()) return;
    bestScores_->toggle();
    board_.drawPalette(*model_, paletteEnabled());
    applyCommands();
}
