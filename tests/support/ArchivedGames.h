// SPDX-License-Identifier: GPL-3.0-or-later
// Archived games for the tests of the record files and the exchange: the
// record fields of a table entry and a board that tells one game apart from
// another.
#pragma once

#include "records/ArchiveFile.h"

namespace testing_support {

// A game for the record of `entry`, whose board `mark` tells apart.
inline ArchivedGame markedGameOf(const RecordEntry& entry, int mark) {
    ArchivedGame g = archivedGameOf(entry);
    for (int k = 1; k <= 25; ++k) g.cubeLabels[k] = (k * mark) % 999 + 1;
    g.secretCode = {mark % 5 + 1, 2, 3, 4, 5, 0, 0, 0};
    for (int r = 0; r < entry.bestRows && r < maxRows; ++r) {
        g.rowCubes[r] = {r + 1, mark % 7 + 1, 3, 4, 5, 0, 0, 0};
        g.rowPegs[r] = {1, -1, 0, 0, 0, 0, 0, 0};
    }
    return g;
}

} // namespace testing_support
