// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/StatusDisplay.h"

#include "rules/GameClock.h"
#include "rules/GameModel.h"

namespace {

// Works out the text of one status panel at a time from the model alone and keeps nothing between
// calls. The record is looked up once before the switch and is null for a nonstandard game, so
// each case that reads it tests it first. In the time, score and record cases the first condition
// that holds decides the text, which makes the order of the tests their priority.
const RecordEntry* recordOf(const GameModel& model) {
    if (model.identity().nonStandard) return nullptr;
    return recordOf(model.records(), model.identity().gameNumber);
}

QString letter(bool on, const char* letter) {
    return on ? QString::fromLatin1(letter) : QString();
}

} // namespace

QString statusText(const GameModel& model, StatusPanel panel, const StatusWords& words) {
    const GameConfig& config = model.config();
    const GameIdentity& id = model.identity();
    const GameState& s = model.state();
    const RecordEntry* record = recordOf(model);
    switch (panel) {
    case StatusPanel::GameNumber:
        return id.gameNumberText;
    case StatusPanel::Difficulty:
        // Difficulty 0 leaves the panel empty instead of showing a 0.
        return id.difficulty ? QString::number(id.difficulty) : QString();
    case StatusPanel::OptionA:
        return letter(config.revealHits, "A");
    case StatusPanel::OptionK:
        // Inverted, unlike the other letters: K appears when cubeOnce is off.
        return letter(!config.cubeOnce, "K");
    case StatusPanel::OptionN:
        return letter(config.randomNumbers, "N");
    case StatusPanel::OptionB:
        return letter(config.cubeBlocking, "B");
    case StatusPanel::Time:
        // An archived game without a record falls through to the elapsed time.
        if (s.archiveShown && record) return record->bestTime;
        return formatDuration(s.elapsedMs);
    case StatusPanel::Score:
        // Tréning and Chaos are not scored; a game outside the standard games
        // has no score either.
        if (config.computerOpening()) return words.typeName;
        if (id.nonStandard) return id.gameNumberText;
        if (s.archiveShown && record) return QString::number(record->bestScore);
        return model.settings().timeMeasured ? QString::number(s.score) : words.timePlaceholder;
    case StatusPanel::Record:
        // Tested before all else, so a loaded game shows the dashes even when it is nonstandard or
        // archived.
        if (s.loadedGame) return QStringLiteral("----");
        if (config.computerOpening()) return words.typeName;
        if (id.nonStandard) return id.gameNumberText;
        if (s.archiveShown) return words.archive;
        if (s.coachUsed) return words.coach;
        return QString::number(record ? record->bestScore : 0);
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}
