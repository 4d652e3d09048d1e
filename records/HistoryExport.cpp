// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/HistoryExport.h"

#include "game/Duration.h"
#include "game/Identity.h"

namespace {

// Turns history entries into one CSV text and stores it as UTF-8. The export call builds the whole
// text in memory first and hands it to the checked writer in one piece, so a failure is reported
// through that writer's result. Each entry becomes a row of strings in the fixed column order,
// with enumerators looked up in the caller's word lists, and each string passes through the same
// quoting step. A lookup outside its list gives an empty field.
template <size_t N>
QString word(const std::array<QString, N>& words, int index) {
    return index >= 0 && static_cast<size_t>(index) < N ? words[static_cast<size_t>(index)]
                                                        : QString();
}

} // namespace

HistoryCsvTexts englishHistoryCsvTexts() {
    HistoryCsvTexts t;
    // The order here must match the row built in historyCsv: columns are paired by position alone,
    // and nothing compares the two lists.
    t.header = {
        QStringLiteral("date"),        QStringLiteral("time"),   QStringLiteral("combination"),
        QStringLiteral("game"),        QStringLiteral("code"),   QStringLiteral("difficulty"),
        QStringLiteral("positions"),   QStringLiteral("cubes"),  QStringLiteral("type"),
        QStringLiteral("code set by"), QStringLiteral("result"), QStringLiteral("rows"),
        QStringLiteral("game time"),   QStringLiteral("score"),  QStringLiteral("record"),
        QStringLiteral("coach")};
    t.gameTypes = {QStringLiteral("Klasika"), QStringLiteral("Tréning"), QStringLiteral("Chaos")};
    t.codeSetters = {QStringLiteral("computer"), QStringLiteral("second player"),
                     QStringLiteral("saved game")};
    t.results = {QStringLiteral("won"), QStringLiteral("lost"), QStringLiteral("out of time"),
                 QStringLiteral("given up")};
    t.yes = QStringLiteral("yes");
    t.no = QStringLiteral("no");
    return t;
}

// A text without a comma, quote, CR or LF comes back unchanged. Otherwise say "hi", b becomes "say
// ""hi"", b".
QString csvField(const QString& text) {
    const bool quoted = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
                        text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
    if (!quoted) return text;
    QString out = text;
    // The inner quotes are doubled before the outer pair is added; the other way round the
    // enclosing quotes would be doubled too.
    out.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

QString historyCsv(std::span<const HistoryEntry> games, const HistoryCsvTexts& texts) {
    QString out;
    // The 96 characters a line only set the capacity; longer lines still fit.
    out.reserve(static_cast<qsizetype>(games.size() + 1) * 96);
    const auto line = [&out](const QStringList& fields) {
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (i > 0) out += QLatin1Char(',');
            out += csvField(fields[i]);
        }
        out += QStringLiteral("\r\n");
    };
    // A copy is brought to exactly 16 names: a list of 14 gets two empty ones, and one of 18 loses
    // its last two, so the header is as wide as the rows.
    QStringList header = texts.header;
    while (header.size() < historyCsvColumns) header.append(QString());
    line(header.first(historyCsvColumns));
    for (const HistoryEntry& e : games) {
        GameConfig config;
        decodeCombination(e.combinationNumber, config);
        // Date and time are both taken from this one value, so they belong to the same moment and
        // the same clock.
        const QDateTime ended = e.endedLocal();
        const bool standard = e.gameNumber > 0;
        // Game types and results count from 1 and are shifted to index from 0, while code setters
        // already start at 0.
        line({ended.toString(QStringLiteral("yyyy-MM-dd")),
              ended.toString(QStringLiteral("HH:mm:ss")), QString::number(e.combinationNumber),
              standard ? QString::number(e.gameNumber) : QString(), gameCode(config),
              standard ? QString::number(e.difficulty()) : QString(),
              QString::number(config.positionCount), QString::number(config.cubeCount),
              word(texts.gameTypes, static_cast<int>(e.gameType) - 1),
              word(texts.codeSetters, static_cast<int>(e.codeSetter)),
              word(texts.results, static_cast<int>(e.result) - 1), QString::number(e.rows),
              hoursMinutesSeconds(e.seconds), e.scored ? QString::number(e.score) : QString(),
              e.recordSet ? texts.yes : texts.no, e.coachUsed ? texts.yes : texts.no});
    }
    return out;
}

FileWrite exportHistoryCsv(const QString& path, std::span<const HistoryEntry> games,
                           const HistoryCsvTexts& texts) {
    return replaceFile(path, historyCsv(games, texts).toUtf8());
}
