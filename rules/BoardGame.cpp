// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/BoardGame.h"

#include "game/Identity.h"
#include "records/ArchiveFile.h"
#include "rules/GameClock.h"
#include "rules/GameHistory.h"
#include "rules/Preferences.h"

#include <algorithm>
#include <cstdlib>
#include <span>

// The call of identify() gives the identity and the record score values that match the initial
// configuration before any setConfig().
BoardGame::BoardGame(sys::Clock& clock, sys::RandomSource& random, Preferences& preferences,
                     const RecordTable& records)
    : clock_(clock), random_(random), preferences_(preferences), records_(records) {
    identify();
}

// Takes a configuration over without touching the rows, the cubes or the stage;
// applyConfiguration() adds the board reset. The look is corrected before identify(), which reads
// the whole configuration, and the favourites come last because they are given the new identity.
void BoardGame::setConfig(const GameConfig& config) {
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

// The running game is left before the configuration changes, because its history entry is made
// from config_ and identity_. The same call inside resetBoard() would come too late and describe
// the old game with the new settings.
void BoardGame::applyConfiguration(const GameConfig& config) {
    leaveRunningGame();
    setConfig(config);
    resetBoard();
}

// Neither stops a running game nor derives the identity again. Klasika puts the score back to its
// start even when the type was Klasika already.
void BoardGame::setGameType(GameType type) {
    // Another type ends the replay's figures: the status shows the new
    // type's own.
    const bool changed = type != config_.gameType;
    if (changed) state_.archiveShown = false;
    config_.gameType = type;
    if (type == GameType::Klasika) state_.score = startScore;
    // The favourites remember a game type.
    if (changed) followFavourites();
}

// Derives the identity from config_ and must run again after each change of it. Game numbers start
// at 1 and the table at 0, so game 1 reads entry 0. A non-standard game leaves the record score as
// it was, so that score has a meaning only together with nonStandard.
void BoardGame::identify() {
    identity_ = ::identify(config_);
    if (!identity_.nonStandard)
        state_.recordScore = records_[static_cast<size_t>(identity_.gameNumber - 1)].bestScore;
}

void BoardGame::deriveGameForm() {
    giveFormOfGame(config_, identity_.gameNumber);
}

bool BoardGame::editing() const {
    return state_.gameRunning() || state_.enteringCode();
}

// The verdict outlives the second phase: stopGame() changes the stage but leaves chaos_ alone, so
// the slots stay on show until resetGameState() clears it.
bool BoardGame::chaosSlotsShown() const {
    return state_.chaosSecondPhase() || chaos_.verdict.has_value();
}

// --- a fresh state -----------------------------------------------------------------------

void BoardGame::resetGameState() {
    // Clears the score, the clock values, the stage and the offers, but not the rows, the cubes or
    // the code. loadedGame is left alone on purpose of the order of calls: numberCubes() runs
    // afterwards and still has to see it.
    GameState& s = state_;
    ++gameStates_;
    s.currentRow = 1;
    s.rowLength = config_.positionCount;

    s.startMsOfDay = 0;
    s.elapsedMs = 0;
    s.lastTickElapsedMs = 0;
    s.score = startScore;

    // A caller that starts a game sets its own stage, and playerGame where needed, after this
    // reset; set earlier, both would be lost here.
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
    chaos_ = {};
}

// Gives the cubes 1..cubeCount their labels and then draws the secret code, unless the player
// enters it or a file supplies it. Because playerGame and loadedGame decide this, both must be
// right before the call.
void BoardGame::numberCubes() {
    GameState& s = state_;
    if (config_.cubeLook != CubeLook::Coloured) {
        if (!s.loadedGame) s.cubeLabels = drawCubeNumbers(config_, random_);
    } else {
        for (int k = 1; k <= config_.cubeCount; ++k) s.cubeLabels[k] = colouredCubeLabel;
    }
    if (config_.cubeLook == CubeLook::Mix) {
        // In the mixed look every second cube loses its number: of 5 cubes, 2 and 4 become
        // coloured while 1, 3 and 5 keep the numbers drawn or loaded.
        for (int k = 2; k <= config_.cubeCount; k += 2) s.cubeLabels[k] = colouredCubeLabel;
    }
    if (s.playerGame || s.loadedGame) return;

    auto code = drawSecretCode(config_, random_);
    if (!code) {
        // Distinct cubes cannot fill more positions than there are cubes: such
        // a configuration is played with "Kocka viackrát", the rule the
        // settings dialog applies when it is chosen there.
        config_.cubeOnce = false;
        // cubeOnce is part of the configuration the identity is derived from, so the identity is
        // renewed before the game goes on with the changed rule.
        identify();
        code = drawSecretCode(config_, random_);
    }
    // The array can be longer than the code; the cells behind the last position stay 0, which
    // stands for an empty cell.
    s.secretCode.fill(0);
    for (size_t i = 0; i < code->size() && i < s.secretCode.size(); ++i)
        s.secretCode[i] = (*code)[i];
}

// Also stops the clock flag, so leaveRunningGame() has to come before it: afterwards a game in
// progress would look as if no cube had been placed.
void BoardGame::clearRows() {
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

// Leaves an empty board with no game running. With forLoadedGame the loadedGame flag survives, and
// numberCubes() then keeps the labels and draws no code. The final identify() also picks up the
// current record score from the table.
void BoardGame::resetBoard(bool forLoadedGame) {
    leaveRunningGame();
    if (!forLoadedGame) state_.loadedGame = false;
    clearRows();
    resetGameState();
    numberCubes();
    state_.currentCubes.fill(0);
    clearBlocks();
    identify();
}

// --- starting a game ---------------------------------------------------------------------

void BoardGame::newComputerGame() {
    // From here the order matters: the old game is noted while its state is still whole, and only
    // then is the state reset.
    leaveRunningGame();
    GameState& s = state_;
    resetGameState();
    s.stage = Stage::Playing;
    clearBlocks();
    numberCubes();
    clearRows();
    // Must follow clearRows(), which marks the rows as unreached; startRow() then marks row 1 as
    // reached.
    startRow(1);
    // beginOpening() reads the difficulty from the identity, and numberCubes() may have changed
    // the configuration, so the identity is settled first.
    identify();
    s.blockingKnown = false;
    rowMarkingOffInKlasika();
    coachedByStrictPlay();
    if (config_.computerOpening()) beginOpening();
}

// Prepares the board for a code the player sets. playerGame becomes true before numberCubes(),
// which therefore labels the cubes but draws no code. No row is started here; confirmCode() does
// that once the code is complete.
void BoardGame::startCodeEntry() {
    leaveRunningGame();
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

// Turns code entry, or a game just loaded, into a running game. An incomplete code returns false
// and changes nothing. A loaded game skips that check and keeps the password and text it brought
// along, so the arguments are ignored for it.
bool BoardGame::confirmCode(const QString& password, const QString& authText) {
    GameState& s = state_;
    if (!s.loadedGame && (!s.enteringCode() || s.placedCount() != s.rowLength)) return false;
    // The stage is set first because offerRestore() and noteCoachShown() do nothing unless a game
    // runs.
    s.stage = Stage::Playing;
    s.playerGame = true;
    if (!s.loadedGame) {
        s.password = password;
        s.authText = authText;
    }
    startRow(s.currentRow);
    offerRestore(false);
    rowMarkingOffInKlasika();
    coachedByStrictPlay();
    if (config_.computerOpening()) beginOpening();
    return true;
}

// Writes to the preferences themselves, so the marking stays off after this game until it is set
// again.
void BoardGame::rowMarkingOffInKlasika() {
    if (config_.gameType == GameType::Klasika)
        preferences_.setSetting(settings::Flag::RowMarking, false);
}

// Puts the file's contents over the current configuration and starts it as a Klasika game of the
// player's code. The flags and labels are set before the board reset, the stage after it, because
// the reset reads the former and clears the latter.
void BoardGame::openSavedGame(const SavedGame& game) {
    leaveRunningGame();
    GameState& s = state_;
    GameConfig config = configOfSavedGame(game, config_);
    config.gameType = GameType::Klasika;
    setGameType(GameType::Klasika);
    setConfig(config);
    preferences_.setSetting(settings::Flag::TimeMeasured, game.timeMeasured);
    // Marking settings are taken over only from the current layout; with another layout the
    // player's own stay in force.
    if (game.layout == SavedGameLayout::Current) {
        preferences_.setSetting(settings::Flag::RowMarking, game.rowMarking);
        preferences_.setSetting(settings::Flag::ChaosMarking, game.chaosMarking);
    }
    s.loadedGame = true;
    s.password = game.password;
    s.authText = game.authText;
    // The numbers come from the file: the board reset keeps them and draws
    // no code.
    s.cubeLabels = cubeLabelsOfSavedGame(game, config_);
    resetBoard(true);
    // The reset has just cleared playerGame. The empty arguments of confirmCode() are not stored,
    // since loadedGame is set.
    s.playerGame = true;
    s.secretCode = game.secretCode;
    confirmCode({}, {});
}

SavedGame BoardGame::savedGame() const {
    return savedGameOf(config_, state_, preferences_.settings());
}

// Rows count from 1 and the label array from 0. The edited cubes are wiped, so a finished row must
// have been copied by freezeRow() before the next one starts.
void BoardGame::startRow(int row) {
    GameState& s = state_;
    s.rowLength = config_.positionCount;
    s.currentCubes.fill(0);
    s.currentRow = row;
    s.rowLabels[static_cast<size_t>(row - 1)] = RowLabel::Reached;
}

// --- editing the cells -------------------------------------------------------------------

int BoardGame::cubeAt(int cell) const {
    // Gives -1 for a cell outside the row and 0 for an empty one. Callers rely on this: "!= 0"
    // refuses an occupied and a nonexistent cell alike, and "<= 0" means there is no cube to take.
    if (cell < 0 || cell >= state_.rowLength) return -1;
    return state_.editCells()[static_cast<size_t>(cell)];
}

// Writes to the code during code entry and to the current row otherwise. The cell is not checked
// here; the callers ask cubeAt() first. cellEdits_ counts single writes, so a move adds 2, while
// clearing a whole row adds nothing.
void BoardGame::setCell(int cell, int cube) {
    CodeCubes& cells = state_.enteringCode() ? state_.secretCode : state_.currentCubes;
    cells[static_cast<size_t>(cell)] = cube;
    ++cellEdits_;
}

bool BoardGame::timeMeasured() const {
    return preferences_.settings().timeMeasured;
}

EditResult BoardGame::cellsChanged() {
    GameState& s = state_;
    EditResult r;
    r.done = true;
    if (s.gameRunning() && !s.clockStarted) {
        // The first cube of the game starts the clock; without time
        // measurement the game is played without one.
        s.clockStarted = true;
        r.clockStarted = true;
        // The start is kept as milliseconds since midnight, the form tick() hands to
        // elapsedBetween(). The computer's cubes pass through here too, so in a game with an
        // opening its first cube starts the clock.
        if (timeMeasured()) s.startMsOfDay = clock_.now().time().msecsSinceStartOfDay();
    }
    return r;
}

EditResult BoardGame::placeCube(int cube, int cell) {
    if (!editing() || !inPlay(cube) || state_.blocked[static_cast<size_t>(cube)]) return {};
    if (cubeAt(cell) != 0) return {};
    // In move mode the cube itself stands in a cell: it cannot be placed twice.
    if (moveMode() && state_.cellOf(cube) >= 0) return {};
    setCell(cell, cube);
    return cellsChanged();
}

// Only the first empty cell is tried: when placeCube() refuses the cube, the refusal is returned
// and no later cell is considered.
EditResult BoardGame::placeInFirstFreeCell(int cube) {
    if (state_.placedCount() >= state_.rowLength) return {};
    for (int i = 0; i < state_.rowLength; ++i)
        if (cubeAt(i) == 0) return placeCube(cube, i);
    return {};
}

// Equal cells are refused because clearing the source after writing the target would erase the
// cube. A move costs nothing and need not start the clock, since placing the cube has already done
// so.
EditResult BoardGame::moveCube(int from, int to) {
    if (!editing() || from == to) return {};
    const int cube = cubeAt(from);
    if (cube <= 0 || cubeAt(to) != 0) return {};
    setCell(to, cube);
    setCell(from, 0);
    EditResult r;
    r.done = true;
    return r;
}

EditResult BoardGame::takeBackCube(int cell) {
    if (!editing() || cubeAt(cell) <= 0) return {};
    setCell(cell, 0);
    int penalty = 0;
    if (state_.gameRunning()) {
        penalty = removalPenalty(state_.currentRow);
        // The score stops at 0 but the full penalty is reported: with a score of 3 and a penalty
        // of 5 the score becomes 0 and the result still says 5.
        state_.score = std::max(0, state_.score - penalty);
    }
    EditResult r = cellsChanged();
    r.penalty = penalty;
    return r;
}

void BoardGame::clearBlocks() {
    state_.blocked.fill(false);
}

// --- the rows ----------------------------------------------------------------------------

bool BoardGame::markRecordOutOfReach() {
    // Returns true only at the moment the score first falls below the record, so the caller can
    // announce it once; afterwards the flag keeps it silent. A score equal to the record is not
    // yet out of reach.
    GameState& s = state_;
    // A coached game has no record to reach.
    if (s.score < s.recordScore && !s.recordOutOfReach && !s.loadedGame && !s.coachUsed) {
        s.recordOutOfReach = true;
        return true;
    }
    return false;
}

// The common way in for the player's and the computer's rows. A row counts as full against
// rowLength, which in the second phase of Chaos is the number of slots instead of the number of
// positions.
RowOutcome BoardGame::confirmRow() {
    const GameState& s = state_;
    if (!s.gameRunning() || s.placedCount() != s.rowLength) return {};
    if (config_.gameType == GameType::Chaos) return confirmChaosRow();
    return confirmPlayedRow();
}

// Scores the current row and freezes it, but does not move on to the next row. Revealed hits add
// up over the rows, because codeShown is only ever set here.
RowScore BoardGame::evaluateRow() {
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

void BoardGame::freezeRow(int row, RowScore score) {
    GameState& s = state_;
    const size_t r = static_cast<size_t>(row - 1);
    s.rowCubes[r] = s.currentCubes;
    for (size_t k = 0; k < maxPositions; ++k) {
        const int slot = static_cast<int>(k);
        // Pegs are sorted by kind and say nothing about positions: 2 hits and 1 displaced cube
        // give 1, 1, -1 and then 0 in the remaining slots.
        s.rowPegs[r][k] = slot < score.hits ? 1 : slot < score.hits + score.displaced ? -1 : 0;
    }
    s.playedRows = row;
}

RowOutcome BoardGame::confirmPlayedRow() {
    GameState& s = state_;
    // Klasika is scored; Tréning is not, and its rows offer the aids.
    const bool scored = !config_.computerOpening();
    RowOutcome out;
    out.evaluated = true;
    // Judged before this row's penalty is charged, so a penalty that drops the score below the
    // record is noticed at a later row or tick.
    if (scored && timeMeasured() && !identity_.nonStandard)
        out.recordOutOfReach = markRecordOutOfReach();
    if (!scored) offerRestore(true);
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
    if (scored) {
        // startRow() has already moved currentRow on, so the charge is that of the new row:
        // confirming row 3 costs rowPenalty(4).
        s.score = std::max(0, s.score - rowPenalty(s.currentRow));
        return out;
    }
    // The player's rows begin after the last row of the computer.
    if (s.computerFilling() && s.playedRows >= s.openingRows) s.stage = Stage::Playing;
    // blockingKnown stays set for the game while blockingNew is used up, so the offer is raised
    // again only after a further row yields such a mark.
    if (s.blockingKnown && s.blockingNew) {
        s.concreteOffered = true;
        s.blockingNew = false;
    }
    return out;
}

RowOutcome BoardGame::confirmChaosRow() {
    GameState& s = state_;
    RowOutcome out;
    out.evaluated = true;
    out.row = s.currentRow;
    if (s.chaosSecondPhase()) {
        // One "OK" decides: the fill either reproduces all 15 evaluations or
        // the game is lost. The hidden cubes stay hidden.
        const std::span<const int> fill(s.currentCubes.data(), static_cast<size_t>(s.rowLength));
        // Kept in chaos_ and not only returned, since chaosSlotsShown() reads it after the game
        // has ended.
        chaos_.verdict =
            checkChaosFill(config_, s.secretCode, s.rowCubes, s.rowPegs, chaos_.places, fill);
        const bool won = chaos_.verdict->won;
        out.end.wasPlayerGame = s.playerGame;
        // The entry is made before stopGame() clears the flags it is built from. finishGame() is
        // not used here because it would uncover the whole code and empty the filled slots.
        noteEnd(won ? GameResult::Won : GameResult::Lost);
        stopGame(won);
        out.end.end = won ? GameEnd::Won : GameEnd::Lost;
        return out;
    }
    // The computer's rows: evaluated and frozen, but option A shows no hit
    // and option B marks no row.
    const int positions = config_.positionCount;
    // Scored directly instead of through evaluateRow(), which would uncover hits and set the row's
    // mark.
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

// Empties the cells being edited and charges the penalty of the current row. The fill must not go
// through startRow(), which would set rowLength back to the number of positions and lose the
// slots.
int BoardGame::cancelRow() {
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

// --- the coach -----------------------------------------------------------------------------

RowOutcome BoardGame::confirmPlayerRow() {
    const GameState& s = state_;
    const bool strict = preferences_.settings().strictPlay && config_.gameType != GameType::Chaos &&
                        s.stage == Stage::Playing && s.placedCount() == s.rowLength;
    // Only full rows of the stage Playing are checked, so the computer's opening and incomplete
    // rows go straight to confirmRow(). A refused row changes nothing: its cubes stay, no penalty
    // is charged and the row is not used up.
    if (strict) {
        const std::vector<coach::Clue> clues = coach::cluesOfGame(config_, s);
        coach::RowCheck check = coach::checkRow(config_, clues, s.currentCubes);
        if (!check.possible) {
            RowOutcome out;
            out.row = s.currentRow;
            out.refused = check;
            return out;
        }
    }
    return confirmRow();
}

bool BoardGame::recordAtStake() const {
    const GameState& s = state_;
    return s.gameRunning() && config_.gameType == GameType::Klasika && !identity_.nonStandard &&
           identity_.gameNumber >= 1 && timeMeasured() && !s.loadedGame && !s.playerGame;
}

// Once set, coachUsed lasts until the next fresh state and makes recordOffer() give None. The
// out-of-reach mark is withdrawn, as it has no meaning without a record to play for.
void BoardGame::noteCoachShown() {
    GameState& s = state_;
    if (!s.gameRunning()) return;
    s.coachUsed = true;
    s.recordOutOfReach = false;
}

void BoardGame::coachedByStrictPlay() {
    // Strict play checks every row the player confirms: a game played with
    // it is a coached game.
    if (preferences_.settings().strictPlay && config_.gameType != GameType::Chaos)
        noteCoachShown();
}

// --- the end of a game -------------------------------------------------------------------

void BoardGame::stopGame(bool won) {
    GameState& s = state_;
    // There are only two final stages: a game given up, abandoned or out of time also ends as
    // Lost. playerGame and loadedGame are cleared below, so a caller that needs them copies them
    // first.
    s.stage = won ? Stage::Won : Stage::Lost;
    s.hitShown = false;
    s.concreteOffered = false;
    s.restoreOffered = false;
    s.playerGame = false;
    s.loadedGame = false;
}

// To be asked after stopGame(), as it needs the stage Won; the two flags are passed in because
// that call has already cleared them. A better score with the player's own code is reported as
// NotStorable instead of being passed over.
RecordOffer BoardGame::recordOffer(bool wasPlayerGame, bool wasLoadedGame) const {
    const int game = identity_.gameNumber;
    if (!state_.gameWon() || identity_.nonStandard || game < 1 || !timeMeasured() ||
        wasLoadedGame || config_.computerOpening() || state_.coachUsed)
        return RecordOffer::None;
    if (!beatsStoredRecord()) return RecordOffer::None;
    return wasPlayerGame ? RecordOffer::NotStorable : RecordOffer::Offer;
}

bool BoardGame::beatsStoredRecord() const {
    const RecordEntry* stored = recordOf(records_, identity_.gameNumber);
    return !identity_.nonStandard && stored && beatsRecord(state_.score, *stored);
}

// Has to run before stopGame(), since it recognises the fill by its stage, and after noteEnd(),
// which should still see the state as played.
void BoardGame::endChaosFill() {
    GameState& s = state_;
    if (!s.chaosSecondPhase()) return;
    // A game ended during the fill (given up or out of time) leaves no input
    // slots: the rows and the code are what the board shows.
    s.currentCubes.fill(0);
    s.rowLength = config_.positionCount;
}

EndOutcome BoardGame::endGame() {
    Q_ASSERT_X(state_.gameRunning(), "endGame", "a game runs");
    return finishGame(GameResult::GivenUp);
}

// Holds a single entry, replaced by the next end of a game. It is a snapshot of the state, so it
// is taken before anything is cleared.
void BoardGame::noteEnd(GameResult result) {
    endedGame_ =
        historyEntryOf(config_, identity_, state_, timeMeasured(), result, clock_.now());
}

// Called before whatever replaces the board. A game without a single cube placed is not noted as
// given up and its stage is left for the caller to reset; a second call after a stopped game does
// nothing.
void BoardGame::leaveRunningGame() {
    if (!state_.gameRunning() || !state_.clockStarted) return;
    noteEnd(GameResult::GivenUp);
    endChaosFill();
    stopGame(false);
}

void BoardGame::noteRecordStored() {
    if (endedGame_ && endedGame_->won() && endedGame_->scored) endedGame_->recordSet = true;
}

// The end for games won, lost, given up or out of time: copy the flags, note the entry, tidy a
// Chaos fill, stop, uncover the code. The offer comes last because it depends on the stage
// stopGame() sets.
EndOutcome BoardGame::finishGame(GameResult result) {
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

// Unlike endGame(), it neither uncovers the code nor considers a record, and reports Abandoned
// although the stage becomes Lost.
EndOutcome BoardGame::abandonGame() {
    Q_ASSERT_X(state_.gameRunning(), "abandonGame", "a game runs");
    EndOutcome out;
    out.wasPlayerGame = state_.playerGame;
    noteEnd(GameResult::GivenUp);
    endChaosFill();
    stopGame(false);
    out.end = GameEnd::Abandoned;
    return out;
}

// --- Tréning and Chaos -------------------------------------------------------------------

void BoardGame::beginOpening() {
    GameState& s = state_;
    openingMemory_ = {};
    s.stage = Stage::Opening;
    // Trening gives the computer a number of rows that depends on the difficulty and leaves the
    // rest to the player. In Chaos the computer plays all rows, and the places to fill are chosen
    // before the first of them.
    if (config_.gameType == GameType::Trening) {
        offerRestore(true);
        s.concreteShown = config_.cubeBlocking;
        s.openingRows = trainingComputerRows(config_, identity_.difficulty);
    } else {
        s.blockingKnown = false;
        chaos_.places = chooseChaosPlaces(config_, random_);
        chaos_.inputs = chaosSlots(chaos_.places);
        s.openingRows = maxRows;
    }
}

bool BoardGame::openingRowPending() const {
    // With 4 opening rows this holds while 0 to 3 rows are played and ends with the fourth.
    return state_.computerFilling() && state_.playedRows < state_.openingRows;
}

// Plays through the same steps as a player, so clock, cells and evaluation behave alike, but calls
// confirmRow() directly and so skips the strict check. openingMemory_ carries what the generator
// keeps from one row to the next.
RowOutcome BoardGame::playComputerRow() {
    GameState& s = state_;
    if (!openingRowPending()) return {};
    const ComputerRow row = generateComputerRow(config_, s.secretCode, openingMemory_, random_);
    for (int i = 0; i < config_.positionCount; ++i)
        placeInFirstFreeCell(row.cubes[static_cast<size_t>(i)]);
    return confirmRow();
}

// The aids held back during the opening appear now. openingRows is cleared even when the game has
// ended meanwhile, so no further computer row is pending.
void BoardGame::finishOpening() {
    GameState& s = state_;
    s.openingRows = 0;
    if (!s.gameRunning()) return;
    if (config_.gameType == GameType::Trening && s.blockingKnown) s.concreteOffered = true;
    s.rowMarksShown = preferences_.settings().rowMarking;
}

void BoardGame::startChaosSecondPhase() {
    GameState& s = state_;
    s.stage = Stage::ChaosFill;
    for (int i = 0; i < config_.positionCount; ++i)
        s.codeShown[static_cast<size_t>(i)] = !chaos_.places.hiddenColumn[static_cast<size_t>(i)];
    s.currentCubes.fill(0);
    // From here a cell means an input slot: with 3 slots, cubes go into cells 0 to 2 and
    // confirmRow() accepts the fill once all 3 are placed.
    s.rowLength = static_cast<int>(chaos_.inputs.size());
}

// With treningOnly the offer is limited to Trening; without it Chaos gets it too. Klasika never
// does.
void BoardGame::offerRestore(bool treningOnly) {
    const GameType type = config_.gameType;
    if (!state_.gameRunning() || type == GameType::Klasika) return;
    if (treningOnly && type != GameType::Trening) return;
    state_.restoreOffered = true;
}

void BoardGame::followFavourites() {
    preferences_.followFavourites(config_, identity_);
}

// --- the clock ---------------------------------------------------------------------------

TickOutcome BoardGame::tick() {
    GameState& s = state_;
    TickOutcome out;
    if (!s.clockRunning()) return out;
    s.elapsedMs = elapsedBetween(s.startMsOfDay, clock_.now().time().msecsSinceStartOfDay());
    const bool scored = !config_.computerOpening();
    if (scored) {
        // Time that passed without a tick is charged in full.
        const double gapSeconds = static_cast<double>(s.elapsedMs - s.lastTickElapsedMs) / 1000.0;
        // The fraction is dropped and the tick's own point is taken further down: a gap of 5.5 s
        // costs 5 + 1 = 6 points, one of 2 s or less just 1.
        if (gapSeconds > 2.0) s.score -= static_cast<int>(gapSeconds);
        s.lastTickElapsedMs = s.elapsedMs;
    }
    s.score = std::max(0, s.score - 1);
    if (timeMeasured() && scored && !identity_.nonStandard)
        out.recordOutOfReach = markRecordOutOfReach();

    // A scored game runs out when its score reaches 0, whether by ticks or penalties; Trening and
    // Chaos end by elapsed time, whatever their score.
    const bool timeUp = scored ? s.score <= 0 : s.elapsedMs >= openingGameTimeLimitMs;
    if (timeUp && s.gameRunning()) out.end = finishGame(GameResult::OutOfTime);
    return out;
}

// --- the archive -------------------------------------------------------------------------

void BoardGame::showArchivedGame(const ArchivedGame& game, int index) {
    // The index starts at 0 and the game numbers at 1; an index that belongs to no standard game
    // leaves the board untouched.
    if (!isStandardGame(index + 1)) return;
    leaveRunningGame();
    GameState& s = state_;
    GameConfig config = config_;
    config.numbersFromZero = false;
    // An archived game is a Klasika game.
    config.gameType = GameType::Klasika;
    applyGameCode(index, config);
    config.cubeLook = static_cast<CubeLook>(archivedCubeLook(game.cubeLabels));
    setConfig(config);
    // The reset draws fresh labels and a code and clears the rows, so everything taken from the
    // archive has to be written after it. No game runs afterwards, which keeps the shown cells
    // from being edited.
    resetBoard();
    // A background the program does not know leaves the board's as it is.
    if (const std::optional<settings::Environment> shown = settings::environmentOf(game.environment))
        preferences_.setEnvironment(*shown);

    const RestoredCubes cubes = restoredCubes(game.cubeLabels, config_.cubeCount);
    s.cubeLabels = cubes.labels;
    s.blocked = cubes.blocked;
    s.secretCode = game.secretCode;
    s.rowCubes = game.rowCubes;
    s.rowPegs = game.rowPegs;
    // The number of rows comes from the record table, not from the archived game, and is clamped
    // because it bounds the loop over rowLabels.
    s.playedRows = std::clamp(records_[static_cast<size_t>(index)].bestRows, 0, maxRows);
    for (int r = 0; r < s.playedRows; ++r) s.rowLabels[static_cast<size_t>(r)] = RowLabel::Reached;
    for (int i = 0; i < config_.positionCount; ++i) s.codeShown[static_cast<size_t>(i)] = true;
    s.archiveShown = true;
}
