// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/GameModel.h"

#include "game/Identity.h"
#include "records/RecordFile.h"
#include "rules/GameClock.h"
#include "rules/GameHistory.h"
#include "rules/PlayingAids.h"
#include "rules/RecordConsistency.h"

#include <QDir>

#include <algorithm>
#include <cstdlib>
#include <span>

GameModel::GameModel(sys::Clock& clock, sys::RandomSource& random)
    : clock_(clock), random_(random) {
    identify();
}

void GameModel::setConfig(const GameConfig& config) {
    config_ = config;
    // Random numbers need numbered cubes: a coloured look with them (a
    // standard game chosen from the list, a hand-edited file) is played with
    // grey cubes, as the settings dialog shows it, before any cube is
    // numbered.
    if (config_.randomNumbers && config_.cubeLook == CubeLook::Coloured)
        config_.cubeLook = CubeLook::Grey;
    state_.rowLength = config_.positionCount;
    identify();
    followFavourites();
}

void GameModel::applyConfiguration(const GameConfig& config) {
    setConfig(config);
    resetBoard();
}

void GameModel::setGameType(GameType type) {
    // Another type ends the replay's figures: the status shows the new
    // type's own.
    const bool changed = type != config_.gameType;
    if (changed) state_.archiveShown = false;
    config_.gameType = type;
    if (type == GameType::Klasika) state_.score = startScore;
    // The favourites remember a game type.
    if (changed) followFavourites();
}

void GameModel::identify() {
    identity_ = ::identify(config_);
    if (!identity_.nonStandard)
        state_.recordScore = records()[static_cast<size_t>(identity_.gameNumber - 1)].bestScore;
}

bool GameModel::editing() const {
    return state_.gameRunning() || enteringCode();
}

bool GameModel::chaosSlotsShown() const {
    return state_.chaosSecondPhase() || chaosVerdict_.has_value();
}

QString GameModel::elapsedText() const {
    return formatDuration(state_.elapsedMs);
}

// --- a fresh state ------------------------------------------------------------

void GameModel::resetGameState() {
    GameState& s = state_;
    s.currentRow = 1;
    s.rowLength = config_.positionCount;

    s.startMsOfDay = 0;
    s.elapsedMs = 0;
    s.lastTickElapsedMs = 0;
    s.score = startScore;

    s.stage = Stage::NoGame;
    s.playerGame = s.clockStarted = false;
    s.coachUsed = false;
    s.blockingKnown = s.blockingNew = s.hitShown = false;
    s.concreteOffered = false;
    s.recordOutOfReach = false;
    s.archiveShown = false;
    s.restoreOffered = s.concreteShown = s.rowMarksShown = false;
    s.openingRows = 0;
    openingMemory_ = {};
    chaosPlaces_ = {};
    chaosSlots_.clear();
    chaosVerdict_.reset();
}

void GameModel::numberCubes() {
    GameState& s = state_;
    if (config_.cubeLook != CubeLook::Coloured) {
        if (!s.loadedGame) s.cubeLabels = drawCubeNumbers(config_, random_);
    } else {
        for (int k = 1; k <= config_.cubeCount; ++k) s.cubeLabels[k] = colouredCubeLabel;
    }
    if (config_.cubeLook == CubeLook::Mix) {
        for (int k = 2; k <= config_.cubeCount; k += 2) s.cubeLabels[k] = colouredCubeLabel;
    }
    if (s.playerGame || s.loadedGame) return;

    auto code = drawSecretCode(config_, random_);
    if (!code) {
        // Distinct cubes cannot fill more positions than there are cubes: such
        // a configuration is played with "Kocka viackrát", the rule the
        // settings dialog applies when it is chosen there.
        config_.cubeOnce = false;
        identify();
        code = drawSecretCode(config_, random_);
    }
    s.secretCode.fill(0);
    for (size_t i = 0; i < code->size() && i < s.secretCode.size(); ++i)
        s.secretCode[i] = (*code)[i];
}

void GameModel::clearRows() {
    GameState& s = state_;
    s.playedRows = 0;
    s.clockStarted = false;
    s.currentRow = 1;
    s.rowLabels = GameState::unreachedLabels();
    s.rowMarks = GameState::unevaluatedRows();
    s.rowCubes = {};
    s.rowPegs = {};
    s.codeShown.fill(false);
}

void GameModel::resetBoard(bool forLoadedGame) {
    if (!forLoadedGame) state_.loadedGame = false;
    clearRows();
    resetGameState();
    numberCubes();
    state_.currentCubes.fill(0);
    clearBlocks();
    identify();
}

// --- starting a game --------------------------------------------------------------

void GameModel::newComputerGame() {
    GameState& s = state_;
    resetGameState();
    s.stage = Stage::Playing;
    clearBlocks();
    numberCubes();
    clearRows();
    startRow(1);
    identify();
    s.blockingKnown = false;
    if (config_.gameType == GameType::Klasika)
        settings_.rowMarking = false;
    else
        beginOpening();
}

void GameModel::startCodeEntry() {
    GameState& s = state_;
    resetGameState();
    s.stage = Stage::CodeEntry;
    s.playerGame = true;
    s.currentCubes.fill(0);
    s.secretCode.fill(0);
    clearBlocks();
    numberCubes();
    clearRows();
    identify();
    s.blockingKnown = false;
}

bool GameModel::confirmCode(const QString& password, const QString& authText) {
    GameState& s = state_;
    if (!s.loadedGame && (!enteringCode() || s.placedCount() != s.rowLength)) return false;
    s.stage = Stage::Playing;
    s.playerGame = true;
    if (!s.loadedGame) {
        s.password = password;
        s.authText = authText;
    }
    startRow(s.currentRow);
    offerRestore(false);
    if (config_.gameType == GameType::Klasika)
        settings_.rowMarking = false;
    else
        beginOpening();
    return true;
}

void GameModel::openSavedGame(const SavedGame& game) {
    GameState& s = state_;
    GameConfig config = configOfSavedGame(game, config_);
    config.gameType = GameType::Klasika;
    setGameType(GameType::Klasika);
    setConfig(config);
    settings_.timeMeasured = game.timeMeasured;
    if (game.layout == SavedGameLayout::Current) {
        settings_.rowMarking = game.rowMarking;
        settings_.chaosMarking = game.chaosMarking;
    }
    s.loadedGame = true;
    s.password = game.password;
    s.authText = game.authText;
    // The numbers come from the file: the board reset keeps them and draws
    // no code.
    s.cubeLabels = cubeLabelsOfSavedGame(game, config_);
    resetBoard(true);
    s.playerGame = true;
    s.secretCode = game.secretCode;
    confirmCode({}, {});
}

SavedGame GameModel::savedGame() const {
    return savedGameOf(config_, state_, settings_);
}

void GameModel::startRow(int row) {
    GameState& s = state_;
    s.rowLength = config_.positionCount;
    s.currentCubes.fill(0);
    s.currentRow = row;
    s.rowLabels[static_cast<size_t>(row - 1)] = RowLabel::Reached;
}

// --- editing the cells ----------------------------------------------------------------

int GameModel::cubeAt(int cell) const {
    if (cell < 0 || cell >= state_.rowLength) return -1;
    return state_.editCells()[static_cast<size_t>(cell)];
}

void GameModel::setCell(int cell, int cube) {
    CodeCubes& cells = state_.enteringCode() ? state_.secretCode : state_.currentCubes;
    cells[static_cast<size_t>(cell)] = cube;
}

EditResult GameModel::cellsChanged() {
    GameState& s = state_;
    EditResult r;
    r.done = true;
    if (s.gameRunning() && !s.clockStarted) {
        // The first cube of the game starts the clock; without time
        // measurement the game is played without one.
        s.clockStarted = true;
        r.clockStarted = true;
        if (settings_.timeMeasured) s.startMsOfDay = clock_.now().time().msecsSinceStartOfDay();
    }
    return r;
}

EditResult GameModel::placeCube(int cube, int cell) {
    if (!editing() || !inPlay(cube) || state_.blocked[static_cast<size_t>(cube)]) return {};
    if (cubeAt(cell) != 0) return {};
    // In move mode the cube itself stands in a cell: it cannot be placed twice.
    if (moveMode() && state_.cellOf(cube) >= 0) return {};
    setCell(cell, cube);
    return cellsChanged();
}

EditResult GameModel::placeInFirstFreeCell(int cube) {
    if (state_.placedCount() >= state_.rowLength) return {};
    for (int i = 0; i < state_.rowLength; ++i)
        if (cubeAt(i) == 0) return placeCube(cube, i);
    return {};
}

EditResult GameModel::moveCube(int from, int to) {
    if (!editing() || from == to) return {};
    const int cube = cubeAt(from);
    if (cube <= 0 || cubeAt(to) != 0) return {};
    setCell(to, cube);
    setCell(from, 0);
    EditResult r;
    r.done = true;
    return r;
}

EditResult GameModel::takeBackCube(int cell) {
    if (!editing() || cubeAt(cell) <= 0) return {};
    setCell(cell, 0);
    int penalty = 0;
    if (state_.gameRunning()) {
        penalty = removalPenalty(state_.currentRow);
        state_.score = std::max(0, state_.score - penalty);
    }
    EditResult r = cellsChanged();
    r.penalty = penalty;
    return r;
}

bool GameModel::blockGestureApplies(int cube) const {
    if (!config_.cubeBlocking || !state_.gameRunning() || !inPlay(cube)) return false;
    // A cube standing in a cell is not in the palette.
    return !(moveMode() && state_.cellOf(cube) >= 0);
}

bool GameModel::toggleBlock(int cube) {
    if (!blockGestureApplies(cube)) return false;
    bool& blocked = state_.blocked[static_cast<size_t>(cube)];
    blocked = !blocked;
    return true;
}

void GameModel::clearBlocks() {
    state_.blocked.fill(false);
}

// --- the rows ---------------------------------------------------------------------------

bool GameModel::markRecordOutOfReach() {
    GameState& s = state_;
    if (s.score < s.recordScore && !s.recordOutOfReach && !s.loadedGame) {
        s.recordOutOfReach = true;
        return true;
    }
    return false;
}

RowOutcome GameModel::confirmRow() {
    const GameState& s = state_;
    if (!s.gameRunning() || s.placedCount() != s.rowLength) return {};
    switch (config_.gameType) {
    case GameType::Trening:
        return confirmTreningRow();
    case GameType::Chaos:
        return confirmChaosRow();
    case GameType::Klasika:
        break;
    }
    return confirmKlasikaRow();
}

RowScore GameModel::evaluateRow() {
    GameState& s = state_;
    const int row = s.currentRow;
    const int positions = config_.positionCount;
    const size_t r = static_cast<size_t>(row - 1);
    const RowScore score =
        scoreRow(std::span<const int>(s.secretCode.data(), static_cast<size_t>(positions)),
                 std::span<const int>(s.currentCubes.data(), static_cast<size_t>(positions)));
    for (size_t i = 0; i < static_cast<size_t>(positions); ++i) {
        if (config_.revealHits && s.currentCubes[i] != 0 && s.currentCubes[i] == s.secretCode[i]) {
            s.codeShown[i] = true;
            s.hitShown = true;
        }
    }
    s.rowMarks[r] = rowMark(score, config_.cubeBlocking, config_.revealHits);
    if (s.rowMarks[r] != RowMark::Evaluated) s.blockingKnown = s.blockingNew = true;
    freezeRow(row, score);
    return score;
}

void GameModel::freezeRow(int row, RowScore score) {
    GameState& s = state_;
    const size_t r = static_cast<size_t>(row - 1);
    s.rowCubes[r] = s.currentCubes;
    for (size_t k = 0; k < maxPositions; ++k) {
        const int slot = static_cast<int>(k);
        s.rowPegs[r][k] = slot < score.hits ? 1 : slot < score.hits + score.displaced ? -1 : 0;
    }
    s.playedRows = row;
}

RowOutcome GameModel::confirmKlasikaRow() {
    GameState& s = state_;
    RowOutcome out;
    out.evaluated = true;
    s.score = std::max(0, s.score);
    if (settings_.timeMeasured && !identity_.nonStandard)
        out.recordOutOfReach = markRecordOutOfReach();
    out.row = s.currentRow;
    out.score = evaluateRow();
    const bool won = out.score.hits == config_.positionCount;
    if (out.row == maxRows || won) {
        // The row that ends the game costs nothing: the score it leaves is
        // the game's final score, the one a record stores.
        out.end = finishGame(won ? GameResult::Won : GameResult::Lost);
        return out;
    }
    startRow(out.row + 1);
    s.score = std::max(0, s.score - rowPenalty(s.currentRow));
    return out;
}

RowOutcome GameModel::confirmTreningRow() {
    GameState& s = state_;
    RowOutcome out;
    out.evaluated = true;
    offerRestore(true);
    out.row = s.currentRow;
    out.score = evaluateRow();
    const bool won = out.score.hits == config_.positionCount;
    // Tréning is not scored: a row costs nothing.
    if (out.row == maxRows || won) {
        out.end = finishGame(won ? GameResult::Won : GameResult::Lost);
        return out;
    }
    startRow(out.row + 1);
    // The player's rows begin after the last row of the computer.
    if (s.computerFilling() && s.playedRows >= s.openingRows) s.stage = Stage::Playing;
    if (s.blockingKnown && s.blockingNew) {
        s.concreteOffered = true;
        s.blockingNew = false;
    }
    return out;
}

RowOutcome GameModel::confirmChaosRow() {
    GameState& s = state_;
    RowOutcome out;
    out.evaluated = true;
    out.row = s.currentRow;
    if (s.chaosSecondPhase()) {
        // One "OK" decides: the fill either reproduces all 15 evaluations or
        // the game is lost. The hidden cubes stay hidden.
        const std::span<const int> fill(s.currentCubes.data(), static_cast<size_t>(s.rowLength));
        chaosVerdict_ =
            checkChaosFill(config_, s.secretCode, s.rowCubes, s.rowPegs, chaosPlaces_, fill);
        const bool won = chaosVerdict_->won;
        out.end.wasPlayerGame = s.playerGame;
        noteEnd(won ? GameResult::Won : GameResult::Lost);
        stopGame(won);
        out.end.end = won ? GameEnd::Won : GameEnd::Lost;
        return out;
    }
    // The computer's rows: evaluated and frozen, but option A shows no hit
    // and option B marks no row.
    const int positions = config_.positionCount;
    out.score =
        scoreRow(std::span<const int>(s.secretCode.data(), static_cast<size_t>(positions)),
                 std::span<const int>(s.currentCubes.data(), static_cast<size_t>(positions)));
    freezeRow(out.row, out.score);
    if (out.row == maxRows)
        startChaosSecondPhase();
    else
        startRow(out.row + 1);
    return out;
}

int GameModel::cancelRow() {
    GameState& s = state_;
    Q_ASSERT_X(editing(), "cancelRow", "a game runs or the code is entered");
    if (!editing()) return 0;
    if (s.chaosSecondPhase()) {
        // The fill starts again in the same u + v slots.
        s.currentCubes.fill(0);
    } else if (s.gameRunning()) {
        startRow(s.currentRow);
    } else {
        s.secretCode.fill(0);
    }
    const int penalty = cancelPenalty(s.currentRow);
    s.score = std::max(0, s.score - penalty);
    offerRestore(true);
    return penalty;
}

// --- the end of a game -------------------------------------------------------------------

void GameModel::stopGame(bool won) {
    GameState& s = state_;
    s.stage = won ? Stage::Won : Stage::Lost;
    s.hitShown = false;
    s.concreteOffered = false;
    s.restoreOffered = false;
    s.playerGame = false;
    s.loadedGame = false;
}

RecordOffer GameModel::recordOffer(bool wasPlayerGame, bool wasLoadedGame) const {
    const int game = identity_.gameNumber;
    if (!state_.gameWon() || identity_.nonStandard || game < 1 || !settings_.timeMeasured ||
        wasLoadedGame || config_.computerOpening())
        return RecordOffer::None;
    if (!beatsStoredRecord()) return RecordOffer::None;
    return wasPlayerGame ? RecordOffer::NotStorable : RecordOffer::Offer;
}

bool GameModel::beatsStoredRecord() const {
    const RecordEntry* stored = recordOf(records(), identity_.gameNumber);
    return !identity_.nonStandard && stored && beatsRecord(state_.score, *stored);
}

void GameModel::endChaosFill() {
    GameState& s = state_;
    if (!s.chaosSecondPhase()) return;
    // A game ended during the fill (given up or out of time) leaves no input
    // slots: the rows and the code are what the board shows.
    s.currentCubes.fill(0);
    s.rowLength = config_.positionCount;
}

EndOutcome GameModel::endGame() {
    Q_ASSERT_X(state_.gameRunning(), "endGame", "a game runs");
    return finishGame(GameResult::GivenUp);
}

void GameModel::noteEnd(GameResult result) {
    endedGame_ =
        historyEntryOf(config_, identity_, state_, settings_.timeMeasured, result, clock_.now());
}

EndOutcome GameModel::finishGame(GameResult result) {
    GameState& s = state_;
    const bool won = result == GameResult::Won;
    EndOutcome out;
    out.wasPlayerGame = s.playerGame;
    const bool wasLoadedGame = s.loadedGame;
    noteEnd(result);
    endChaosFill();
    stopGame(won);
    for (int i = 0; i < config_.positionCount; ++i) s.codeShown[static_cast<size_t>(i)] = true;
    out.end = won ? GameEnd::Won : GameEnd::Lost;
    if (won) out.offer = recordOffer(out.wasPlayerGame, wasLoadedGame);
    return out;
}

EndOutcome GameModel::abandonGame() {
    Q_ASSERT_X(state_.gameRunning(), "abandonGame", "a game runs");
    EndOutcome out;
    out.wasPlayerGame = state_.playerGame;
    noteEnd(GameResult::GivenUp);
    endChaosFill();
    stopGame(false);
    out.end = GameEnd::Abandoned;
    return out;
}

// --- Tréning and Chaos ----------------------------------------------------------------------

void GameModel::beginOpening() {
    GameState& s = state_;
    openingMemory_ = {};
    s.stage = Stage::Opening;
    if (config_.gameType == GameType::Trening) {
        offerRestore(true);
        s.concreteShown = config_.cubeBlocking;
        s.openingRows = trainingComputerRows(config_, identity_.difficulty);
    } else {
        s.blockingKnown = false;
        chaosPlaces_ = chooseChaosPlaces(config_, random_);
        chaosSlots_ = ::chaosSlots(chaosPlaces_);
        s.openingRows = maxRows;
    }
}

bool GameModel::openingRowPending() const {
    return state_.computerFilling() && state_.playedRows < state_.openingRows;
}

RowOutcome GameModel::playComputerRow() {
    GameState& s = state_;
    if (!openingRowPending()) return {};
    const ComputerRow row = generateComputerRow(config_, s.secretCode, openingMemory_, random_);
    for (int i = 0; i < config_.positionCount; ++i)
        placeInFirstFreeCell(row.cubes[static_cast<size_t>(i)]);
    return confirmRow();
}

void GameModel::finishOpening() {
    GameState& s = state_;
    s.openingRows = 0;
    if (!s.gameRunning()) return;
    if (config_.gameType == GameType::Trening && s.blockingKnown) s.concreteOffered = true;
    s.rowMarksShown = settings_.rowMarking;
}

void GameModel::startChaosSecondPhase() {
    GameState& s = state_;
    s.stage = Stage::ChaosFill;
    for (int i = 0; i < config_.positionCount; ++i)
        s.codeShown[static_cast<size_t>(i)] = !chaosPlaces_.hiddenColumn[static_cast<size_t>(i)];
    s.currentCubes.fill(0);
    s.rowLength = static_cast<int>(chaosSlots_.size());
}

// --- the playing aids ---------------------------------------------------------------------

void GameModel::offerRestore(bool treningOnly) {
    const GameType type = config_.gameType;
    if (!state_.gameRunning() || type == GameType::Klasika) return;
    if (treningOnly && type != GameType::Trening) return;
    state_.restoreOffered = true;
}

void GameModel::notePress() {
    offerRestore(false);
}

EditResult GameModel::enterHits() {
    GameState& s = state_;
    if (!s.gameRunning() || !s.hitShown || s.placedCount() != 0 || s.chaosSecondPhase()) return {};
    offerRestore(true);
    for (int i = 0; i < config_.positionCount; ++i) {
        const size_t p = static_cast<size_t>(i);
        if (!s.codeShown[p] || s.currentCubes[p] != 0) continue;
        const int cube = s.secretCode[p];
        // In move mode the palette cube itself goes into the row, at its
        // normal size.
        if (moveMode()) s.blocked[static_cast<size_t>(cube)] = false;
        s.currentCubes[p] = cube;
    }
    return cellsChanged();
}

void GameModel::unblockAllCubes() {
    Q_ASSERT_X(state_.gameRunning(), "unblockAllCubes", "a game runs");
    offerRestore(true);
    clearBlocks();
    if (state_.blockingKnown) state_.concreteOffered = true;
}

bool GameModel::rowMarkingApplies() const {
    return state_.gameRunning() && config_.gameType != GameType::Klasika && settings_.rowMarking;
}

void GameModel::blockAbsentCubes() {
    GameState& s = state_;
    Q_ASSERT_X(s.gameRunning() && s.concreteOffered, "blockAbsentCubes", "Betón is offered");
    if (!s.gameRunning() || !s.concreteOffered) return;
    offerRestore(true);
    const ConcreteDeduction d =
        deduceAbsentCubes(config_.positionCount, s.secretCode, s.rowCubes, s.rowMarks);
    if (rowMarkingApplies())
        for (size_t r = 0; r < maxRows; ++r)
            if (d.markedRow[r]) s.rowLabels[r] = RowLabel::Marked;
    // The block gesture on each absent cube, which here never unblocks: a
    // cube the player blocked stays blocked.
    for (int cube = 1; cube <= config_.cubeCount; ++cube)
        if (d.absent[static_cast<size_t>(cube)] && blockGestureApplies(cube))
            s.blocked[static_cast<size_t>(cube)] = true;
    s.concreteOffered = false;
}

std::vector<QuickStartRow> GameModel::beginQuickStart() {
    clearBlocks();
    return quickStartPlan(config_.positionCount, config_.cubeCount);
}

bool GameModel::toggleRowMark(int row) {
    GameState& s = state_;
    if (!rowMarkingApplies() || row < 1 || row > maxRows) return false;
    RowLabel& label = s.rowLabels[static_cast<size_t>(row - 1)];
    // Only the rows played so far, the current one excepted; in Chaos every
    // row is played by the computer.
    if (config_.gameType != GameType::Chaos &&
        (label == RowLabel::Unreached || row == s.currentRow))
        return false;
    label = label == RowLabel::Reached ? RowLabel::Marked : RowLabel::Reached;
    offerRestore(false);
    return true;
}

void GameModel::clearRowMarks() {
    GameState& s = state_;
    Q_ASSERT_X(s.gameRunning(), "clearRowMarks", "a game runs");
    for (int r = 0; r < s.currentRow && r < maxRows; ++r)
        s.rowLabels[static_cast<size_t>(r)] = RowLabel::Reached;
    offerRestore(false);
}

// --- the clock --------------------------------------------------------------------------------

TickOutcome GameModel::tick() {
    GameState& s = state_;
    TickOutcome out;
    if (!s.clockRunning()) return out;
    s.elapsedMs = elapsedBetween(s.startMsOfDay, clock_.now().time().msecsSinceStartOfDay());
    const bool scored = !config_.computerOpening();
    if (scored) {
        // Time that passed without a tick is charged in full.
        const double gapSeconds = static_cast<double>(s.elapsedMs - s.lastTickElapsedMs) / 1000.0;
        if (gapSeconds > 2.0) s.score -= static_cast<int>(gapSeconds);
        s.lastTickElapsedMs = s.elapsedMs;
    }
    s.score = std::max(0, s.score - 1);
    if (settings_.timeMeasured && scored && !identity_.nonStandard)
        out.recordOutOfReach = markRecordOutOfReach();

    const bool timeUp = scored ? s.score <= 0 : s.elapsedMs >= openingGameTimeLimitMs;
    if (timeUp && s.gameRunning()) out.end = finishGame(GameResult::OutOfTime);
    return out;
}

// --- records ------------------------------------------------------------------------------------

RecordEntry GameModel::newRecordEntry(const QString& holderName) const {
    const RecordEntry* stored = recordOf(records(), identity_.gameNumber);
    if (!stored) return {};
    RecordEntry e = *stored;
    e.bestRows = state_.currentRow;
    e.bestScore = recordScoreOf(state_.score);
    e.bestTime = recordTimeText(elapsedText());
    e.holderName = recordNameText(holderName);
    return e;
}

void GameModel::showArchivedGame(const ArchivedGame& game, int index) {
    if (!isStandardGame(index + 1)) return;
    GameState& s = state_;
    GameConfig config = config_;
    config.numbersFromZero = false;
    // An archived game is a Klasika game.
    config.gameType = GameType::Klasika;
    applyGameCode(index, config);
    config.cubeLook = static_cast<CubeLook>(archivedCubeLook(game.cubeLabels));
    setConfig(config);
    resetBoard();
    // A background the program does not know leaves the board's as it is.
    if (game.environment >= static_cast<int>(settings::Environment::None) &&
        game.environment <= static_cast<int>(settings::Environment::Photo2))
        settings_.environment = static_cast<settings::Environment>(game.environment);

    const RestoredCubes cubes = restoredCubes(game.cubeLabels, config_.cubeCount);
    s.cubeLabels = cubes.labels;
    s.blocked = cubes.blocked;
    s.secretCode = game.secretCode;
    s.rowCubes = game.rowCubes;
    s.rowPegs = game.rowPegs;
    s.playedRows = std::clamp(records()[static_cast<size_t>(index)].bestRows, 0, maxRows);
    for (int r = 0; r < s.playedRows; ++r) s.rowLabels[static_cast<size_t>(r)] = RowLabel::Reached;
    for (int i = 0; i < config_.positionCount; ++i) s.codeShown[static_cast<size_t>(i)] = true;
    s.archiveShown = true;
}

void GameModel::openRecords(const RecordPlaces& places) {
    records_.open(places);
    history_.open(places.dataFolder);
    identify();
}

void GameModel::reloadRecords() {
    records_.reload();
    identify();
}

RecordStore GameModel::storeRecord(const QString& holderName) {
    if (!isStandardGame(identity_.gameNumber)) return RecordStore::NotStored;
    const GameState& s = state_;
    // The record fields and the board; the record it replaces is the one
    // the files hold when it is stored.
    ArchivedGame g = archivedGameOf(newRecordEntry(holderName));
    g.environment = static_cast<int>(settings_.environment);
    g.cubeLabels =
        archivedCubeLabels(s.cubeLabels, s.blocked, config_.cubeCount, config_.cubeBlocking);
    g.secretCode = s.secretCode;
    g.rowCubes = s.rowCubes;
    g.rowPegs = s.rowPegs;
    const RecordStore stored = records_.store(g);
    if ((stored == RecordStore::Stored || stored == RecordStore::GameNotStored) && endedGame_ &&
        endedGame_->won() && endedGame_->scored)
        endedGame_->recordSet = true;
    identify();
    return stored;
}

FileWrite GameModel::appendEndedGame() {
    if (!endedGame_) return FileWrite::Written;
    const FileWrite written = history_.append(*endedGame_);
    if (written == FileWrite::Written) endedGame_.reset();
    return written;
}

FileWrite GameModel::deleteRecords(int index, bool all) {
    const FileWrite written = records_.remove(index, all);
    identify();
    return written;
}

ArchiveRead GameModel::replayArchivedGame(int index) {
    const ArchiveReadResult read = records_.readArchive(index);
    if (read.result == ArchiveRead::Loaded) showArchivedGame(read.game, index);
    return read.result;
}

ExchangeResult GameModel::synchroniseRecords(int n, const std::function<void(int)>& progress) {
    if (waitingExchange_) {
        // One exchange at a time: the waiting one takes this game too.
        if (waitingExchange_->game != n) waitingExchange_->game = 0;
        return ExchangeResult::Busy;
    }
    return tryExchange(n, progress);
}

ExchangeResult GameModel::retryExchange(const std::function<void(int)>& progress) {
    if (!waitingExchange_) return ExchangeResult::Invalid;
    return tryExchange(waitingExchange_->game, progress);
}

std::optional<int> GameModel::exchangeRetryPause() const {
    if (!waitingExchange_) return std::nullopt;
    return kLockPauseMs;
}

ExchangeResult GameModel::tryExchange(int n, const std::function<void(int)>& progress) {
    ExchangeProgress shown(progress);
    const ExchangeResult result = records_.synchronise(n, consistentRecord, shown);
    if (result == ExchangeResult::Busy) {
        const int tries = waitingExchange_ ? waitingExchange_->tries + 1 : 1;
        if (tries < kLockAttempts)
            waitingExchange_ = WaitingExchange{n, tries};
        else
            waitingExchange_.reset();
        return result;
    }
    waitingExchange_.reset();
    identify();
    return result;
}

// --- choosing a standard game -------------------------------------------------------------

void GameModel::activateStandardGame(int index) {
    if (!isStandardGame(index + 1)) return;
    if (config_.gameType != GameType::Klasika) setGameType(GameType::Klasika);
    GameConfig config = config_;
    applyGameCode(index, config);
    applyConfiguration(config);
}

void GameModel::prepareRandomArchiveGame() {
    GameConfig config = config_;
    applyGameCode(random_.below(standardGameCount), config);
    int look = random_.below(3);
    // Random numbers need numbered cubes.
    if (config.randomNumbers && look == static_cast<int>(CubeLook::Coloured))
        look = static_cast<int>(CubeLook::Mix);
    config.cubeLook = static_cast<CubeLook>(look);
    settings_.environment = static_cast<settings::Environment>(random_.below(4));
    applyConfiguration(config);
}

// --- settings -------------------------------------------------------------------------------

ConfigLoad GameModel::loadSettings(const QString& dataFolder) {
    configPath_ = QDir(dataFolder).filePath(QString::fromLatin1(configFileName));
    configDamaged_ = false;
    const ConfigFileRead read = readConfigFile(configPath_);
    if (read.load != ConfigLoad::Loaded) {
        configDamaged_ = read.load == ConfigLoad::Damaged;
        return read.load;
    }
    // What the file does not keep stays as it is.
    settings::Settings loaded = read.stored.settings;
    loaded.testOption = settings_.testOption;
    loaded.loadedLanguage = settings_.loadedLanguage;
    loaded.markedLanguage = settings_.markedLanguage;
    loaded.setupMode = settings_.setupMode;
    setConfig(read.stored.config);
    // The file's favourites and its current favourite replace what the
    // configuration matched before them.
    // The current favourite is the file's even when its slot is empty: its
    // button is shown pressed until the setup changes, and it is saved back.
    settings_ = loaded;
    deriveGameForm();
    return ConfigLoad::Loaded;
}

bool GameModel::saveSettings(int windowLeft, int windowTop) {
    // A position the file cannot hold would make the next start refuse the
    // whole file.
    settings_.windowLeft = std::clamp(windowLeft, 0, maxWindowLeft);
    settings_.windowTop = std::clamp(windowTop, 0, maxWindowTop);
    if (configPath_.isEmpty()) return false;
    const StoredSettings stored{settings_, config_, identity_.nonStandard};
    return writeConfigFile(configPath_, stored) == FileWrite::Written;
}

void GameModel::applyDefaultSettings(int windowLeft, int windowTop) {
    const settings::Language marked = settings_.markedLanguage;
    settings_ = settings::Settings{};
    settings_.loadedLanguage = settings::Language::Slovak;
    settings_.markedLanguage = marked;
    settings_.windowLeft = windowLeft;
    settings_.windowTop = windowTop;
    setConfig(GameConfig{});
}

void GameModel::applySetting(int selector, int value) {
    const bool on = value != 0;
    switch (selector) {
    case 3:
        settings_.environment = value >= 0 && value <= 3 ? static_cast<settings::Environment>(value)
                                                         : settings::Environment::None;
        break;
    case 4:
        settings_.autoSave = on;
        break;
    case 5:
        if (value >= 0 && value <= 2) {
            settings_.chosenLanguage = static_cast<settings::Language>(value);
            settings_.loadedLanguage = settings_.chosenLanguage;
            settings_.markedLanguage = settings_.chosenLanguage;
        }
        break;
    case 6:
        settings_.totalTimeShown = on;
        break;
    case 7:
        settings_.exitWarning = on;
        break;
    case 8:
        settings_.synchroAtStart = on;
        break;
    default: // 1 and 2: the size menus show the configuration as it is
        break;
    }
    deriveGameForm();
}

void GameModel::deriveGameForm() {
    giveFormOfGame(config_, identity_.gameNumber);
}

void GameModel::setSetting(settings::Flag flag, bool on) {
    settings_.set(flag, on);
    // The favourites remember the row marking.
    if (flag == settings::Flag::RowMarking) followFavourites();
}

bool GameModel::toggleSetting(settings::Flag flag) {
    settings_.set(flag, !settings_.isOn(flag));
    return settings_.isOn(flag);
}

void GameModel::setEnvironment(settings::Environment environment) {
    settings_.environment = environment;
}

void GameModel::applyLanguage(settings::Language language) {
    settings_.chosenLanguage = language;
    settings_.loadedLanguage = language;
    settings_.markedLanguage = language;
}

void GameModel::chooseLanguage(settings::Language language) {
    settings_.chosenLanguage = language;
}

void GameModel::languageFileApplied() {
    settings_.loadedLanguage = settings_.chosenLanguage;
}

void GameModel::languageFileFailed() {
    settings_.chosenLanguage = settings_.loadedLanguage;
}

void GameModel::chooseEnvironment(settings::Environment environment) {
    // Choosing the picture shown again removes it.
    setEnvironment(settings_.environment == environment ? settings::Environment::None
                                                        : environment);
}

SetupChoices GameModel::prepareSetup() {
    const bool running = state_.gameRunning();
    if (!running && config_.gameType == GameType::Klasika) settings_.rowMarking = false;
    if (config_.gameType != GameType::Chaos) settings_.chaosMarking = false;
    return SetupChoices::fill(config_, settings_, running);
}

SetupOutcome GameModel::applySetup(const SetupChoices& c, bool gameChanged) {
    settings::Settings& s = settings_;
    s.aiOption = c.aiOption;
    s.hintsShown = c.hintsShown;
    s.rowMarking = c.rowMarking;
    s.testOption = c.testOption;
    s.timeMeasured = c.timeMeasured;
    s.scoreShown = c.scoreShown;
    s.totalTimeShown = c.totalTimeShown;
    s.autoSave = c.autoSave;
    s.exitWarning = c.exitWarning;
    s.synchroAtStart = c.synchroAtStart;
    s.chaosMarking = c.chaosMarking;
    s.environment = c.environmentShown ? static_cast<settings::Environment>(c.environmentItem)
                                       : settings::Environment::None;
    s.chosenLanguage = c.language;

    SetupOutcome outcome;
    GameConfig next = config_;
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
    const bool running = state_.gameRunning();
    const bool renumber =
        next.cubeLook != config_.cubeLook || next.numbersFromZero != config_.numbersFromZero;
    if (!gameChanged && running) {
        next.cubeLook = config_.cubeLook;
        next.numbersFromZero = config_.numbersFromZero;
    }
    outcome.boardReset = gameChanged || (!running && renumber);
    setConfig(next);
    if (outcome.boardReset) resetBoard();
    return outcome;
}

// --- favourite games ------------------------------------------------------------------

void GameModel::storeFavourite(int n, bool on) {
    if (n < 0 || n > settings::favouriteCount || (on && n == 0)) return;
    if (on)
        markCurrentFavourite(n);
    else if (n == settings_.currentFavourite || n == 0)
        markCurrentFavourite(0);
    if (on) identify();
    for (int k = 1; k <= settings::favouriteCount; ++k) {
        if (n != 0 && k != n) continue;
        settings::FavouriteSlot& slot = settings_.favourites[static_cast<size_t>(k - 1)];
        slot = settings::FavouriteSlot{};
        if (!on) continue;
        slot.set = true;
        slot.combinationNumber = identity_.combinationNumber;
        slot.gameNumber = identity_.gameNumber;
        slot.gameNumberText = identity_.gameNumberText;
        slot.gameType = static_cast<int>(config_.gameType);
        slot.cubeLook = static_cast<int>(config_.cubeLook);
        slot.environment = static_cast<int>(settings_.environment);
        slot.timeMeasured = settings_.timeMeasured;
        slot.rowMarking = settings_.rowMarking;
        slot.numbersFromZero = config_.numbersFromZero;
        slot.chaosMarking = settings_.chaosMarking;
    }
}

bool GameModel::toggleFavourite(int n) {
    if (n < 1 || n > settings::favouriteCount) return false;
    const bool store = !settings_.favourite(n).set;
    storeFavourite(n, store);
    clearFavouritesOffered_ = anyFavourite();
    return store;
}

void GameModel::clearFavourites() {
    storeFavourite(0, false);
    clearFavouritesOffered_ = false;
}

void GameModel::activateFavourite(int n) {
    if (n < 1 || n > settings::favouriteCount || !settings_.favourite(n).set) return;
    const settings::FavouriteSlot slot = settings_.favourite(n);
    if (slot.gameType >= 1 && slot.gameType <= 3) setGameType(static_cast<GameType>(slot.gameType));
    GameConfig config = config_;
    decodeCombination(slot.combinationNumber, config);
    // A look the file held out of range leaves the current one.
    if (slot.cubeLook >= 0 && slot.cubeLook <= 2)
        config.cubeLook = static_cast<CubeLook>(slot.cubeLook);
    config.numbersFromZero = slot.numbersFromZero;
    settings_.timeMeasured = slot.timeMeasured;
    settings_.rowMarking = slot.rowMarking;
    settings_.chaosMarking = slot.chaosMarking;
    settings_.environment = slot.environment >= 0 && slot.environment <= 3
                                ? static_cast<settings::Environment>(slot.environment)
                                : settings::Environment::None;
    setConfig(config);
    // The form follows the recalled game; the hardest game is played with
    // grey cubes, whatever look its slot holds.
    deriveGameForm();
    // The recalled slot is pressed, even when a lower one holds the same setup.
    markCurrentFavourite(n);
    resetBoard();
}

void GameModel::markCurrentFavourite(int n) {
    settings_.currentFavourite = n >= 1 && n <= settings::favouriteCount ? n : 0;
}

int GameModel::findFavourite() const {
    for (int n = 1; n <= settings::favouriteCount; ++n) {
        const settings::FavouriteSlot& slot = settings_.favourite(n);
        if (slot.set && slot.combinationNumber == identity_.combinationNumber &&
            slot.gameType == static_cast<int>(config_.gameType) &&
            slot.cubeLook == static_cast<int>(config_.cubeLook) &&
            slot.rowMarking == settings_.rowMarking &&
            slot.numbersFromZero == config_.numbersFromZero)
            return n;
    }
    return 0;
}

bool GameModel::anyFavourite() const {
    return std::any_of(settings_.favourites.begin(), settings_.favourites.end(),
                       [](const settings::FavouriteSlot& slot) { return slot.set; });
}
