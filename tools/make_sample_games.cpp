// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the four sample saved games delivered with the program into the
// program folder's "Data" subfolder:
//
//   make_sample_games [output folder]
//
// Each game is one a second player could have set and saved; the files are
// written with the program's own saved-game codec, from a fixed seed, so that
// a run writes the same files again. Each file is read back before the tool
// reports success.

#include "game/Identity.h"
#include "records/DataFolder.h"
#include "rules/Evaluation.h"
#include "rules/SavedGame.h"
#include "system/SeededRandom.h"

#include <QDir>
#include <QTextStream>

#include <cstdint>
#include <vector>

namespace {

using sys::SeededRandom;

struct Sample {
    const char* fileName;
    int positions;
    int cubes;
    bool revealHits;
    bool cubeOnce;
    bool randomNumbers;
    bool cubeBlocking;
    int cubeLook; // 0 grey, 1 coloured, 2 mix
    std::vector<int> code;
    const char* password; // UTF-8
    const char* authText; // UTF-8
};

// The games. A first game is easy and open: the player can give up and see
// the code. The championship games are hard and guarded by a password; the
// authorisation text proves the win.
const Sample samples[] = {
    // Game 1 (EASY): 5 positions, 11 coloured cubes, hits shown, blocking.
    {"First_game.dvt", 5, 11, true, true, false, true, 1, {3, 9, 1, 6, 11}, "", ""},
    // Game 4: 6 positions, 11 grey numbered cubes, hits shown, blocking.
    {"Prva_hra.dvt", 6, 11, true, true, false, true, 0, {7, 2, 10, 5, 1, 8}, "", ""},
    // Game 176: 7 positions, 19 cubes that may repeat, random numbers, mixed
    // cubes, no hits shown.
    {"Majstrovstva_Slovenska_v_hre_MASTER_MIND.dvt",
     7,
     19,
     false,
     false,
     true,
     true,
     2,
     {12, 4, 4, 17, 1, 19, 12},
     "Krivan2655",
     "Gratulujem, majster Slovenska!"},
    // Game 192 (GOLD): 8 positions, 25 grey cubes with random numbers, no
    // hits shown, cubes may repeat, no blocking.
    {"World_MASTER_MIND_Championship.dvt",
     8,
     25,
     false,
     false,
     true,
     false,
     0,
     {21, 8, 8, 25, 3, 14, 21, 6},
     "Gold-8x25",
     "Well done, world champion!"},
};

} // namespace

int main(int argc, char** argv) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString folder =
        argc > 1 ? QString::fromLocal8Bit(argv[1])
                 : QStringLiteral(DORVANTA_PROGRAMFOLDER_DIR "/") + kSavedGamesFolderName;
    if (!QDir().mkpath(folder)) {
        err << "cannot create " << folder << "\n";
        return 1;
    }

    std::uint64_t seed = 0x44565431; // "DVT1"
    for (const Sample& s : samples) {
        SeededRandom random(seed++);
        GameConfig config;
        config.positionCount = s.positions;
        config.cubeCount = s.cubes;
        config.revealHits = s.revealHits;
        config.cubeOnce = s.cubeOnce;
        config.randomNumbers = s.randomNumbers;
        config.cubeBlocking = s.cubeBlocking;
        config.cubeLook = static_cast<CubeLook>(s.cubeLook);
        config.numbersFromZero = false;

        GameState state;
        std::copy(s.code.begin(), s.code.end(), state.secretCode.begin());
        state.cubeLabels = drawCubeNumbers(config, random);
        state.password = QString::fromUtf8(s.password);
        state.authText = QString::fromUtf8(s.authText);

        // Time is measured; a confirmed Klasika game has row marking off.
        settings::Settings settings;
        settings.timeMeasured = true;
        settings.rowMarking = false;
        settings.chaosMarking = false;

        const SavedGame game = savedGameOf(config, state, settings);
        const QString path = QDir(folder).filePath(QString::fromLatin1(s.fileName));
        if (!writeSavedGameFile(path, game, random)) {
            err << "cannot write " << path << "\n";
            return 1;
        }
        if (readSavedGameFile(path) != game) {
            err << path << " does not read back as written\n";
            return 1;
        }
        const GameIdentity id = identify(config);
        out << "wrote " << path << " (" << id.gameCode << ", game " << id.gameNumberText
            << (game.password.isEmpty() ? QString(", no password")
                                        : ", password \"" + game.password + "\"")
            << ")\n";
    }
    return 0;
}
