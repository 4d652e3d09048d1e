// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the settings dialog without its widgets: what a choice does
// to the other controls, which controls are locked, what the Info box shows,
// and what confirming the dialog does to the game.

#include "rules/GameModel.h"
#include "rules/SetupChoices.h"

#include "support/Fakes.h"

#include <gtest/gtest.h>

using testing_support::FakeClock;
using testing_support::ScriptedRandom;

namespace {

// Most tests build a SetupChoices, change it through choose… calls whose bool tells whether the
// choice was taken, and then read the fields, the locks and the Info box. The starting point is
// either filled(), which turns both markings on so that it shows when fill() drops them, or
// prepareSetup() of a live GameModel. The later tests keep the opening choices, edit a copy, let
// changesGame() compare the two and hand the result to applySetup(). That order matters: the
// opening copy has to be taken before the first change, or there is nothing to compare with.
SetupChoices filled(GameType type = GameType::Klasika, bool running = false) {
    GameConfig config;
    config.gameType = type;
    settings::Settings s;
    s.rowMarking = true;
    s.chaosMarking = true;
    return SetupChoices::fill(config, s, running);
}

TEST(SetupChoices, SizesOutsideTheStandardGamesShowCubesOverPositions) {
    SetupChoices c = filled();
    ASSERT_TRUE(c.chooseCubes(14));
    const SetupInfo info = c.info(RecordTable{});
    EXPECT_TRUE(info.identity.nonStandard);
    EXPECT_EQ(info.badge, InfoBadge::Sizes);
    // Only the cubes were chosen, so the 7 is the position count the default configuration brought
    // along.
    EXPECT_EQ(info.badgeText, QStringLiteral("14 / 7"));
    // Outside the standard games there is no game number, so number, difficulty and record stay
    // empty as well as disabled.
    EXPECT_FALSE(info.fieldsEnabled);
    EXPECT_TRUE(info.number.isEmpty() && info.difficulty.isEmpty() && info.record.isEmpty());
}

TEST(SetupChoices, FewerCubesThanPositionsForceRepeatedCubes) {
    SetupChoices c = filled();
    ASSERT_TRUE(c.choosePositions(5));
    ASSERT_TRUE(c.config.cubeOnce);
    // Three different cubes cannot fill five positions. The choice is still accepted, and it
    // switches cubeOnce off instead of being refused.
    ASSERT_TRUE(c.chooseCubes(3));
    EXPECT_FALSE(c.config.cubeOnce);
    EXPECT_FALSE(c.enabled(SetupControl::CubeOnce));
    // A locked control also refuses its setter, so the rule holds even for a caller that never
    // asks enabled().
    EXPECT_FALSE(c.chooseCubeOnce(true));
    EXPECT_TRUE(c.info(RecordTable{}).letterK);
    // Enough cubes again: "Kocka viackrát" stays, but may be changed.
    ASSERT_TRUE(c.chooseCubes(6));
    EXPECT_FALSE(c.config.cubeOnce);
    EXPECT_TRUE(c.chooseCubeOnce(true));
    // Fewer positions may make it legal too; more positions force it again.
    ASSERT_TRUE(c.choosePositions(7));
    // Seven positions against six cubes: the cubeOnce accepted just above goes off again. The rule
    // therefore has to run after a change of positions as well as after a change of cubes.
    EXPECT_FALSE(c.config.cubeOnce);
}

TEST(SetupChoices, TheListsOfferOnlyTheirValues) {
    SetupChoices c = filled();
    // Cubes run from 2 to 25 and positions from 2 to 8; the values tried here lie just outside
    // those ends and further away.
    for (int cubes : {-1, 0, 1, 26, 100}) EXPECT_FALSE(c.chooseCubes(cubes)) << cubes;
    for (int positions : {0, 1, 9}) EXPECT_FALSE(c.choosePositions(positions)) << positions;
    EXPECT_FALSE(c.chooseEnvironment(4));
    // A refused value leaves the old one in place and is not clamped to the nearest allowed value,
    // so the filled 19 and 7 are still there.
    EXPECT_EQ(c.config.cubeCount, 19);
    EXPECT_EQ(c.config.positionCount, 7);
    // Both ends of each range are taken. On the way 2 cubes meet 7 positions, which is accepted
    // too, because repeated cubes make it playable.
    EXPECT_TRUE(c.chooseCubes(2) && c.chooseCubes(25) && c.choosePositions(2) && c.choosePositions(8));
}

TEST(SetupChoices, EasyAndGoldSetTheirGameAndLockTheConfiguration) {
    RecordTable records{};
    // The table is indexed by game number minus one, so this is the record of game 1. The other
    // entries are zero from the braces, which is why game 192 reports "0" below.
    records[0].bestScore = 8421;
    // The letters a, k, n and b are the ones expected lit in the Info box. lookFree says whether
    // the look, numbering from zero and row marking stay open although the form locks the
    // configuration.
    struct Case {
        GameForm form;
        int game;
        InfoBadge badge;
        const char* text;
        bool a, k, n, b;
        bool lookFree;
    };
    for (const Case& t : {Case{GameForm::Easy, 1, InfoBadge::Easy, "EASY", true, false, false,
                               true, true},
                          Case{GameForm::Gold, 192, InfoBadge::Gold, "GOLD", false, true, true,
                               false, false}}) {
        // Trening is needed here: in Klasika row marking is locked anyway, and the lookFree check
        // of RowMarking could not tell the form's lock from that one.
        SetupChoices c = filled(GameType::Trening);
        ASSERT_TRUE(c.chooseCubes(4)); // far from either game
        ASSERT_TRUE(c.chooseCubeLook(CubeLook::Mix));
        ASSERT_TRUE(c.chooseForm(t.form));
        // The Info box is computed from the choices and the records handed in, so nothing has to
        // be applied to a game first.
        const SetupInfo info = c.info(records);
        EXPECT_EQ(info.identity.gameNumber, t.game);
        EXPECT_EQ(info.badge, t.badge);
        EXPECT_EQ(info.badgeText, QString::fromLatin1(t.text));
        EXPECT_EQ(info.number, QString::number(t.game));
        EXPECT_EQ(info.record, t.game == 1 ? QStringLiteral("8421") : QStringLiteral("0"));
        EXPECT_EQ(std::tuple(info.letterA, info.letterK, info.letterN, info.letterB),
                  std::tuple(t.a, t.k, t.n, t.b));
        for (SetupControl locked :
             {SetupControl::Cubes, SetupControl::Positions, SetupControl::CubeOnce,
              SetupControl::RevealHits, SetupControl::CubeBlocking, SetupControl::RandomNumbers})
            EXPECT_FALSE(c.enabled(locked)) << t.text;
        // 19 is a value the list offers, so only the lock of the form can refuse it. The next line
        // asks for the opposite of what the form set, for the same reason.
        EXPECT_FALSE(c.chooseCubes(19));
        EXPECT_FALSE(c.chooseRevealHits(!t.a));
        EXPECT_EQ(c.enabled(SetupControl::CubeLook), t.lookFree) << t.text;
        EXPECT_EQ(c.enabled(SetupControl::NumbersFromZero), t.lookFree) << t.text;
        EXPECT_EQ(c.enabled(SetupControl::RowMarking), t.lookFree) << t.text;
        // Back to the standard form: everything is free again.
        ASSERT_TRUE(c.chooseForm(GameForm::Standard));
        // The same call was refused a few lines earlier, so its success shows that leaving the
        // form lifts the lock.
        EXPECT_TRUE(c.chooseCubes(19));
    }
    // GOLD is played with grey cubes and without row marking.
    SetupChoices gold = filled(GameType::Trening);
    // Row marking has to be on beforehand, or the check that GOLD switches it off would prove
    // nothing.
    ASSERT_TRUE(gold.chooseRowMarking(true));
    gold.chooseForm(GameForm::Gold);
    EXPECT_EQ(gold.config.cubeLook, CubeLook::Grey);
    EXPECT_FALSE(gold.rowMarking);
    // EASY leaves no random numbers, also after the look changes.
    SetupChoices easy = filled();
    easy.chooseForm(GameForm::Easy);
    // Grey cubes may carry random numbers in the standard form, so the lock checked next comes
    // from EASY and not from the look.
    ASSERT_TRUE(easy.chooseCubeLook(CubeLook::Grey));
    EXPECT_FALSE(easy.enabled(SetupControl::RandomNumbers));
    // Numbering from zero is a separate option and stays open in EASY even though random numbers
    // do not.
    EXPECT_TRUE(easy.chooseNumbersFromZero(true));
}

TEST(SetupChoices, ColouredCubesCarryNoNumbers) {
    SetupChoices c = filled();
    ASSERT_TRUE(c.chooseCubeLook(CubeLook::Grey));
    // Both options are on before the look changes, so that Coloured has something to clear.
    // Afterwards the setters refuse them too.
    ASSERT_TRUE(c.chooseRandomNumbers(true) && c.chooseNumbersFromZero(true));
    ASSERT_TRUE(c.chooseCubeLook(CubeLook::Coloured));
    EXPECT_FALSE(c.config.randomNumbers);
    EXPECT_FALSE(c.config.numbersFromZero);
    EXPECT_FALSE(c.chooseRandomNumbers(true));
    EXPECT_FALSE(c.chooseNumbersFromZero(true));

    // Filled from coloured cubes with random numbers, the cubes are grey.
    GameConfig config;
    // These two values contradict each other. When filling, the random numbers win and the look
    // gives way, whereas in the dialog a newly chosen Coloured look wins and clears the numbers.
    config.randomNumbers = true;
    config.cubeLook = CubeLook::Coloured;
    const SetupChoices fromFile = SetupChoices::fill(config, {}, false);
    EXPECT_EQ(fromFile.config.cubeLook, CubeLook::Grey);
    EXPECT_TRUE(fromFile.config.randomNumbers);
}

TEST(SetupChoices, RowAndChaosMarkingFollowTheGameType) {
    // rowMarkingFree and rowMarkingKept differ in a running Trening or Chaos game: the marking
    // keeps its value but can no longer be changed. Chaos marking knows no such difference and
    // depends on the game type alone.
    struct Case {
        GameType type;
        bool running;
        bool rowMarkingFree;
        bool rowMarkingKept;
        bool chaosMarkingFree;
    };
    for (const Case& t : {Case{GameType::Klasika, false, false, false, false},
                          Case{GameType::Trening, false, true, true, false},
                          Case{GameType::Chaos, false, true, true, true},
                          Case{GameType::Trening, true, false, true, false},
                          Case{GameType::Chaos, true, false, true, true}}) {
        SetupChoices c = filled(t.type, t.running);
        const auto label = ::testing::Message()
                           << static_cast<int>(t.type) << (t.running ? " running" : "");
        EXPECT_EQ(c.rowMarking, t.rowMarkingKept) << label;
        EXPECT_EQ(c.chaosMarking, t.chaosMarkingFree) << label; // filled with it on
        EXPECT_EQ(c.enabled(SetupControl::RowMarking), t.rowMarkingFree) << label;
        EXPECT_EQ(c.enabled(SetupControl::ChaosMarking), t.chaosMarkingFree) << label;
        // This comes last because a successful call turns the marking off, which would spoil the
        // checks above.
        EXPECT_EQ(c.chooseChaosMarking(false), t.chaosMarkingFree) << label;
    }
}

TEST(SetupChoices, OnlyTheConfigurationLookAndNumberingChangeTheGame) {
    // Chaos leaves both markings open and grey cubes accept the number options, so every change in
    // the table can be taken. With another start some would be refused and the ASSERT below would
    // stop the test.
    SetupChoices opening = filled(GameType::Chaos);
    ASSERT_TRUE(opening.chooseCubeLook(CubeLook::Grey));
    struct Case {
        const char* what;
        // The lambdas capture nothing, so they convert to this plain function pointer.
        bool (*change)(SetupChoices&);
        bool changes;
    };
    const Case cases[] = {
        {"cubes", [](SetupChoices& c) { return c.chooseCubes(11); }, true},
        {"option B", [](SetupChoices& c) { return c.chooseCubeBlocking(false); }, true},
        {"look", [](SetupChoices& c) { return c.chooseCubeLook(CubeLook::Mix); }, true},
        {"numbering", [](SetupChoices& c) { return c.chooseNumbersFromZero(true); }, true},
        {"random numbers", [](SetupChoices& c) { return c.chooseRandomNumbers(true); }, true},
        {"back and forth",
         [](SetupChoices& c) { return c.chooseCubes(11) && c.chooseCubes(19); }, false},
        {"row marking", [](SetupChoices& c) { return c.chooseRowMarking(false); }, false},
        {"Chaos marking", [](SetupChoices& c) { return c.chooseChaosMarking(false); }, false},
        {"picture", [](SetupChoices& c) { return c.chooseEnvironment(0); }, false},
    };
    for (const Case& t : cases) {
        SetupChoices now = opening;
        ASSERT_TRUE(t.change(now)) << t.what;
        // The comparison looks at the two end states, not at the steps between them: 19 cubes to
        // 11 and back to 19 counts as no change.
        EXPECT_EQ(changesGame(opening, now), t.changes) << t.what;
    }
}

// The model is built from the clock and the random source, so they must stay declared before it;
// members are constructed in this order and destroyed in reverse.
struct ApplyingSetup : ::testing::Test {
    FakeClock clock;
    ScriptedRandom random;
    GameModel model{clock, random};
};

TEST_F(ApplyingSetup, AChangedGameEndsTheRunningOneAndResetsTheBoard) {
    model.game().newComputerGame();
    ASSERT_TRUE(model.state().gameRunning());
    const SetupChoices opening = model.prepareSetup();
    SetupChoices now = opening;
    ASSERT_TRUE(now.chooseCubes(14));
    // The caller decides whether the game changed and passes that in. With true the running game
    // ends and the board is reset, as the next lines check.
    const SetupOutcome out = model.applySetup(now, changesGame(opening, now));
    EXPECT_TRUE(out.boardReset);
    EXPECT_FALSE(model.state().gameRunning());
    EXPECT_EQ(model.config().cubeCount, 14);
    EXPECT_TRUE(model.identity().nonStandard);
}

TEST_F(ApplyingSetup, SettingsAloneLeaveTheRunningGame) {
    GameConfig config = model.config();
    // Chaos marking can be chosen only in a Chaos game, and the type has to be in the
    // configuration before the game starts.
    config.gameType = GameType::Chaos;
    model.game().setConfig(config);
    model.game().newComputerGame();
    ASSERT_TRUE(model.state().gameRunning());
    const SetupChoices opening = model.prepareSetup();
    SetupChoices now = opening;
    ASSERT_TRUE(now.chooseChaosMarking(true));
    // These two are plain fields without a setter, since they lock no other control. A hidden
    // environment is stored as Environment::None, not as a separate flag.
    now.environmentShown = false;
    now.exitWarning = false;
    const SetupOutcome out = model.applySetup(now, changesGame(opening, now));
    EXPECT_FALSE(out.boardReset);
    EXPECT_TRUE(model.state().gameRunning());
    EXPECT_TRUE(model.settings().chaosMarking);
    EXPECT_FALSE(model.settings().exitWarning);
    EXPECT_EQ(model.settings().environment, settings::Environment::None);
}

TEST_F(ApplyingSetup, GameGoldIsPlayedWithGreyCubesAndTheFormFollowsTheGame) {
    // Not const, because the second half of the test fills it again from the model.
    SetupChoices opening = model.prepareSetup();
    SetupChoices now = opening;
    // Game 192 built by hand in the standard form, with mixed cubes.
    ASSERT_TRUE(now.chooseCubeLook(CubeLook::Mix));
    // Mixed cubes can carry random numbers, so all of these are accepted. The cubes never fall
    // below the positions on the way.
    ASSERT_TRUE(now.choosePositions(8) && now.chooseCubes(25) && now.chooseCubeOnce(false) &&
                now.chooseRevealHits(false) && now.chooseCubeBlocking(false) &&
                now.chooseRandomNumbers(true));
    // The form is still Standard here, so Mix was a legal choice. This check recognises the game
    // by its configuration before anything is applied.
    ASSERT_TRUE(goldRefusesLook(now));
    const SetupOutcome out = model.applySetup(now, changesGame(opening, now));
    EXPECT_TRUE(out.goldTookGreyCubes);
    EXPECT_EQ(model.config().cubeLook, CubeLook::Grey);
    EXPECT_EQ(model.config().gameForm, GameForm::Gold);
    EXPECT_EQ(model.identity().gameNumber, 192);
    // Filled again, the dialog shows the GOLD form.
    EXPECT_EQ(model.prepareSetup().config.gameForm, GameForm::Gold);

    // Game 1 chosen by its sizes is EASY; any other game is standard.
    opening = model.prepareSetup();
    now = opening;
    // The refilled dialog is in the GOLD form, which locks the sizes and options; without this
    // step the choices below would be refused.
    now.chooseForm(GameForm::Standard);
    ASSERT_TRUE(now.choosePositions(5) && now.chooseCubes(11) && now.chooseCubeOnce(true) &&
                now.chooseRevealHits(true) && now.chooseCubeBlocking(true) &&
                now.chooseRandomNumbers(false));
    model.applySetup(now, changesGame(opening, now));
    EXPECT_EQ(model.config().gameForm, GameForm::Easy);
    // The form found by applySetup() comes back with the next filling, and its locks with it.
    EXPECT_FALSE(model.prepareSetup().enabled(SetupControl::Cubes));
}

TEST_F(ApplyingSetup, FillingTheDialogSwitchesUnusableMarkingsOff) {
    model.preferences().setSetting(settings::Flag::RowMarking, true);
    model.preferences().setSetting(settings::Flag::ChaosMarking, true);
    // The returned choices are ignored on purpose: the call itself must write the cleared markings
    // back into the stored settings.
    model.prepareSetup();
    EXPECT_FALSE(model.settings().rowMarking);
    EXPECT_FALSE(model.settings().chaosMarking);
}

} // namespace
