// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/RecordConsistency.h"

#include "game/Identity.h"
#include "rules/Evaluation.h"

#include <algorithm>
#include <span>

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

int digit(QChar c) {
    return c.unicode() - u'0';
}

// A holder's name as the new-record dialog gives it: 10 characters of text,
// no control character among them.
bool printableName(const QString& name) {
    return name.size() == 10 &&
           std::all_of(name.begin(), name.end(), [](QChar c) { return c.isPrint(); });
}

bool textsOfTheirForm(const RecordEntry& record, const ArchivedGame& game) {
    return printableName(record.holderName) && printableName(game.record.holderName) &&
           recordTimeSeconds(record.bestTime).has_value();
}

// The record is one of a standard game, and the archived game carries it.
bool standardRecord(const RecordEntry& record, const ArchivedGame& game) {
    if (!isStandardGame(record.gameNumber)) return false;
    const StandardGame& standard = standardGames()[static_cast<size_t>(record.gameNumber - 1)];
    if (record.difficulty != standard.difficulty ||
        record.gameCode !=
            QLatin1String(standard.code.data(), static_cast<qsizetype>(standard.code.size())))
        return false;
    if (record.bestRows < 1 || record.bestRows > maxRows || record.bestScore < 1 ||
        record.bestScore > maxRecordScore)
        return false;
    const RecordEntry& carried = game.record;
    return game.present && carried.gameNumber == record.gameNumber &&
           carried.difficulty == record.difficulty && carried.bestRows == record.bestRows &&
           carried.bestTime == record.bestTime && carried.bestScore == record.bestScore &&
           carried.gameCode == record.gameCode &&
           carried.holderName.left(8) == record.holderName.left(8);
}

// Cubes 1..cubeCount on the positions of the configuration, nothing after
// them, and no cube twice unless cubes may repeat.
bool fitsConfiguration(const CodeCubes& cubes, const GameConfig& config) {
    const auto positions = static_cast<size_t>(config.positionCount);
    for (size_t i = 0; i < cubes.size(); ++i) {
        if (i >= positions) {
            if (cubes[i] != 0) return false;
            continue;
        }
        if (cubes[i] < 1 || cubes[i] > config.cubeCount) return false;
        if (config.cubeOnce &&
            std::find(cubes.begin(), cubes.begin() + static_cast<std::ptrdiff_t>(i), cubes[i]) !=
                cubes.begin() + static_cast<std::ptrdiff_t>(i))
            return false;
    }
    return true;
}

// The labels of cubes 1..cubeCount as a new game draws them: grey numbered
// cubes, coloured ones, or the mix of odd numbered and even coloured cubes;
// the numbers run 1..cubeCount (or 0..cubeCount - 1) without option N and
// are distinct numbers below 1000 with it. A label is negated for a cube
// that stood blocked, which only option B allows.
bool drawnCubeNumbers(const std::array<int, maxCubes + 1>& labels, const GameConfig& config) {
    const int cubes = config.cubeCount;
    int coloured = 0;
    int evenColoured = 0;
    std::optional<int> firstNumber;
    std::array<bool, colouredCubeLabel> used{};
    for (int k = 1; k <= cubes; ++k) {
        int label = labels[static_cast<size_t>(k)];
        if (label < 0) {
            if (!config.cubeBlocking) return false;
            label = -label;
        }
        if (label == colouredCubeLabel) {
            ++coloured;
            if (k % 2 == 0) ++evenColoured;
            continue;
        }
        if (label >= colouredCubeLabel) return false;
        if (config.randomNumbers) {
            if (used[static_cast<size_t>(label)]) return false;
            used[static_cast<size_t>(label)] = true;
            continue;
        }
        // Without option N every number is the cube's own, counted from 1
        // or from 0.
        const int from = label - (k - 1);
        if (!firstNumber) firstNumber = from;
        if (from != *firstNumber || (from != 0 && from != 1)) return false;
    }
    const int evenCubes = cubes / 2;
    const bool mix = coloured == evenCubes && evenColoured == evenCubes;
    return coloured == 0 || coloured == cubes || mix;
}

CodeCubes markersOf(RowScore score) {
    CodeCubes pegs{};
    for (int i = 0; i < maxPositions; ++i)
        pegs[static_cast<size_t>(i)] = i < score.hits                     ? 1
                                       : i < score.hits + score.displaced ? -1
                                                                          : 0;
    return pegs;
}

} // namespace

std::optional<int> recordTimeSeconds(const QString& time) {
    if (time.size() != 8 || time[2] != u':' || time[5] != u':') return std::nullopt;
    const bool oneDigitHour = time[0] == u' ' && isDigit(time[1]);
    const bool twoDigitHours = time[0] >= u'1' && time[0] <= u'9' && isDigit(time[1]);
    if (!oneDigitHour && !twoDigitHours) return std::nullopt;
    for (int i : {3, 6})
        if (time[i] < u'0' || time[i] > u'5' || !isDigit(time[i + 1])) return std::nullopt;
    const int hours = (oneDigitHour ? 0 : digit(time[0]) * 10) + digit(time[1]);
    const int minutes = digit(time[3]) * 10 + digit(time[4]);
    const int seconds = digit(time[6]) * 10 + digit(time[7]);
    return hours * 3600 + minutes * 60 + seconds;
}

int highestRecordScore(int rows, int seconds) {
    int score = startScore - std::max(0, seconds - 1);
    // Row r is confirmed with row r + 1 to follow.
    for (int row = 1; row < rows; ++row) score -= rowPenalty(row + 1);
    return std::min(score, maxRecordScore);
}

RecordFault recordFault(const RecordEntry& record, const ArchivedGame& game) {
    if (!textsOfTheirForm(record, game)) return RecordFault::Texts;
    if (!standardRecord(record, game)) return RecordFault::Game;
    GameConfig config;
    applyGameCode(record.gameNumber - 1, config);
    if (!fitsConfiguration(game.secretCode, config)) return RecordFault::SecretCode;
    if (!drawnCubeNumbers(game.cubeLabels, config)) return RecordFault::CubeNumbers;

    const int rows = record.bestRows;
    for (int r = 0; r < maxRows; ++r) {
        const CodeCubes& cubes = game.rowCubes[static_cast<size_t>(r)];
        const bool played = r < rows;
        if (played ? !fitsConfiguration(cubes, config) : cubes != CodeCubes{})
            return RecordFault::RowCubes;
    }
    const auto positions = static_cast<size_t>(config.positionCount);
    const std::span<const int> code(game.secretCode.data(), positions);
    for (int r = 0; r < maxRows; ++r) {
        const size_t at = static_cast<size_t>(r);
        const bool played = r < rows;
        const RowScore score =
            played ? scoreRow(code, std::span<const int>(game.rowCubes[at].data(), positions))
                   : RowScore{};
        if (game.rowPegs[at] != markersOf(score)) return RecordFault::Markers;
        // The game ends with the first row that solves the code.
        if (played && (score.hits == config.positionCount) != (r == rows - 1))
            return RecordFault::WinningRow;
    }
    const int seconds = *recordTimeSeconds(record.bestTime);
    if (record.bestScore > highestRecordScore(rows, seconds)) return RecordFault::Score;
    return RecordFault::None;
}
