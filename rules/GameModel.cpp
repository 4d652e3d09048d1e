// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/GameModel.h"

#include "records/RecordFile.h"
#include "rules/GameClock.h"
#include "rules/Identity.h"
#include "rules/PlayingAids.h"

#include <algorithm>
#include <cstdlib>
#include <span>

int GameState::blockedCount() const {
    return static_cast<int>(std::count(blocked.begin() + 1, blocked.end(), true));
}

int GameState::cellOf(int cube) const {
    const CodeCubes& cells = editCells();
    for (int i = 0; i < rowLength && i < maxPositions; ++i)
        if (cells[static_cast<size_t>(i)] == cube) return i;
    return -1;
}

GameModel::GameModel(sys::Clock& clock, sys::RandomSource& random)
    : clock_(clock), random_(random) {
    identify();
}

void GameModel::setConfig(const GameConfig& config) {
    config_ = config;
    state_.rowLength = config_.positionCount;
    identify();
}

void GameModel::setGameType(GameType type) {
    config_.gameType = type;
    if (type == GameType::Klasika) state_.score = startScore;
}

void GameModel::identify() {
    identity_ = ::identify(config_);
    if (!identity_.nonStandard)
        state_.recordScore = records_[static_cast<size_t>(identity_.gameNumber - 1)].bestScore;
}

bool GameModel::editing() const {
    return state_.gameRunning || enteringCode();
}

QString GameModel::elapsedText() const {
    return formatDuration(state_.elapsedMs);
}

// --- a fresh state ------------------------------------------------------------

void GameModel::resetGameState() {
    GameState& s = state_;
    s.currentRow = 1;
    s.placedCount = 0;
    s.rowLength = config_.positionCount;

    s.startMsOfDay = 0;
    s.elapsedMs = 0;
    s.lastTickElapsedMs = 0;
    s.score = startScore;

    s.gameWon = false;
    s.gameRunning = s.playerGame = s.playerCodeSet = s.clockRunning = false;
    s.blockingKnown = s.blockingNew = s.hitShown = false;
    s.concreteOffered = s.concreteRunning = false;
    s.trainingFilling = s.chaosFilling = false;
    s.recordOutOfReach = false;
    s.archiveShown = false;
    s.restoreOffered = s.concreteShown = s.rowMarksShown = false;
    s.openingRows = 0;
    s.chaosSecondPhase = false;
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
    s.clockRunning = false;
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
    state_.codeCovered = false;
    state_.currentRowShown = false;
    resetGameState();
    numberCubes();
    state_.currentCubes.fill(0);
    unblockAll();
    identify();
}

// --- starting a game --------------------------------------------------------------

void GameModel::newComputerGame() {
    GameState& s = state_;
    resetGameState();
    s.gameRunning = true;
    unblockAll();
    numberCubes();
    clearRows();
    s.codeCovered = true;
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
    s.playerGame = true;
    s.currentCubes.fill(0);
    s.secretCode.fill(0);
    unblockAll();
    numberCubes();
    clearRows();
    s.codeCovered = false;
    s.currentRowShown = false;
    identify();
    s.blockingKnown = false;
}

bool GameModel::confirmCode(const QString& password, const QString& authText) {
    GameState& s = state_;
    if (!s.loadedGame && (!enteringCode() || s.placedCount != s.rowLength)) return false;
    s.playerCodeSet = true;
    s.playerGame = true;
    s.gameRunning = true;
    if (!s.loadedGame) {
        s.password = password;
        s.authText = authText;
    }
    s.codeCovered = true;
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
    s.placedCount = 0;
    s.currentRow = row;
    s.rowLabels[static_cast<size_t>(row - 1)] = RowLabel::Reached;
    s.currentRowShown = true;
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

EditResult GameModel::countChanged(int delta) {
    GameState& s = state_;
    EditResult r;
    r.done = true;
    s.placedCount += delta;
    if (s.gameRunning && !s.clockRunning) {
        // The first cube of the game starts the clock; without time
        // measurement the game is played without one.
        s.clockRunning = true;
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
    return countChanged(+1);
}

EditResult GameModel::placeInFirstFreeCell(int cube) {
    if (state_.placedCount >= state_.rowLength) return {};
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
    if (state_.gameRunning) {
        penalty = removalPenalty(state_.currentRow);
        state_.score = std::max(0, state_.score - penalty);
    }
    EditResult r = countChanged(-1);
    r.penalty = penalty;
    return r;
}

bool GameModel::toggleBlock(int cube) {
    GameState& s = state_;
    if (!config_.cubeBlocking || !s.gameRunning || !inPlay(cube)) return false;
    // A cube standing in a cell is not in the palette.
    if (moveMode() && s.cellOf(cube) >= 0) return false;
    bool& blocked = s.blocked[static_cast<size_t>(cube)];
    if (!blocked)
        blocked = true;
    else if (!s.concreteRunning)
        blocked = false;
    return true;
}

void GameModel::unblockAll() {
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
    if (!s.gameRunning || s.placedCount != s.rowLength) return {};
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
    if (s.rowMarks[r] != 0) s.blockingKnown = s.blockingNew = true;
    freezeRow(row, score);
    s.gameWon = score.hits == positions;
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
    if (out.row == maxRows || s.gameWon) {
        // The row that ends the game costs nothing: the score it leaves is
        // the game's final score, the one a record stores.
        out.end = endGame();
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
    // Tréning is not scored: a row costs nothing.
    if (out.row == maxRows || s.gameWon) {
        out.end = endGame();
        return out;
    }
    startRow(out.row + 1);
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
    if (s.chaosSecondPhase) {
        // One "OK" decides: the fill either reproduces all 15 evaluations or
        // the game is lost. The hidden cubes stay hidden.
        const std::span<const int> fill(s.currentCubes.data(), static_cast<size_t>(s.rowLength));
        chaosVerdict_ =
            checkChaosFill(config_, s.secretCode, s.rowCubes, s.rowPegs, chaosPlaces_, fill);
        s.gameWon = chaosVerdict_->won;
        out.end.wasPlayerGame = s.playerGame;
        stopGame();
        out.end.end = s.gameWon ? GameEnd::Won : GameEnd::Lost;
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
    if (!editing()) return 0;
    if (s.gameRunning) {
        startRow(s.currentRow);
    } else {
        s.secretCode.fill(0);
        s.placedCount = 0;
        s.codeCovered = false;
    }
    const int penalty = cancelPenalty(s.currentRow);
    s.score = std::max(0, s.score - penalty);
    offerRestore(true);
    return penalty;
}

// --- the end of a game -------------------------------------------------------------------

void GameModel::stopGame() {
    GameState& s = state_;
    s.clockRunning = false;
    s.hitShown = false;
    s.concreteOffered = false;
    s.restoreOffered = false;
    s.gameRunning = false;
    s.playerGame = false;
    s.loadedGame = false;
}

RecordOffer GameModel::recordOffer(bool wasPlayerGame, bool wasLoadedGame) const {
    const int game = identity_.gameNumber;
    if (!state_.gameWon || identity_.nonStandard || game < 1 || !settings_.timeMeasured ||
        wasLoadedGame || config_.computerOpening())
        return RecordOffer::None;
    if (!beatsStoredRecord()) return RecordOffer::None;
    return wasPlayerGame ? RecordOffer::NotStorable : RecordOffer::Offer;
}

bool GameModel::beatsStoredRecord() const {
    const int game = identity_.gameNumber;
    if (identity_.nonStandard || game < 1 || game > standardGameCount) return false;
    return beatsRecord(state_.score, records_[static_cast<size_t>(game - 1)]);
}

EndOutcome GameModel::endGame() {
    GameState& s = state_;
    EndOutcome out;
    out.wasPlayerGame = s.playerGame;
    const bool wasLoadedGame = s.loadedGame;
    stopGame();
    for (int i = 0; i < config_.positionCount; ++i) s.codeShown[static_cast<size_t>(i)] = true;
    out.end = s.gameWon ? GameEnd::Won : GameEnd::Lost;
    if (s.gameWon) out.offer = recordOffer(out.wasPlayerGame, wasLoadedGame);
    return out;
}

EndOutcome GameModel::abandonGame() {
    EndOutcome out;
    out.wasPlayerGame = state_.playerGame;
    stopGame();
    out.end = GameEnd::Abandoned;
    return out;
}

// --- Tréning and Chaos ----------------------------------------------------------------------

void GameModel::beginOpening() {
    GameState& s = state_;
    openingMemory_ = {};
    if (config_.gameType == GameType::Trening) {
        offerRestore(true);
        s.concreteShown = config_.cubeBlocking;
        s.openingRows = trainingComputerRows(config_, identity_.difficulty);
        s.trainingFilling = true;
    } else {
        s.blockingKnown = false;
        chaosPlaces_ = chooseChaosPlaces(config_, random_);
        chaosSlots_ = ::chaosSlots(chaosPlaces_);
        s.openingRows = maxRows;
        s.chaosFilling = true;
    }
}

bool GameModel::openingRowPending() const {
    return state_.gameRunning && state_.playedRows < state_.openingRows;
}

RowOutcome GameModel::playComputerRow() {
    GameState& s = state_;
    if (!openingRowPending()) return {};
    // The player's rows begin after the last row of the computer.
    if (s.playedRows + 1 == s.openingRows) s.trainingFilling = s.chaosFilling = false;
    const ComputerRow row = generateComputerRow(config_, s.secretCode, openingMemory_, random_);
    for (int i = 0; i < config_.positionCount; ++i)
        placeInFirstFreeCell(row.cubes[static_cast<size_t>(i)]);
    return confirmRow();
}

void GameModel::finishOpening() {
    GameState& s = state_;
    s.openingRows = 0;
    s.trainingFilling = s.chaosFilling = false;
    if (!s.gameRunning) return;
    if (config_.gameType == GameType::Trening && s.blockingKnown) s.concreteOffered = true;
    s.rowMarksShown = settings_.rowMarking;
}

void GameModel::startChaosSecondPhase() {
    GameState& s = state_;
    s.chaosSecondPhase = true;
    for (int i = 0; i < config_.positionCount; ++i)
        s.codeShown[static_cast<size_t>(i)] = !chaosPlaces_.hiddenColumn[static_cast<size_t>(i)];
    s.currentCubes.fill(0);
    s.placedCount = 0;
    s.rowLength = static_cast<int>(chaosSlots_.size());
    s.currentRowShown = true;
}

// --- the playing aids ---------------------------------------------------------------------

void GameModel::offerRestore(bool treningOnly) {
    const GameType type = config_.gameType;
    if (!state_.gameRunning || type == GameType::Klasika) return;
    if (treningOnly && type != GameType::Trening) return;
    state_.restoreOffered = true;
}

void GameModel::notePress() {
    offerRestore(false);
}

EditResult GameModel::enterHits() {
    GameState& s = state_;
    if (!s.gameRunning || !s.hitShown || s.placedCount != 0 || s.chaosSecondPhase) return {};
    offerRestore(true);
    for (int i = 0; i < config_.positionCount; ++i) {
        const size_t p = static_cast<size_t>(i);
        if (!s.codeShown[p] || s.currentCubes[p] != 0) continue;
        const int cube = s.secretCode[p];
        // In move mode the palette cube itself goes into the row, at its
        // normal size.
        if (moveMode()) s.blocked[static_cast<size_t>(cube)] = false;
        s.currentCubes[p] = cube;
        ++s.placedCount;
    }
    return countChanged(0);
}

void GameModel::unblockCubes() {
    offerRestore(true);
    unblockAll();
    if (state_.blockingKnown) state_.concreteOffered = true;
}

bool GameModel::rowMarkingApplies() const {
    return state_.gameRunning && config_.gameType != GameType::Klasika && settings_.rowMarking;
}

void GameModel::concrete() {
    GameState& s = state_;
    if (!s.gameRunning || !s.concreteOffered) return;
    s.concreteRunning = true;
    offerRestore(true);
    const ConcreteDeduction d =
        deduceAbsentCubes(config_.positionCount, s.secretCode, s.rowCubes, s.rowMarks);
    if (rowMarkingApplies())
        for (size_t r = 0; r < maxRows; ++r)
            if (d.markedRow[r]) s.rowLabels[r] = RowLabel::Marked;
    // The block gesture on each absent cube: a normal cube is blocked, a
    // blocked one stays blocked while "Betón" runs.
    for (int cube = 1; cube <= config_.cubeCount; ++cube)
        if (d.absent[static_cast<size_t>(cube)]) toggleBlock(cube);
    s.concreteRunning = false;
    s.concreteOffered = false;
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
    for (int r = 0; r < s.currentRow && r < maxRows; ++r)
        s.rowLabels[static_cast<size_t>(r)] = RowLabel::Reached;
    offerRestore(false);
}

// --- the clock --------------------------------------------------------------------------------

TickOutcome GameModel::tick() {
    GameState& s = state_;
    TickOutcome out;
    if (!s.clockRunning) return out;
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
    if (timeUp && s.gameRunning) out.end = endGame();
    return out;
}

// --- records ------------------------------------------------------------------------------------

RecordEntry GameModel::newRecordEntry(const QString& holderName) const {
    const int game = identity_.gameNumber;
    if (game < 1 || game > standardGameCount) return {};
    RecordEntry e = records_[static_cast<size_t>(game - 1)];
    e.bestRows = state_.currentRow;
    e.bestScore = state_.score;
    e.bestTime = recordTimeText(elapsedText());
    e.holderName = recordNameText(holderName);
    return e;
}

void GameModel::showArchivedGame(const ArchivedGame& game, int index) {
    if (index < 0 || index >= standardGameCount) return;
    GameState& s = state_;
    GameConfig config = config_;
    config.numbersFromZero = false;
    applyGameCode(index, config);
    config.cubeLook = static_cast<CubeLook>(archivedCubeLook(game.cubeLabels));
    setConfig(config);
    resetBoard();
    // A background the program does not know leaves the board's as it is.
    if (game.environment >= static_cast<int>(settings::Environment::None) &&
        game.environment <= static_cast<int>(settings::Environment::Photo2))
        settings_.environment = static_cast<settings::Environment>(game.environment);

    for (size_t k = 1; k <= maxCubes; ++k) {
        // A blocked cube is stored with its label negated.
        s.cubeLabels[k] = std::abs(game.cubeLabels[k]);
        s.blocked[k] = game.cubeLabels[k] < 0 && static_cast<int>(k) <= config_.cubeCount;
    }
    s.secretCode = game.secretCode;
    s.rowCubes = game.rowCubes;
    s.rowPegs = game.rowPegs;
    s.playedRows = std::clamp(records_[static_cast<size_t>(index)].bestRows, 0, maxRows);
    for (int r = 0; r < s.playedRows; ++r) s.rowLabels[static_cast<size_t>(r)] = RowLabel::Reached;
    for (int i = 0; i < config_.positionCount; ++i) s.codeShown[static_cast<size_t>(i)] = true;
    s.archiveShown = true;
}

void GameModel::commitRecord(const RecordEntry& entry) {
    const int game = entry.gameNumber;
    if (game < 1 || game > standardGameCount) return;
    records_[static_cast<size_t>(game - 1)] = entry;
    state_.recordScore = entry.bestScore;
}
