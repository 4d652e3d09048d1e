// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Commands.h"

#include "rules/GameModel.h"

#include <algorithm>

std::optional<settings::Flag> toggledSetting(Command c) {
    for (const SettingToggle& t : settingToggles)
        if (t.command == c) return t.flag;
    return std::nullopt;
}

CommandStates commandStates(const GameModel& model, const WindowFacts& facts) {
    const GameConfig& config = model.config();
    const GameState& s = model.state();
    const settings::Settings& settings = model.settings();
    const bool running = s.gameRunning();
    const bool computerPlaying = s.computerFilling();
    const bool rowFull = s.placedCount() == s.rowLength;

    CommandStates states;
    auto set = [&](Command c, bool enabled, bool shown = true, bool checked = false) {
        states[static_cast<std::size_t>(c)] = {enabled, shown, checked};
    };
    // Every command is available and unchecked unless a rule below says otherwise.
    for (std::size_t i = 0; i < commandCount; ++i) set(static_cast<Command>(i), true);

    // The type is chosen between games only.
    set(Command::TypeKlasika, !running, true, config.gameType == GameType::Klasika);
    set(Command::TypeTrening, !running, true, config.gameType == GameType::Trening);
    set(Command::TypeChaos, !running, true, config.gameType == GameType::Chaos);

    // "Nová hra - počítač" also abandons the second player's code entry.
    set(Command::NewComputerGame, !running);
    set(Command::NewPlayerGame, !running && !s.enteringCode());
    set(Command::SaveGame, running && s.playerGame && config.gameType == GameType::Klasika);

    set(Command::QuickStart,
        running && s.currentRow == 1 && s.placedCount() == 0 && !computerPlaying);
    set(Command::Undo, false);
    set(Command::TestRow, false);
    set(Command::CancelRow, model.game().editing() && s.placedCount() > 0 && !computerPlaying);
    const bool hitEntryShown = config.revealHits && config.gameType != GameType::Chaos;
    set(Command::EnterHits,
        hitEntryShown && running && s.hitShown && s.placedCount() == 0 && !computerPlaying,
        hitEntryShown);
    // The menu item runs "Betón" whenever it is offered, also in Klasika,
    // where the button stays hidden.
    set(Command::Concrete, running && s.concreteOffered, s.concreteShown);
    set(Command::RestoreAll, running && s.restoreOffered);
    set(Command::ConfirmRow, running && rowFull && !computerPlaying);
    set(Command::GiveUp, running);
    set(Command::ConfirmCode, s.enteringCode() && rowFull, s.enteringCode());
    set(Command::Unblock, running && s.blockedCount() > 0, config.cubeBlocking);
    set(Command::ClearRowMarks,
        running && std::any_of(s.rowLabels.begin(), s.rowLabels.end(),
                               [](RowLabel l) { return l == RowLabel::Marked; }),
        s.rowMarksShown);

    // The keys of the cells being edited, while a cell is chosen and nothing
    // lies over the board.
    const int chosen =
        facts.bestScoresShown || facts.informationShown ? -1 : model.keys().chosenCell();
    const bool keys = chosen >= 0;
    set(Command::PreviousCell, keys && chosen > 0);
    set(Command::NextCell, keys && chosen < s.rowLength - 1);
    set(Command::NextCube, keys);
    set(Command::PreviousCube, keys);
    set(Command::TakeBackCube,
        keys && s.editCells()[static_cast<std::size_t>(chosen < 0 ? 0 : chosen)] > 0);
    set(Command::BlockCubeNumber, keys && running && config.cubeBlocking);
    set(Command::TypeCubeNumber, keys);

    set(Command::Cubes11, true, true, config.cubeCount == 11);
    set(Command::Cubes19, true, true, config.cubeCount == 19);
    set(Command::Cubes25, true, true, config.cubeCount == 25);
    set(Command::Positions5, true, true, config.positionCount == 5);
    set(Command::Positions6, true, true, config.positionCount == 6);
    set(Command::Positions7, true, true, config.positionCount == 7);
    set(Command::Positions8, true, true, config.positionCount == 8);
    set(Command::Texture1, true, true, settings.environment == settings::Environment::Texture1);
    set(Command::Texture2, true, true, settings.environment == settings::Environment::Texture2);
    set(Command::Photo1, true, true, settings.environment == settings::Environment::Photo1);
    set(Command::Photo2, true, true, settings.environment == settings::Environment::Photo2);

    // Each toggle shows its setting.
    for (const SettingToggle& t : settingToggles) set(t.command, true, true, settings.isOn(t.flag));
    // The status-bar submenu is never reachable; its items only show the
    // settings.
    for (Command c :
         {Command::StatusBarParts, Command::StatusInfo, Command::StatusTime, Command::StatusScore})
        states[static_cast<std::size_t>(c)].enabled = false;

    // Records are exchanged only through a shared folder in use.
    const bool sharing = model.playerRecords().sharing();
    set(Command::Synchronise, sharing);
    set(Command::SynchroniseAtStart, sharing, true, settings.synchroAtStart);

    set(Command::BestScores, true, true, facts.bestScoresShown);
    set(Command::Information, true, true, facts.informationShown);
    // Each favourite: recalled while stored, checked while current; of its
    // store and clear items only the one that applies shows.
    for (int n = 1; n <= settings::favouriteCount; ++n) {
        const bool stored = settings.favourite(n).set;
        set(favouriteCommand(n), stored, true, settings.currentFavourite == n);
        set(setFavouriteCommand(n), true, !stored);
        set(deleteFavouriteCommand(n), true, stored);
    }
    set(Command::ClearFavourites, model.preferences().clearFavouritesOffered());
    // The check mark stays on the language shown until another becomes the
    // program's, also after a load that failed.
    set(Command::English, true, true, settings.markedLanguage == settings::Language::English);
    set(Command::Slovak, true, true, settings.markedLanguage == settings::Language::Slovak);
    set(Command::Czech, true, true, settings.markedLanguage == settings::Language::Czech);

    const bool selected = facts.bestScoresShown && facts.selectedEntry >= 0 &&
                          facts.selectedEntry < static_cast<int>(model.records().size());
    const RecordEntry* entry =
        selected ? &model.records()[static_cast<std::size_t>(facts.selectedEntry)] : nullptr;
    set(Command::ShowArchive, entry && entry->archived);
    set(Command::DeleteRecord, entry && entry->bestScore != 0);

    // The coach's window opens and closes at any time; its possible code
    // goes into the row the player edits.
    set(Command::Coach, true, true, facts.coachShown);
    set(Command::PlaceCoachCode, facts.coachCodeFits && s.stage == Stage::Playing);
    return states;
}

void restoreAll(GameModel& model) {
    if (!model.state().gameRunning() || !model.state().restoreOffered) return;
    // Each aid runs only when its button is shown and enabled at that moment.
    const auto offered = [&model](Command c) {
        const CommandState s = stateOf(commandStates(model, {}), c);
        return s.enabled && s.shown;
    };
    GameAids& aids = model.aids();
    if (offered(Command::ClearRowMarks)) aids.clearRowMarks();
    if (offered(Command::Unblock)) aids.unblockAllCubes();
    if (offered(Command::CancelRow)) model.game().cancelRow();
    if (offered(Command::EnterHits)) aids.enterHits();
    if (offered(Command::Concrete)) aids.blockAbsentCubes();
    aids.restoreDone();
}
