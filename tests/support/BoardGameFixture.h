// SPDX-License-Identifier: GPL-3.0-or-later
// The game of the board alone with its playing aids, on a clock and a random
// source that the test controls and the built-in records.
#pragma once

#include "rules/BoardGame.h"
#include "rules/GameAids.h"
#include "rules/Preferences.h"

#include "support/Fakes.h"

#include <gtest/gtest.h>

namespace testing_support {

struct BoardGameFixture : ::testing::Test {
    FakeClock clock;
    ScriptedRandom random;
    Preferences preferences;
    RecordTable records = builtInRecords();
    BoardGame game{clock, random, preferences, records};
    GameAids aids{game};

    // The configuration of a game of this type, size and options, with cubes
    // of the given look.
    void configure(GameType type, int positions, int cubes, bool revealHits, bool cubeOnce,
                   CubeLook look = CubeLook::Grey) {
        GameConfig c = game.config();
        c.gameType = type;
        c.positionCount = positions;
        c.cubeCount = cubes;
        c.revealHits = revealHits;
        c.cubeOnce = cubeOnce;
        c.cubeLook = look;
        game.setConfig(c);
    }
};

} // namespace testing_support
