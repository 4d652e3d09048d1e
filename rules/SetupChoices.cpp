// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/SetupChoices.h"

// Keeps a working copy of a game's setup while the player edits it. fill builds the copy from the
// configuration and the settings, enabled says which controls may change in the present state, and
// the choose methods apply one change each. Apart from chooseForm they ask enabled first and
// return false with nothing changed when refused. identity and info are worked out from the
// configuration at each call, so they follow every choice. changesGame and goldRefusesLook judge
// the resulting choices.
int recordScoreOf(const RecordTable& table, int gameNumber) {
    const RecordEntry* entry = recordOf(table, gameNumber);
    return entry ? entry->bestScore : 0;
}

SetupChoices SetupChoices::fill(const GameConfig& config, const settings::Settings& s,
                                bool gameRunning) {
    SetupChoices c;
    c.config = config;
    c.gameRunning = gameRunning;
    // The configuration must already be in c here, because identity() reads it.
    giveFormOfGame(c.config, c.identity().gameNumber);
    // Random numbers need numbered cubes.
    if (c.config.randomNumbers && c.config.cubeLook == CubeLook::Coloured)
        c.config.cubeLook = CubeLook::Grey;
    // Coloured cubes with random numbers have just turned grey and keep numbers from zero; only
    // those coloured without random numbers get here and lose it.
    if (c.config.cubeLook == CubeLook::Coloured) {
        c.config.numbersFromZero = false;
        c.config.randomNumbers = false;
    }
    c.aiOption = s.aiOption;
    c.hintsShown = s.hintsShown;
    c.rowMarking = s.rowMarking;
    // Row marking serves Tréning and Chaos only.
    if (!gameRunning && config.gameType == GameType::Klasika) c.rowMarking = false;
    // Tests the copy's form, which giveFormOfGame may have set, not the caller's. During a running
    // game the setting's value stays, though enabled refuses to change it.
    if (c.config.gameForm == GameForm::Gold && !gameRunning) c.rowMarking = false;
    c.testOption = s.testOption;
    c.timeMeasured = s.timeMeasured;
    c.scoreShown = s.scoreShown;
    c.totalTimeShown = s.totalTimeShown;
    c.autoSave = s.autoSave;
    c.exitWarning = s.exitWarning;
    c.synchroAtStart = s.synchroAtStart;
    c.chaosMarking = config.gameType == GameType::Chaos && s.chaosMarking;
    c.environmentShown = s.environment != settings::Environment::None;
    // Without a picture the list keeps "Textúra - 2" selected.
    c.environmentItem = c.environmentShown ? static_cast<int>(s.environment) : 1;
    c.language = s.chosenLanguage;
    c.keepCubeOnceLegal();
    return c;
}

// Depends only on the present state, so one choice can open or close other controls: picking
// coloured cubes closes both number options.
bool SetupChoices::enabled(SetupControl control) const {
    const GameForm form = config.gameForm;
    const bool standard = form == GameForm::Standard;
    const bool coloured = config.cubeLook == CubeLook::Coloured;
    switch (control) {
    case SetupControl::Cubes:
    case SetupControl::Positions:
    case SetupControl::RevealHits:
    case SetupControl::CubeBlocking:
        return standard;
    case SetupControl::CubeOnce:
        // With fewer cubes than positions a code must repeat a cube, so the option cannot be
        // offered.
        return standard && config.cubeCount >= config.positionCount;
    case SetupControl::GameForm:
        return true;
    case SetupControl::CubeLook:
        return form != GameForm::Gold;
    case SetupControl::NumbersFromZero:
        return form != GameForm::Gold && !coloured;
    case SetupControl::RandomNumbers:
        return standard && !coloured;
    case SetupControl::Environment:
        return environmentShown;
    case SetupControl::RowMarking:
        return !gameRunning && config.gameType != GameType::Klasika && form != GameForm::Gold;
    case SetupControl::ChaosMarking:
        return config.gameType == GameType::Chaos;
    // These only show what fill took from the settings.
    case SetupControl::AiOption:
    case SetupControl::TimeMeasured:
    case SetupControl::ScoreShown:
    case SetupControl::TestOption:
        return false;
    }
    return false;
}

// Only ever clears the option: with 8 positions and 7 cubes it goes off, and an eighth cube later
// does not bring it back.
void SetupChoices::keepCubeOnceLegal() {
    if (config.cubeCount < config.positionCount) config.cubeOnce = false;
}

bool SetupChoices::chooseCubes(int cubes) {
    if (!enabled(SetupControl::Cubes) || cubes < minCubes || cubes > maxCubes) return false;
    // The new count must be stored before keepCubeOnceLegal compares it with the positions.
    config.cubeCount = cubes;
    keepCubeOnceLegal();
    return true;
}

bool SetupChoices::choosePositions(int positions) {
    if (!enabled(SetupControl::Positions) || positions < minPositions || positions > maxPositions)
        return false;
    config.positionCount = positions;
    keepCubeOnceLegal();
    return true;
}

bool SetupChoices::chooseCubeOnce(bool cubeOnce) {
    if (!enabled(SetupControl::CubeOnce)) return false;
    config.cubeOnce = cubeOnce;
    return true;
}

bool SetupChoices::chooseRevealHits(bool on) {
    if (!enabled(SetupControl::RevealHits)) return false;
    config.revealHits = on;
    return true;
}

bool SetupChoices::chooseCubeBlocking(bool on) {
    if (!enabled(SetupControl::CubeBlocking)) return false;
    config.cubeBlocking = on;
    return true;
}

bool SetupChoices::chooseRandomNumbers(bool on) {
    if (!enabled(SetupControl::RandomNumbers)) return false;
    config.randomNumbers = on;
    return true;
}

bool SetupChoices::chooseNumbersFromZero(bool on) {
    if (!enabled(SetupControl::NumbersFromZero)) return false;
    config.numbersFromZero = on;
    return true;
}

// Coloured cubes show no numbers, so both number options go off with them. Returning to grey or
// mix leaves them off until chosen again.
bool SetupChoices::chooseCubeLook(CubeLook look) {
    if (!enabled(SetupControl::CubeLook)) return false;
    config.cubeLook = look;
    if (look == CubeLook::Coloured) {
        config.numbersFromZero = false;
        config.randomNumbers = false;
    }
    return true;
}

// Not gated by enabled, so a fixed form can always be left. Standard changes no other value: after
// Gold the player starts from 25 cubes and 8 positions, now free to edit.
bool SetupChoices::chooseForm(GameForm form) {
    config.gameForm = form;
    switch (form) {
    case GameForm::Easy:
        // The configuration of game 1.
        config.positionCount = 5;
        config.cubeCount = 11;
        // Legal without keepCubeOnceLegal, as 11 cubes cover 5 positions.
        config.cubeOnce = true;
        config.revealHits = true;
        config.cubeBlocking = true;
        config.randomNumbers = false;
        break;
    case GameForm::Standard:
        break;
    case GameForm::Gold:
        // The configuration of game 192, with grey numbered cubes.
        config.positionCount = 8;
        config.cubeCount = 25;
        config.cubeOnce = false;
        config.revealHits = false;
        config.cubeBlocking = false;
        // Set together with random numbers, which coloured cubes cannot carry; enabled then locks
        // the look while the form is Gold.
        config.cubeLook = CubeLook::Grey;
        config.randomNumbers = true;
        rowMarking = false;
        break;
    }
    return true;
}

bool SetupChoices::chooseRowMarking(bool on) {
    if (!enabled(SetupControl::RowMarking)) return false;
    rowMarking = on;
    return true;
}

bool SetupChoices::chooseChaosMarking(bool on) {
    if (!enabled(SetupControl::ChaosMarking)) return false;
    chaosMarking = on;
    return true;
}

// Picks among items 0 to 3 only when fill found an environment in the settings; it cannot turn one
// on.
bool SetupChoices::chooseEnvironment(int item) {
    if (!enabled(SetupControl::Environment) || item < 0 || item > 3) return false;
    environmentItem = item;
    return true;
}

GameIdentity SetupChoices::identity() const {
    return ::identify(config);
}

SetupInfo SetupChoices::info(const RecordTable& records) const {
    SetupInfo info;
    info.identity = identity();
    info.letterA = config.revealHits;
    // The letter is the reverse of the option: it stands for cubes that may repeat.
    info.letterK = !config.cubeOnce;
    info.letterN = config.randomNumbers;
    info.letterB = config.cubeBlocking;
    const GameIdentity& id = info.identity;
    // A non-standard game has no number to look up, so number, difficulty and record keep their
    // defaults and the badge gives cubes before positions, such as "7 / 5".
    if (id.nonStandard) {
        info.badge = InfoBadge::Sizes;
        info.badgeText = QString::number(config.cubeCount) + QStringLiteral(" / ") +
                         QString::number(config.positionCount);
        return info;
    }
    info.fieldsEnabled = true;
    info.number = QString::number(id.gameNumber);
    info.difficulty = QString::number(id.difficulty);
    // A game without an entry in the table shows "0".
    info.record = QString::number(recordScoreOf(records, id.gameNumber));
    // Goes by the game number, not config.gameForm: options set by hand under Standard that match
    // game 1 also get the EASY badge.
    switch (formOfGame(id.gameNumber)) {
    case GameForm::Easy:
        info.badge = InfoBadge::Easy;
        info.badgeText = QStringLiteral("EASY");
        break;
    case GameForm::Gold:
        info.badge = InfoBadge::Gold;
        info.badgeText = QStringLiteral("GOLD");
        break;
    case GameForm::Standard:
        break;
    }
    return info;
}

// The combination number covers sizes and options but not the look or numbers from zero, so those
// two are compared separately. Differences in row marking, Chaos marking or environment do not
// count.
bool changesGame(const SetupChoices& opening, const SetupChoices& now) {
    return combinationNumber(opening.config) != combinationNumber(now.config) ||
           opening.config.cubeLook != now.config.cubeLook ||
           opening.config.numbersFromZero != now.config.numbersFromZero;
}

// Judged by game number, because under the Standard form the look stays free and the player can
// reach game 192's configuration with mixed cubes. Coloured needs no test: choosing it switches
// off the random numbers that game requires.
bool goldRefusesLook(const SetupChoices& choices) {
    return formOfGame(choices.identity().gameNumber) == GameForm::Gold &&
           choices.config.cubeLook == CubeLook::Mix;
}
