// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the archive delivered with the program, "Dorvanta.zar": the record
// games of the sixteen records the program carries, and empty slots for the
// other standard games.
//
//   make_archive [output file]
//
// Each record game is played here by a solver against a secret code drawn
// from a fixed seed, so that a run writes the same file again. The solver
// plays as a careful player would: a few opening rows of consecutive cubes
// (as "Rýchly štart" does), then rows that agree with the markers of the
// rows it still has in mind, keeping the hits that option A reveals and
// blocking, with option B, the cubes of rows that scored nothing. A game is
// kept when it is won on exactly the row of its record; the record's time,
// score and holder are copied, since the start-up scan marks a record as
// archived only when rows, time, score, name and code agree.
//
// An empty slot is what a rebuilt archive holds for a game without its
// record game: present flag 0, the record's 34 bytes, zeros after them.

#include "game/Identity.h"
#include "records/ArchiveFile.h"
#include "records/RecordFile.h"
#include "rules/Evaluation.h"
#include "system/SeededRandom.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

using sys::SeededRandom;

using Code = std::vector<int>;

struct PlayedRow {
    Code cubes;
    RowScore score;
};

// What the player knows when choosing the next row.
struct Knowledge {
    const GameConfig& config;
    const std::vector<PlayedRow>& rows;
    size_t remembered;                    // the latest rows whose markers the player keeps in mind
    std::vector<int> knownCube;           // option A: the cube revealed at a position, 0 = unknown
    std::vector<std::vector<bool>> notAt; // option A: cube proven not at a position
    std::vector<bool> blocked;            // option B: cubes blocked in the palette
};

// A row that agrees with everything the player knows, found by a search in
// random order; nothing when the search gives up.
class RowSearch {
public:
    RowSearch(const Knowledge& k, SeededRandom& random) : k_(k), random_(random) {
        const size_t first = k.rows.size() > k.remembered ? k.rows.size() - k.remembered : 0;
        for (size_t r = first; r < k.rows.size(); ++r) {
            Constraint c;
            c.row = k.rows[r].cubes;
            c.hits = k.rows[r].score.hits;
            c.common = k.rows[r].score.hits + k.rows[r].score.displaced;
            c.rowCount.assign(maxCubes + 1, 0);
            for (int v : c.row) ++c.rowCount[static_cast<size_t>(v)];
            constraints_.push_back(c);
        }
        positions_ = k.config.positionCount;
        codeCount_.assign(maxCubes + 1, 0);
        candidate_.assign(static_cast<size_t>(positions_), 0);
    }

    std::optional<Code> find() {
        nodes_ = 0;
        if (place(0)) return candidate_;
        return std::nullopt;
    }

private:
    struct Constraint {
        Code row;
        int hits = 0;
        int common = 0;
        std::vector<int> rowCount;
        int hitsSoFar = 0;
        int commonSoFar = 0;
    };

    bool place(int p) {
        if (++nodes_ > nodeLimit) return false;
        if (p == positions_) return true;
        std::vector<int> values;
        const int known = k_.knownCube[static_cast<size_t>(p)];
        if (known != 0) {
            values.push_back(known);
        } else {
            for (int v = 1; v <= k_.config.cubeCount; ++v) {
                if (k_.blocked[static_cast<size_t>(v)]) continue;
                if (k_.notAt[static_cast<size_t>(p)][static_cast<size_t>(v)]) continue;
                values.push_back(v);
            }
            for (size_t i = values.size(); i > 1; --i)
                std::swap(values[i - 1], values[static_cast<size_t>(random_.below(int(i)))]);
        }
        const int remaining = positions_ - p - 1;
        for (int v : values) {
            const auto uv = static_cast<size_t>(v);
            if (k_.config.cubeOnce && codeCount_[uv] > 0) continue;
            bool fits = true;
            for (Constraint& c : constraints_) {
                c.hitsSoFar += c.row[static_cast<size_t>(p)] == v;
                c.commonSoFar += codeCount_[uv] < c.rowCount[uv];
                if (c.hitsSoFar > c.hits || c.hitsSoFar + remaining < c.hits ||
                    c.commonSoFar > c.common || c.commonSoFar + remaining < c.common)
                    fits = false;
            }
            ++codeCount_[uv];
            candidate_[static_cast<size_t>(p)] = v;
            if (fits && place(p + 1)) return true;
            --codeCount_[uv];
            for (Constraint& c : constraints_) {
                c.commonSoFar -= codeCount_[uv] < c.rowCount[uv];
                c.hitsSoFar -= c.row[static_cast<size_t>(p)] == v;
            }
            if (nodes_ > nodeLimit) return false;
        }
        return false;
    }

    static constexpr long nodeLimit = 2'000'000;
    const Knowledge& k_;
    SeededRandom& random_;
    std::vector<Constraint> constraints_;
    int positions_ = 0;
    std::vector<int> codeCount_;
    Code candidate_;
    long nodes_ = 0;
};

struct PlayedGame {
    Code code;
    std::vector<PlayedRow> rows;
    std::vector<bool> blocked;
};

// Plays one game to its win or to row 15.
PlayedGame play(const GameConfig& config, SeededRandom& random, int openingRows,
                size_t remembered) {
    PlayedGame game;
    game.code = *drawSecretCode(config, random);
    const auto positions = static_cast<size_t>(config.positionCount);
    Knowledge k{config,
                game.rows,
                remembered,
                std::vector<int>(positions, 0),
                std::vector<std::vector<bool>>(positions, std::vector<bool>(maxCubes + 1, false)),
                std::vector<bool>(maxCubes + 1, false)};

    for (int row = 1; row <= maxRows; ++row) {
        Code cubes;
        if (row <= openingRows) {
            for (size_t i = 0; i < positions; ++i)
                cubes.push_back((row - 1) * config.positionCount + static_cast<int>(i) + 1);
        } else if (auto found = RowSearch(k, random).find()) {
            cubes = *found;
        } else {
            return game; // the player is lost; this game is not kept
        }
        const RowScore score = scoreRow(game.code, cubes);
        game.rows.push_back({cubes, score});
        if (score.hits == config.positionCount) break;

        if (config.revealHits)
            for (size_t i = 0; i < positions; ++i) {
                if (cubes[i] == game.code[i])
                    k.knownCube[i] = cubes[i];
                else
                    k.notAt[i][static_cast<size_t>(cubes[i])] = true;
            }
        if (rowMark(score, config.cubeBlocking, config.revealHits) == RowMark::NoCubeInCode)
            for (int v : cubes) k.blocked[static_cast<size_t>(v)] = true;
    }
    game.blocked = k.blocked;
    return game;
}

// The record game of entry e: the first seed whose game is won on the
// record's row.
std::optional<ArchivedGame> recordGame(const RecordEntry& e) {
    GameConfig config;
    applyGameCode(e.gameNumber - 1, config);
    config.numbersFromZero = false;
    const int fullRows = config.cubeCount / config.positionCount;

    for (std::uint64_t attempt = 0; attempt < 200'000; ++attempt) {
        SeededRandom random(std::uint64_t(e.gameNumber) << 32 | attempt);
        const int openingRows = random.below(fullRows + 1);
        const size_t remembered = std::array<size_t, 4>{maxRows, maxRows, 3, 2}[random.below(4)];
        const PlayedGame played = play(config, random, openingRows, remembered);
        if (static_cast<int>(played.rows.size()) != e.bestRows ||
            played.rows.back().score.hits != config.positionCount)
            continue;

        ArchivedGame g = archivedGameOf(e);
        g.environment = random.below(4);
        // GOLD is played with grey numbered cubes; random numbers need a look
        // that shows numbers.
        config.cubeLook = static_cast<CubeLook>(e.gameNumber == standardGameCount ? 0
                                                : config.randomNumbers ? 2 * random.below(2)
                                                                       : random.below(3));
        g.cubeLabels = drawCubeNumbers(config, random);
        for (int k = 1; k <= config.cubeCount; ++k) {
            auto& label = g.cubeLabels[static_cast<size_t>(k)];
            if (config.cubeLook == CubeLook::Coloured || (config.cubeLook == CubeLook::Mix && k % 2 == 0))
                label = colouredCubeLabel;
            if (played.blocked[static_cast<size_t>(k)]) label = -label;
        }
        std::copy(played.code.begin(), played.code.end(), g.secretCode.begin());
        for (size_t r = 0; r < played.rows.size(); ++r) {
            const PlayedRow& row = played.rows[r];
            std::copy(row.cubes.begin(), row.cubes.end(), g.rowCubes[r].begin());
            size_t slot = 0;
            for (int h = 0; h < row.score.hits; ++h) g.rowPegs[r][slot++] = 1;
            for (int d = 0; d < row.score.displaced; ++d) g.rowPegs[r][slot++] = -1;
        }
        g.oldRecordScore = 0;
        return g;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    QTextStream err(stderr);
    const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                    : QStringLiteral(DORVANTA_PROGRAMFOLDER_DIR "/Dorvanta.zar");
    const RecordTable table = builtInRecords();

    QByteArray archive;
    archive.reserve(archiveFileBytes);
    for (const RecordEntry& e : table) {
        if (e.bestScore == 0) {
            archive.append(emptyArchiveRecord(e));
            continue;
        }
        const auto game = recordGame(e);
        if (!game) {
            err << "no game of game number " << e.gameNumber << " is won on row " << e.bestRows
                << "\n";
            return 1;
        }
        archive.append(encodeArchivedGame(*game));
    }

    // The file must mark exactly the records the program carries.
    RecordTable scanned = table;
    scanArchive(archive, scanned);
    for (size_t i = 0; i < table.size(); ++i) {
        if (scanned[i].archived != (table[i].bestScore != 0)) {
            err << "record " << i + 1 << " does not match its archived game\n";
            return 1;
        }
    }

    QDir().mkpath(QFileInfo(output).absolutePath());
    QFile file(output);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(archive) != archive.size()) {
        err << "cannot write " << output << "\n";
        return 1;
    }
    QTextStream(stdout) << "wrote " << output << " (" << archive.size() << " bytes)\n";
    return 0;
}
