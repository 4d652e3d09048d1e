// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SettingsCommands.h"

#include "app/CommandPath.h"
#include "app/MainDesign.h"
#include "app/Prompts.h"
#include "dialogs/Setup.h"
#include "platform/WindowSystem.h"
#include "rules/GameModel.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTextEdit>

namespace {

// The whole window, frame included: what is centred and what must show.
constexpr QSize windowSize{design::windowWidth, design::windowHeight};

// The strip along the window's top that a player needs to reach to move
// it, and how much of it a screen must show.
constexpr int titleStripHeight = 30;
constexpr QSize reachableStrip{100, 20};

} // namespace

SettingsCommands::SettingsCommands(const WindowParts& parts) : parts_(parts) {}

void SettingsCommands::bindCommands(CommandPath& path) {
    using B = CommandPath::Before;
    GameModel& model = parts_.model;
    for (size_t e = 0; e < backgroundCommands.size(); ++e)
        path.bind(backgroundCommands[e], B::Nothing, [&model, e] {
            model.preferences().chooseEnvironment(static_cast<settings::Environment>(e));
        });
    // The settings the menus switch on and off.
    for (Command c : {Command::AutoSaveSettings, Command::TotalTime, Command::ExitWarning,
                      Command::SynchroniseAtStart})
        path.bind(c, B::Nothing, [&model, flag = *toggledSetting(c)] { model.switchSetting(flag); });
    path.bind(Command::SaveSettings, B::Nothing, [this] { mm1_UlozNastavenieClick(); });
    for (int n = 1; n <= settings::favouriteCount; ++n) {
        path.bind(favouriteCommand(n), B::ClosePanels | B::AbortDrag, [this, n] { mm2HraxClick(n); });
        path.bind(setFavouriteCommand(n), B::Nothing, [this, n] { mm2SetDelHraxClick(n); });
        path.bind(deleteFavouriteCommand(n), B::Nothing, [this, n] { mm2SetDelHraxClick(n); });
    }
    path.bind(Command::ClearFavourites, B::Nothing, [this] { mm2_ZrusOblubHryClick(); });
    path.bind(Command::Settings, B::AbortDrag, [this] { btnNastavitClick(); });
    path.bind(Command::ChooseCubes, B::AbortDrag, [this] { mm2_KockyAllClick(); });
    path.bind(Command::ChoosePositions, B::AbortDrag, [this] { mm2_PozicAllClick(); });
}

// --- the configuration file ---------------------------------------------------------------

void SettingsCommands::loadSettings() {
    GameModel& model = parts_.model;
    const QSize screen = primaryScreenSize(parts_.services);
    const QPoint centred(std::max(0, (screen.width() - windowSize.width()) / 2),
                         std::max(0, (screen.height() - windowSize.height()) / 2));
    if (model.loadSettings(parts_.folders.data) != ConfigLoad::Loaded)
        model.applyDefaultSettings(centred.x(), centred.y());
    const QPoint stored(model.settings().windowLeft, model.settings().windowTop);
    // A place stored on a screen that is gone would leave the window out of
    // reach.
    parts_.window.move(onSomeScreen(stored) ? stored : centred);
}

bool SettingsCommands::onSomeScreen(QPoint topLeft) const {
    QList<QRect> screens;
    if (parts_.services.screenSize)
        screens.append(QRect(QPoint(0, 0), *parts_.services.screenSize));
    else
        for (const QScreen* s : QGuiApplication::screens()) screens.append(s->geometry());
    const QRect titleStrip(topLeft, QSize(windowSize.width(), titleStripHeight));
    for (const QRect& screen : screens) {
        const QRect seen = screen.intersected(titleStrip);
        if (seen.width() >= reachableStrip.width() && seen.height() >= reachableStrip.height())
            return true;
    }
    return false;
}

bool SettingsCommands::saveSettings() {
    GameModel& model = parts_.model;
    // Where the windowing system does not tell where the window stands
    // (Wayland), the place read at start is kept for the next run.
    const QPoint place = platform::placesWindows()
                             ? parts_.window.pos()
                             : QPoint(model.settings().windowLeft, model.settings().windowTop);
    if (!model.saveSettings(place.x(), place.y())) {
        parts_.prompts.showMessage(Message::SettingsNotSaved);
        return false;
    }
    if (!parts_.steps.isClosing()) parts_.prompts.showMessage(Message::SettingsSaved);
    return true;
}

void SettingsCommands::mm1_UlozNastavenieClick() {
    saveSettings();
}

// --- the settings dialog -----------------------------------------------------------------

void SettingsCommands::copySettingsToDialog() {
    // The settings follow the game on the board even while the dialog is
    // not made yet; a dialog made later is filled before it is shown.
    const SetupChoices choices = parts_.model.prepareSetup();
    if (Tfrm_Setup* setup = parts_.dialogs.setup.made())
        setup->copySettingsToDialog(choices, parts_.model.records());
}

void SettingsCommands::btnNastavitClick() {
    Tfrm_Setup* setup = parts_.dialogs.setup.get();
    if (!setup) return;
    copySettingsToDialog();
    if (setup->exec() != QDialog::Accepted) {
        // Nothing is applied; a list or panel over the board keeps the focus.
        const WindowFacts facts = parts_.steps.windowFacts();
        if (facts.bestScoresShown) parts_.ui.liveHSkore->setFocus();
        if (facts.informationShown) parts_.ui.reInform->setFocus();
        return;
    }
    // What the dialog was closed with: the window's first activation, which
    // may come with the close, fills the dialog afresh.
    const SetupChoices choices = setup->closedChoices();
    const bool changed = setup->configChanged();
    if (changed && !parts_.prompts.mayEndRunningGame()) return;
    applyDialogSettings(choices, changed);
}

void SettingsCommands::applyDialogSettings(const SetupChoices& choices, bool configChanged) {
    const SetupOutcome out = parts_.model.applySetup(choices, configChanged);
    // The language chosen in the dialog is loaded when it is not the one
    // shown; a failed load is reported and leaves the language shown.
    parts_.steps.confirmLanguage(choices.language);
    if (out.goldTookGreyCubes) parts_.prompts.showMessage(Message::GoldNeedsGreyCubes);
    if (out.boardReset) {
        parts_.steps.showResetBoard();
        parts_.steps.refreshView();
        parts_.ui.btnNovaP->setFocus();
    }
}

void SettingsCommands::mm2_KockyAllClick() {
    Tfrm_Setup* setup = parts_.dialogs.setup.get();
    if (!setup) return;
    setup->setSetupMode(Tfrm_Setup::FocusCubes);
    btnNastavitClick();
    setup->setSetupMode(Tfrm_Setup::Normal);
}

void SettingsCommands::mm2_PozicAllClick() {
    Tfrm_Setup* setup = parts_.dialogs.setup.get();
    if (!setup) return;
    setup->setSetupMode(Tfrm_Setup::FocusPositions);
    btnNastavitClick();
    setup->setSetupMode(Tfrm_Setup::Normal);
}

// --- favourite games --------------------------------------------------------------------

void SettingsCommands::pnlxMouseDown(int n, Qt::MouseButton button,
                                     Qt::KeyboardModifiers modifiers) {
    modifiers &= ~Qt::KeypadModifier;
    const bool ctrlOnly = modifiers == Qt::ControlModifier;
    const bool altOnly = modifiers == Qt::AltModifier;
    const bool stored = parts_.model.settings().favourite(n).set;
    if (button == Qt::LeftButton && !ctrlOnly && !altOnly) {
        if (stored) parts_.steps.run(favouriteCommand(n));
        return;
    }
    if (button == Qt::RightButton || button == Qt::LeftButton)
        parts_.steps.run(stored ? deleteFavouriteCommand(n) : setFavouriteCommand(n));
}

void SettingsCommands::mm2HraxClick(int n) {
    if (!parts_.prompts.mayEndRunningGame()) return;
    parts_.model.activateFavourite(n);
    parts_.steps.showResetBoard();
    parts_.ui.btnNovaP->setFocus();
}

void SettingsCommands::mm2SetDelHraxClick(int n) {
    parts_.model.toggleFavourite(n);
}

void SettingsCommands::mm2_ZrusOblubHryClick() {
    parts_.model.preferences().clearFavourites();
}
