// SPDX-License-Identifier: GPL-3.0-or-later
// A game's configuration by its size and its options, for the coach's tests
// and figures.
#pragma once

#include "game/GameConfig.h"

namespace testing_support {

inline GameConfig configOf(int positions, int cubes, bool once, bool revealHits) {
    GameConfig c;
    c.positionCount = positions;
    c.cubeCount = cubes;
    c.cubeOnce = once;
    c.revealHits = revealHits;
    return c;
}

} // namespace testing_support
