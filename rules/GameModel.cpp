// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/GameModel.h"

#include "game/Identity.h"
#include "records/RecordFile.h"
#include "rules/GameClock.h"

GameModel::GameModel(sys::Clock& clock, sys::RandomSource& random)
    : random_(random), clock_(clock), game_(clock, random, preferences_, records_.table()),
      keys_(game_, aids_, clock) {}

// --- the settings and the configuration ---------------------------------------------

ConfigLoad GameModel::loadSettings(const QString& dataFolder) {
    const ConfigFileRead read = preferences_.load(dataFolder);
    if (read.load != ConfigLoad::Loaded) return read.load;
    // The file's current favourite stays pressed even when its slot is not
    // the file's setup or is empty, until the setup changes; it is saved
    // back.
    const int current = preferences_.settings().currentFavourite;
    game_.setConfig(read.stored.config);
    preferences_.markCurrentFavourite(current);
    game_.deriveGameForm();
    return ConfigLoad::Loaded;
}

bool GameModel::saveSettings(int windowLeft, int windowTop) {
    return preferences_.save(game_.config(), game_.identity().nonStandard, windowLeft, windowTop);
}

void GameModel::applyDefaultSettings(int windowLeft, int windowTop) {
    preferences_.applyDefaults(windowLeft, windowTop);
    game_.setConfig(GameConfig{});
}

bool GameModel::switchSetting(settings::Flag flag) {
    const bool on = !settings().isOn(flag);
    preferences_.setSetting(flag, on);
    // Strict play switched on checks the rows of the running game from now.
    if (flag == settings::Flag::StrictPlay && on && config().gameType != GameType::Chaos)
        game_.noteCoachShown();
    game_.deriveGameForm();
    return on;
}

SetupChoices GameModel::prepareSetup() {
    const bool running = game_.state().gameRunning();
    const GameType type = game_.config().gameType;
    if (!running && type == GameType::Klasika)
        preferences_.setSetting(settings::Flag::RowMarking, false);
    if (type != GameType::Chaos) preferences_.setSetting(settings::Flag::ChaosMarking, false);
    return SetupChoices::fill(game_.config(), settings(), running);
}

SetupOutcome GameModel::applySetup(const SetupChoices& c, bool gameChanged) {
    // A changed game ends the running one as it was played.
    if (gameChanged) game_.leaveRunningGame();
    preferences_.applySetupChoices(c);

    const GameConfig& current = game_.config();
    SetupOutcome outcome;
    GameConfig next = current;
    next.positionCount = c.config.positionCount;
    next.cubeCount = c.config.cubeCount;
    next.revealHits = c.config.revealHits;
    next.cubeOnce = c.config.cubeOnce;
    next.randomNumbers = c.config.randomNumbers;
    next.cubeBlocking = c.config.cubeBlocking;
    next.numbersFromZero = c.config.numbersFromZero;
    next.cubeLook = c.config.cubeLook;
    if (goldRefusesLook(c)) {
        outcome.goldTookGreyCubes = true;
        next.cubeLook = CubeLook::Grey;
    }
    giveFormOfGame(next, ::identify(next).gameNumber);

    // Without a change of the game the cubes keep the look they were
    // numbered with while a game runs; between games a look the dialog
    // corrected is numbered afresh.
    const bool running = game_.state().gameRunning();
    const bool renumber =
        next.cubeLook != current.cubeLook || next.numbersFromZero != current.numbersFromZero;
    if (!gameChanged && running) {
        next.cubeLook = current.cubeLook;
        next.numbersFromZero = current.numbersFromZero;
    }
    outcome.boardReset = gameChanged || (!running && renumber);
    game_.setConfig(next);
    if (outcome.boardReset) game_.resetBoard();
    return outcome;
}

// --- favourite games ------------------------------------------------------------------

bool GameModel::toggleFavourite(int n) {
    return preferences_.toggleFavourite(n, game_.config(), game_.identity());
}

void GameModel::activateFavourite(int n) {
    if (n < 1 || n > settings::favouriteCount || !settings().favourite(n).set) return;
    game_.leaveRunningGame();
    const settings::FavouriteSlot slot = settings().favourite(n);
    if (slot.gameType >= static_cast<int>(GameType::Klasika) &&
        slot.gameType <= static_cast<int>(GameType::Chaos))
        game_.setGameType(static_cast<GameType>(slot.gameType));
    GameConfig config = game_.config();
    decodeCombination(slot.combinationNumber, config);
    // A look the file held out of range leaves the current one.
    if (slot.cubeLook >= 0 && slot.cubeLook < cubeLookCount)
        config.cubeLook = static_cast<CubeLook>(slot.cubeLook);
    config.numbersFromZero = slot.numbersFromZero;
    preferences_.setSetting(settings::Flag::TimeMeasured, slot.timeMeasured);
    preferences_.setSetting(settings::Flag::RowMarking, slot.rowMarking);
    preferences_.setSetting(settings::Flag::ChaosMarking, slot.chaosMarking);
    preferences_.setEnvironment(
        settings::environmentOf(slot.environment).value_or(settings::Environment::None));
    game_.setConfig(config);
    // The form follows the recalled game; the hardest game is played with
    // grey cubes, whatever look its slot holds.
    game_.deriveGameForm();
    // The recalled slot is pressed, even when a lower one holds the same setup.
    preferences_.markCurrentFavourite(n);
    game_.resetBoard();
}

// --- choosing a standard game -----------------------------------------------------------

void GameModel::activateStandardGame(int index) {
    if (!isStandardGame(index + 1)) return;
    game_.leaveRunningGame();
    if (game_.config().gameType != GameType::Klasika) game_.setGameType(GameType::Klasika);
    GameConfig config = game_.config();
    applyGameCode(index, config);
    game_.applyConfiguration(config);
}

void GameModel::prepareRandomArchiveGame() {
    game_.leaveRunningGame();
    GameConfig config = game_.config();
    applyGameCode(random_.below(standardGameCount), config);
    int look = random_.below(cubeLookCount);
    // Random numbers need numbered cubes.
    if (config.randomNumbers && look == static_cast<int>(CubeLook::Coloured))
        look = static_cast<int>(CubeLook::Mix);
    config.cubeLook = static_cast<CubeLook>(look);
    preferences_.setEnvironment(
        static_cast<settings::Environment>(random_.below(settings::environmentCount)));
    game_.applyConfiguration(config);
}

ArchiveRead GameModel::replayArchivedGame(int index) {
    const ArchiveReadResult read = records_.readArchive(index);
    if (read.result == ArchiveRead::Loaded) game_.showArchivedGame(read.game, index);
    return read.result;
}

// --- records ----------------------------------------------------------------------------

void GameModel::openRecords(const RecordPlaces& places) {
    records_.open(places);
    game_.identify();
}

void GameModel::reloadRecords() {
    records_.reload();
    game_.identify();
}

RecordEntry GameModel::newRecordEntry(const QString& holderName) const {
    const RecordEntry* stored = recordOf(records(), identity().gameNumber);
    if (!stored) return {};
    RecordEntry e = *stored;
    e.bestRows = state().currentRow;
    e.bestScore = recordScoreOf(state().score);
    e.bestTime = recordTimeText(formatDuration(state().elapsedMs));
    e.holderName = recordNameText(holderName);
    return e;
}

RecordStore GameModel::storeRecord(const QString& holderName) {
    if (!isStandardGame(identity().gameNumber)) return RecordStore::NotStored;
    const GameState& s = state();
    const GameConfig& config = game_.config();
    // The record fields and the board; the record it replaces is the one
    // the files hold when it is stored.
    ArchivedGame g = archivedGameOf(newRecordEntry(holderName));
    g.environment = static_cast<int>(settings().environment);
    g.cubeLabels =
        archivedCubeLabels(s.cubeLabels, s.blocked, config.cubeCount, config.cubeBlocking);
    g.secretCode = s.secretCode;
    g.rowCubes = s.rowCubes;
    g.rowPegs = s.rowPegs;
    const RecordStore stored = records_.store(g);
    if (stored == RecordStore::Stored || stored == RecordStore::GameNotStored)
        game_.noteRecordStored();
    game_.identify();
    return stored;
}

FileWrite GameModel::deleteRecords(int index, bool all) {
    const FileWrite written = records_.remove(index, all);
    game_.identify();
    return written;
}

ExchangeResult GameModel::synchroniseRecords(int n, const std::function<void(int)>& progress) {
    return exchanged(records_.synchronise(n, clock_.now().toMSecsSinceEpoch(), progress));
}

ExchangeResult GameModel::retryExchange(const std::function<void(int)>& progress) {
    return exchanged(records_.retryExchange(clock_.now().toMSecsSinceEpoch(), progress));
}

ExchangeResult GameModel::exchanged(ExchangeResult result) {
    // An exchange that waits for the lock has changed nothing yet.
    if (result != ExchangeResult::Busy) game_.identify();
    return result;
}

FileWrite GameModel::appendEndedGame() {
    const std::optional<HistoryEntry>& ended = game_.endedGame();
    if (!ended) return FileWrite::Written;
    const FileWrite written = records_.appendToHistory(*ended);
    if (written == FileWrite::Written) game_.forgetEndedGame();
    return written;
}
