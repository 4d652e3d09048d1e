// SPDX-License-Identifier: GPL-3.0-or-later
// The history as CSV: its header, one line a game with every column, the
// quoting of RFC 4180, and the file written as UTF-8.

#include "records/HistoryExport.h"

#include "support/Files.h"
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

using testing_support::readFile;

// Two fixed games, one with every optional column filled and one with several left empty, are
// turned into CSV and compared with literal text. The same pair then goes through the file writer,
// so its bytes can be checked against the string the first test pins down. Quoting is tested
// separately, first on single fields and then through a whole export with replaced texts.
std::vector<HistoryEntry> twoGames() {
    HistoryEntry won;
    won.endedAt = 1773478800; // 2026-03-14 09:00 UTC
    won.utcOffsetMinutes = 60;
    won.combinationNumber = 144;
    won.gameNumber = 9;
    won.result = GameResult::Won;
    won.rows = 6;
    // 1 * 3600 + 4 * 60 + 5, exported as 1:04:05.
    won.seconds = 3845;
    won.score = 6155;
    won.scored = true;
    won.recordSet = true;
    // gameNumber and scored keep their defaults, so the game, difficulty and score columns come
    // out empty rather than as 0.
    HistoryEntry trening;
    trening.endedAt = 1773478800 + 86400 * 200; // summer time: +2 hours
    trening.utcOffsetMinutes = 120;
    trening.combinationNumber = 2; // 2 positions, 3 cubes: no standard game
    trening.gameType = GameType::Trening;
    trening.codeSetter = CodeSetter::SecondPlayer;
    trening.result = GameResult::OutOfTime;
    trening.rows = 15;
    trening.seconds = 7200;
    trening.coachUsed = true;
    return {won, trening};
}

TEST(HistoryExport, AHeaderLineAndOneLineAGame) {
    const QString csv = historyCsv(twoGames());
    EXPECT_EQ(csv,
              QStringLiteral("date,time,combination,game,code,difficulty,positions,cubes,type,"
                             "code set by,result,rows,game time,score,record,coach\r\n"
                             "2026-03-14,10:00:00,144,9,725_AknB,5,7,25,Klasika,computer,won,6,"
                             "1:04:05,6155,yes,no\r\n"
                             "2026-09-30,11:00:00,2,,23_AknB,,2,3,Tréning,second player,"
                             "out of time,15,2:00:00,,no,yes\r\n"));
    // The first LF ends the header, and the + 1 keeps it, so the expected text includes the whole
    // CR LF.
    EXPECT_EQ(historyCsv({}), csv.first(csv.indexOf(QLatin1Char('\n')) + 1))
        << "no games: the header alone";
}

TEST(HistoryExport, FieldsAreQuotedAsRfc4180Asks) {
    struct Case {
        const char* text;
        const char* field;
    };
    // A comma, a quote, a CR or an LF forces quoting; a space alone does not. Inner quotes are
    // doubled, so a lone quote becomes four characters.
    const Case cases[] = {
        {"won", "won"},
        {"", ""},
        {"second player", "second player"},
        {"a, b", "\"a, b\""},
        {"say \"yes\"", "\"say \"\"yes\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
        {"\"", "\"\"\"\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(csvField(QString::fromUtf8(c.text)), QString::fromUtf8(c.field)) << c.text;

    // Texts in the player's language go through the same quoting.
    HistoryCsvTexts texts = englishHistoryCsvTexts();
    texts.header[0] = QStringLiteral("dátum, deň");
    // Entry 0 is the text of a won game, the only game exported here.
    texts.results[0] = QStringLiteral("vyhraná \"hra\"");
    const QString csv = historyCsv(std::vector{twoGames()[0]}, texts);
    EXPECT_TRUE(csv.startsWith(QStringLiteral("\"dátum, deň\",time,")));
    // The commas and the row count 6 around the text show that it fills the result column exactly.
    EXPECT_TRUE(csv.contains(QStringLiteral(",\"vyhraná \"\"hra\"\"\",6,")));
}

TEST(HistoryExport, TheFileIsUtf8) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.csv"));
    EXPECT_EQ(exportHistoryCsv(path, twoGames()), FileWrite::Written);
    const QByteArray bytes = readFile(path);
    // Equality of all bytes also rules out a byte order mark and any change to the line ends.
    EXPECT_EQ(bytes, historyCsv(twoGames()).toUtf8());
    // The é is spelled out as bytes, so this check does not depend on toUtf8.
    EXPECT_TRUE(bytes.contains("Tr\xC3\xA9ning")) << "é in UTF-8";
}

} // namespace
