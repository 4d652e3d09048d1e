// SPDX-License-Identifier: GPL-3.0-or-later
// Forged and malformed records of game 30 (625_AkNB: 6 positions, 25 cubes,
// option N, each cube once), each with the rule of a won game it breaks, as
// another user of the computer could write them into the shared files: the
// record of 7200 points on row 6 in 1:30 by "Eva" with its game, changed.
// The rule's tests, the exchange's and the test of two players share them.
#pragma once

#include "rules/RecordConsistency.h"
#include "support/Exchange.h"

#include <functional>
#include <utility>
#include <vector>

namespace testing_support {

// Derives a set of test cases from one won game, each case a small change paired with the fault a
// check of the result should report. forgedRecordOf builds the untouched record and game anew,
// then runs the case's forge on the pair. Changes to record fields go through setRecord, so that
// the record and the game's copy of it stay equal. Where a code or played row changes, giveMarkers
// usually runs afterwards, because stale markers would be a second fault. Two cases expect None:
// the untouched game and the one with the highest score allowed.
struct ForgedRecord {
    const char* name; // a short name, for the helper of two players
    const char* what;
    // Changes the pair in place and keeps no state, so one case can be applied to any number of
    // new pairs.
    std::function<void(RecordEntry&, ArchivedGame&)> forge;
    RecordFault fault; // None: a record the game takes
};

// Record and game changed together, as a forger who writes both files would.
inline void setRecord(RecordEntry& record, ArchivedGame& game,
                      const std::function<void(RecordEntry&)>& change) {
    change(record);
    // The game carries its own copy of the record. Changing only one would leave the two at odds,
    // which is a different fault from the one a case is after.
    change(game.record);
}

// The list is built on the first call and shared by all callers; the reference stays valid until
// the program ends.
inline const std::vector<ForgedRecord>& forgedRecords() {
    static const std::vector<ForgedRecord> records = {
        {"won", "the record as it was won", [](RecordEntry&, ArchivedGame&) {}, RecordFault::None},
        {"escape-name", "a name with an escape sequence",
         [](RecordEntry& r, ArchivedGame& g) {
             // The escape character counts as one, so this name is ten characters long, as is the
             // one in the next case.
             setRecord(r, g,
                       [](RecordEntry& e) { e.holderName = QStringLiteral("\x1b[31mEva  "); });
         },
         RecordFault::Texts},
        {"unassigned-name", "a name with a byte the code page leaves unassigned",
         [](RecordEntry& r, ArchivedGame& g) {
             setRecord(r, g,
                       [](RecordEntry& e) { e.holderName = QStringLiteral("Eva\u0081      "); });
         },
         RecordFault::Texts},
        {"word-time", "a time that is not H:MM:SS",
         [](RecordEntry& r, ArchivedGame& g) {
             // Eight characters, as many as a real time such as " 0:01:30", so the length alone
             // does not give it away.
             setRecord(r, g, [](RecordEntry& e) { e.bestTime = QStringLiteral("quick!  "); });
         },
         RecordFault::Texts},
        {"minute-61", "a time of 61 minutes past the hour",
         [](RecordEntry& r, ArchivedGame& g) {
             // The shape is right here; only the minutes are out of range.
             setRecord(r, g, [](RecordEntry& e) { e.bestTime = QStringLiteral(" 0:61:00"); });
         },
         RecordFault::Texts},
        {"difficulty", "another game's difficulty",
         [](RecordEntry& r, ArchivedGame& g) {
             setRecord(r, g, [](RecordEntry& e) { e.difficulty = 7; });
         },
         RecordFault::Game},
        {"game-code", "another game's code",
         [](RecordEntry& r, ArchivedGame& g) {
             // Differs from the game's own code only in the case of the last letter, so a
             // comparison that ignores case would miss it.
             setRecord(r, g, [](RecordEntry& e) { e.gameCode = QStringLiteral("625_AkNb"); });
         },
         RecordFault::Game},
        {"absent-game", "a game not marked present",
         [](RecordEntry&, ArchivedGame& g) { g.present = false; }, RecordFault::Game},
        {"row-1-of-6", "9999 on row 1 in 0:00:01 with a game of six rows",
         [](RecordEntry& r, ArchivedGame& g) {
             // The board keeps its six played rows, so rows 2 to 6 now lie after the record's row
             // and still hold cubes.
             setRecord(r, g, [](RecordEntry& e) {
                 e.bestRows = 1;
                 e.bestScore = 9999;
                 e.bestTime = QStringLiteral(" 0:00:01");
             });
         },
         RecordFault::RowCubes},
        {"code-cube-26", "a code cube beyond the cubes of the game",
         [](RecordEntry&, ArchivedGame& g) {
             // The game has cubes 1 to 25, so 26 is the first number past the end.
             g.secretCode[0] = 26;
             giveMarkers(g);
         },
         RecordFault::SecretCode},
        {"code-cube-twice", "a code cube twice without option K",
         [](RecordEntry&, ArchivedGame& g) {
             g.secretCode[1] = g.secretCode[0];
             giveMarkers(g);
         },
         RecordFault::SecretCode},
        {"code-position-7", "a code cube past the game's six positions",
         [](RecordEntry&, ArchivedGame& g) { g.secretCode[6] = 1; }, RecordFault::SecretCode},
        {"number-twice", "two cubes with the same random number",
         [](RecordEntry&, ArchivedGame& g) { g.cubeLabels[2] = g.cubeLabels[1]; },
         RecordFault::CubeNumbers},
        {"number-1234", "a number of 1000 and more",
         [](RecordEntry&, ArchivedGame& g) { g.cubeLabels[3] = 1234; }, RecordFault::CubeNumbers},
        {"odd-coloured", "coloured odd cubes beside numbered even ones",
         [](RecordEntry&, ArchivedGame& g) {
             // Thirteen cubes, 1 to 25 in steps of two, lose their numbers while the twelve even
             // ones keep theirs.
             for (int k = 1; k <= 25; k += 2)
                 g.cubeLabels[static_cast<size_t>(k)] = colouredCubeLabel;
         },
         RecordFault::CubeNumbers},
        {"row-cube-0", "a row cube outside the game",
         [](RecordEntry&, ArchivedGame& g) {
             // Row 1 held cubes 2 to 7, and the 2 lost here is in the code, so the old markers
             // would no longer fit.
             g.rowCubes[0][0] = 0;
             giveMarkers(g);
         },
         RecordFault::RowCubes},
        {"row-cube-twice", "a row with a cube twice without option K",
         [](RecordEntry&, ArchivedGame& g) {
             // Row 2 goes from 3 4 5 6 7 8 to 3 3 5 6 7 8.
             g.rowCubes[1][1] = g.rowCubes[1][0];
             giveMarkers(g);
         },
         RecordFault::RowCubes},
        {"markers", "markers the row does not give",
         [](RecordEntry&, ArchivedGame& g) { g.rowPegs[2] = {1, 1, 1, 0, 0, 0, 0, 0}; },
         RecordFault::Markers},
        {"markers-after", "markers in a row after the record's",
         [](RecordEntry&, ArchivedGame& g) { g.rowPegs[9] = {-1, 0, 0, 0, 0, 0, 0, 0}; },
         RecordFault::Markers},
        {"early-win", "an earlier row that solves the code",
         [](RecordEntry&, ArchivedGame& g) {
             // Row 4 now wins although the record names row 6. With new markers it is a valid row
             // in itself, leaving the early win as the fault.
             g.rowCubes[3] = g.secretCode;
             giveMarkers(g);
         },
         RecordFault::WinningRow},
        {"no-win", "a record row that does not solve the code",
         [](RecordEntry&, ArchivedGame& g) {
             // Row 6 becomes 2 1 3 4 5 6 against the code 1 2 3 4 5 6: the right cubes, none
             // twice, but two of them out of place.
             std::swap(g.rowCubes[5][0], g.rowCubes[5][1]);
             giveMarkers(g);
         },
         RecordFault::WinningRow},
        {"score-8612", "more points than six rows in 1:30 allow",
         [](RecordEntry& r, ArchivedGame& g) {
             // The 90 is the record's time of 1:30 in seconds. One point above the limit must
             // fail, and the last case, exactly on it, must pass.
             setRecord(r, g, [](RecordEntry& e) { e.bestScore = highestRecordScore(6, 90) + 1; });
         },
         RecordFault::Score},
        {"score-8611", "all the points six rows in 1:30 allow",
         [](RecordEntry& r, ArchivedGame& g) {
             setRecord(r, g, [](RecordEntry& e) { e.bestScore = highestRecordScore(6, 90); });
         },
         RecordFault::None},
    };
    return records;
}

// The record and game of a forged record.
inline std::pair<RecordEntry, ArchivedGame> forgedRecordOf(const ForgedRecord& forged) {
    RecordEntry record = recordOf(30, 7200, QStringLiteral("Eva"));
    // Built before the forging, so every case starts from the same board. The score 7200 leaves no
    // remainder by 25, which makes the code 1 to 6; rows 1 to 5 are that code shifted by 1 to 5,
    // and row 6 solves it.
    ArchivedGame game = exchangeGameOf(record);
    forged.forge(record, game);
    return {record, game};
}

} // namespace testing_support
