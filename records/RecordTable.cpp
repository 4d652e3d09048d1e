// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordTable.h"

#include "game/Identity.h"

namespace {

// Makes the starting table in two passes: the first gives every entry its identity from the
// standard games and blank texts, the second lays the shipped records over some of them. Entry i
// is taken from standard game i, while a shipped record is placed by its game number.
struct ShippedRecord {
    int game;
    int rows;
    const char* time;
    int score;
    const char* holder;
};

// Times and names are copied without padding, so they are written here at their full 8 and 10
// characters.
constexpr ShippedRecord shipped[] = {
    {1, 4, " 0:00:21", 8779, "Glimwaver "},   {3, 10, " 0:03:01", 7519, "Glimwaver "},
    {6, 8, " 0:03:20", 7800, "Glimwaver "},   {12, 10, " 0:03:55", 7462, " Glimwaver"},
    {18, 7, " 0:01:15", 8125, "Glimwaver "},  {25, 4, " 0:00:37", 8763, "Glimwaver "},
    {49, 8, " 0:02:29", 7851, "Glimwaver "},  {57, 12, " 0:05:20", 7180, "Glimwaver "},
    {87, 9, " 0:06:21", 7416, "Glimwaver "},  {97, 6, " 0:02:08", 8257, "Glimwaver "},
    {98, 10, " 0:05:29", 7368, "Glimwaver "}, {104, 7, " 0:11:11", 7451, "Glimwaver "},
    {109, 7, " 0:05:05", 7889, "Glimwaver "}, {142, 6, " 0:04:15", 8142, "Glimwaver "},
    {169, 8, " 0:03:59", 7752, "Glimwaver "}, {192, 14, " 0:38:54", 4950, "Glimwaver "},
};

} // namespace

RecordTable builtInRecords() {
    RecordTable table;
    const auto& games = standardGames();
    for (size_t i = 0; i < table.size(); ++i) {
        RecordEntry& e = table[i];
        e.gameNumber = games[i].number;
        e.difficulty = games[i].difficulty;
        e.gameCode =
            QString::fromLatin1(games[i].code.data(), static_cast<qsizetype>(games[i].code.size()));
        // Blank texts keep their full width; rows and score stay at their default 0, which means
        // no record.
        e.bestTime = QString(8, QLatin1Char(' '));
        e.holderName = QString(10, QLatin1Char(' '));
    }
    for (const ShippedRecord& r : shipped) {
        // Game numbers start at 1: game 192 goes to index 191, the last entry.
        RecordEntry& e = table[static_cast<size_t>(r.game - 1)];
        e.bestRows = r.rows;
        e.bestTime = QString::fromLatin1(r.time);
        e.bestScore = r.score;
        e.holderName = QString::fromLatin1(r.holder);
    }
    return table;
}
