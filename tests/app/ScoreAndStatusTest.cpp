// SPDX-License-Identifier: GPL-3.0-or-later
// Score and game time driven by the injected clock, the status bar's values,
// the game-type display and the board backgrounds.

#include "rules/GameClock.h"
#include "support/GameDriver.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using platform::Panel;
using testing_support::item;

namespace {

// Drives a real game window through its buttons, menu items and keys, then compares the model's
// state with what the panels, labels and pictures show. A test first calls start, which makes the
// window under w, and then either begins a game or changes the configuration. Time comes from the
// fake clock: tickAfter and tickDownTo move the game on, so scores can be checked to the point.
// The dialogs a game raises end up in fakes.answerer, where their texts can be read back.
struct ScoreAndStatus : testing_support::GameDriver {
    // Hides the base version to supply defaults: 5 positions and 11 cubes, the setup whose number
    // is EASY and whose record is 8779 with revealHits on.
    void start(int positions = 5, int cubes = 11) { GameDriver::start(positions, cubes); }
    // A new game with its clock started by the first cube; the real timer is
    // stopped so that only the test's ticks count.
    void startPlaying() {
        // The order matters: the first cube starts the timer, so stopping it any earlier would be
        // undone by that cube.
        w->ui().btnNovaP->click();
        placeCube(1);
        w->ui().timeCas->stop();
    }
};

TEST_F(ScoreAndStatus, TenThousandSecondsOfKlasikaLoseTheGame) {
    start();
    startPlaying();
    // Each one-second tick costs one point, so 9999 of them take 10000 down to 1 with the game
    // still running. The next tick is the losing one.
    for (int s = 0; s < 9999; ++s) tickAfter(1.0);
    EXPECT_EQ(w->model().state().score, 1);
    EXPECT_TRUE(w->model().state().gameRunning());
    EXPECT_TRUE(fakes.answerer->shown().isEmpty());
    tickAfter(1.0);
    EXPECT_EQ(w->model().state().score, 0);
    EXPECT_FALSE(w->model().state().gameRunning());
    // An assertion, not an expectation, because the next check reads element 0 and needs it to
    // exist.
    ASSERT_EQ(fakes.answerer->shown().size(), 1);
    EXPECT_EQ(fakes.answerer->shown()[0].text,
              QStringLiteral("Ľutujem!\n\nTúto hru ste nezvládli."));
    // 10000 seconds are 2 * 3600 + 46 * 60 + 40, and the losing tick itself is counted in the
    // time.
    EXPECT_EQ(panel(9), QStringLiteral("2:46:40"));
    EXPECT_TRUE(w->board().hitCells[0]->isVisible()) << "the code is revealed";
}

TEST_F(ScoreAndStatus, ALateTickIsChargedInFullOnlyInKlasika) {
    start();
    startPlaying();
    tickAfter(1.0);
    ASSERT_EQ(w->model().state().score, 9999);
    tickAfter(5.7);
    EXPECT_EQ(w->model().state().score, 9993) << "5 for the gap and 1 for the tick";
    EXPECT_EQ(panel(11), QStringLiteral("9993"));

    // Tréning is not charged for gaps, and shows no score.
    start();
    // The type has to be chosen before the game begins, since the other types are disabled while
    // one runs.
    QTest::mouseClick(w->ui().pnlHra[2], Qt::LeftButton);
    ASSERT_EQ(w->model().config().gameType, GameType::Trening);
    startPlaying();
    tickAfter(1.0);
    tickAfter(5.7);
    // Both ticks cost one point whatever their length: 10000 - 1 - 1. The model goes on counting
    // even though the panel shows the type's name in place of the score.
    EXPECT_EQ(w->model().state().score, 9998);
    EXPECT_EQ(panel(11), QStringLiteral("Tréning"));
}

TEST_F(ScoreAndStatus, ThreeRowsInTenSecondsLeave9090) {
    start(2, 11);
    w->ui().btnNovaP->click();
    for (int row = 1; row <= 3; ++row) {
        for (int c : missRow()) placeCube(c);
        if (row == 3) {
            // All ten ticks fall in the third row, before it is evaluated. They cost 10 and the
            // three rows cost 900 together, which leaves 9090.
            w->ui().timeCas->stop();
            for (int s = 0; s < 10; ++s) tickAfter(1.0);
        }
        w->ui().btnOk->click();
    }
    EXPECT_EQ(w->model().state().score, 9090);
}

TEST_F(ScoreAndStatus, AGameOverMidnightCountsOn) {
    // Thirty seconds before midnight on the last day of the year, so the 30th of the 60 ticks
    // changes day, month and year at once. A duration worked out from the time of day alone would
    // go wrong here.
    fakes.clock->set(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 30)));
    start();
    startPlaying();
    for (int s = 0; s < 60; ++s) tickAfter(1.0);
    EXPECT_EQ(panel(9), QStringLiteral("0:01:00"));
    EXPECT_EQ(formatDuration(w->model().state().elapsedMs), QStringLiteral("0:01:00"));
}

// The cost of a cancelled row by row is a rule of its own (EvaluationTest);
// the window charges it and shows the score that is left.
TEST_F(ScoreAndStatus, CancellingARowCostsItsPenalty) {
    start(5, 11);
    w->ui().btnNovaP->click();
    // Four evaluated misses bring the game to row 5, the row number the penalty is computed from.
    while (w->model().state().currentRow < 5) {
        for (int cube : missRow()) placeCube(cube);
        w->ui().btnOk->click();
    }
    placeCube(missRow()[0]);
    const int before = w->model().state().score;
    w->ui().btnZrusit->click();
    EXPECT_EQ(w->model().state().score, before - cancelPenalty(5));
    EXPECT_EQ(panel(11), QString::number(before - cancelPenalty(5)));
    w->ui().timeCas->stop();
    // With only 10 points left, the same cancellation must end at 0 and not at a negative score.
    // The timer is stopped first so that no tick of its own disturbs the count.
    tickDownTo(10);
    placeCube(missRow()[0]);
    w->ui().btnZrusit->click();
    EXPECT_EQ(w->model().state().score, 0);
}

TEST_F(ScoreAndStatus, FallingBelowTheRecordShowsTheLabels) {
    start();
    configure([](GameConfig& c) { c.revealHits = true; }); // game 1, record 8779
    startPlaying();
    EXPECT_EQ(w->model().state().recordScore, 8779);
    // Stops one point above the record, so the next two ticks test equal (8779) and then below
    // (8778).
    tickDownTo(8780);
    EXPECT_TRUE(w->ui().lblRekord->isHidden());
    tickAfter(1.0);
    EXPECT_EQ(w->model().state().score, 8779);
    EXPECT_TRUE(w->ui().lblRekord->isHidden()) << "equal is not below";
    tickAfter(1.0);
    EXPECT_FALSE(w->ui().lblRekord->isHidden());
    EXPECT_FALSE(w->ui().lblNeprekon->isHidden());
    EXPECT_TRUE(w->model().state().recordOutOfReach);
}

TEST_F(ScoreAndStatus, WithoutTimeTheScoreIsNeverShown) {
    start();
    // Set before the new game, so that the game begins without time and its first cube leaves the
    // timer idle.
    probe->model().preferences().setSetting(settings::Flag::TimeMeasured, false);
    w->ui().btnNovaP->click();
    EXPECT_EQ(panel(11), QStringLiteral("! Čas !"));
    placeCube(1);
    EXPECT_FALSE(w->ui().timeCas->isActive());
    EXPECT_FALSE(item(*w, "mm2_Cas")->isEnabled()) << "time cannot be switched on in this game";
    placeCube(2);
    w->ui().btnZrusit->click();
    EXPECT_EQ(panel(11), QStringLiteral("! Čas !"));
}

TEST_F(ScoreAndStatus, TotalRunningTimeWrapsAfterADay) {
    start();
    // Four milliseconds short of a full day. Rounded to whole seconds this is 86400, which must
    // wrap to zero. The later 3:25:07 then brings the total to 3:25:06.996 past the day, shown as
    // 3:25:07.
    fakes.clock->advance(86'399'996);
    probe->appTick();
    EXPECT_EQ(w->ui().pnlKCas->caption(), QStringLiteral("0:00:00")) << "never 24:00:00";
    fakes.clock->advance((3 * 3600 + 25 * 60 + 7) * 1000LL);
    probe->appTick();
    EXPECT_EQ(w->ui().pnlKCas->caption(), QStringLiteral("3:25:07"));

    // "Celkový čas aplikácie" shows and hides it.
    EXPECT_FALSE(w->ui().pnlKCas->isVisible());
    item(*w, "mm1_KCas")->trigger();
    EXPECT_TRUE(w->ui().pnlKCas->isVisible());
    EXPECT_TRUE(item(*w, "mm1_KCas")->isChecked());
    item(*w, "mm1_KCas")->trigger();
    EXPECT_FALSE(w->ui().pnlKCas->isVisible());
}

TEST_F(ScoreAndStatus, StatusBarShowsTheGameIdentity) {
    // One setup and the texts expected in panels 1, 2, 11 and 13. In the 4-position case there is
    // no difficulty, and the cube and position counts stand in for the number, score and record
    // alike.
    struct Case {
        int positions, cubes;
        bool a, once, n, b;
        const char *number, *difficulty, *score, *record;
    };
    const Case cases[] = {
        {5, 11, true, true, false, true, "EASY", "1", "10000", "8779"},
        {8, 25, false, false, true, false, "GOLD", "13", "10000", "4950"},
        {4, 12, true, true, false, true, "12 (4)", "", "12 (4)", "12 (4)"},
        {7, 19, false, true, false, true, "104", "8", "10000", "7451"},
    };
    start();
    for (const Case& c : cases) {
        // Starts from the current configuration so that fields the table does not cover, such as
        // the game type, keep their values.
        GameConfig config = w->model().config();
        config.positionCount = c.positions;
        config.cubeCount = c.cubes;
        config.revealHits = c.a;
        config.cubeOnce = c.once;
        config.randomNumbers = c.n;
        config.cubeBlocking = c.b;
        w->applyConfiguration(config);
        EXPECT_EQ(panel(1), QString::fromUtf8(c.number));
        EXPECT_EQ(panel(2), QString::fromUtf8(c.difficulty));
        EXPECT_EQ(panel(11), QString::fromUtf8(c.score)) << c.number;
        EXPECT_EQ(panel(13), QString::fromUtf8(c.record)) << c.number;
    }
    configure([](GameConfig& c) {
        c.revealHits = true;
        c.cubeOnce = true;
        c.randomNumbers = false;
        c.cubeBlocking = true;
    });
    EXPECT_EQ(panel(4), QStringLiteral("A"));
    EXPECT_EQ(panel(5), QString());
    EXPECT_EQ(panel(6), QString());
    EXPECT_EQ(panel(7), QStringLiteral("B"));
}

TEST_F(ScoreAndStatus, F4CyclesTheGameTypesBetweenGames) {
    start();
    w->activateWindow();
    // Key presses reach the F4 shortcut only while the window is active, so the test cannot go on
    // without it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    EXPECT_EQ(w->ui().pnlHra[1]->bevelOuter(), Panel::Bevel::Lowered);
    EXPECT_EQ(w->ui().pnlHra[1]->color(), QColor(0xBE, 0xC8, 0xD4));
    EXPECT_EQ(w->ui().pnlHra[1]->geometry(), QRect(542, 133, 58, 17));
    // Starting from type 1, the cycle passes 3, wraps to 1 and stops at 2, the type the checks
    // below rely on.
    const int expected[] = {2, 3, 1, 2};
    for (int type : expected) {
        QTest::keyClick(w.get(), Qt::Key_F4);
        EXPECT_EQ(static_cast<int>(w->model().config().gameType), type);
        for (int t = 1; t <= 3; ++t) {
            EXPECT_EQ(w->ui().pnlHra[t]->bevelOuter() == Panel::Bevel::Lowered, t == type);
            // The chosen tab is drawn pressed in, one pixel lower than the other two.
            EXPECT_EQ(w->ui().pnlHra[t]->y(), t == type ? 133 : 132);
        }
    }
    EXPECT_EQ(panel(11), QStringLiteral("Tréning"));
    EXPECT_EQ(panel(13), QStringLiteral("Tréning"));
    EXPECT_TRUE(item(*w, "mm2_Trening")->isChecked());
    EXPECT_EQ(item(*w, "mm2_Chaos")->shortcut(), QKeySequence(Qt::Key_F4));

    // During a game the other types cannot be chosen.
    w->ui().btnNovaP->click();
    EXPECT_FALSE(item(*w, "mm2_Chaos")->isEnabled());
    EXPECT_FALSE(w->ui().pnlHra[3]->isEnabled());
    EXPECT_TRUE(w->ui().pnlHra[2]->isEnabled());
    // F4 now belongs to a disabled menu item, so the key has no effect.
    QTest::keyClick(w.get(), Qt::Key_F4);
    EXPECT_EQ(w->model().config().gameType, GameType::Trening);
}

TEST_F(ScoreAndStatus, BackgroundCommandsAndClicksOnThePictures) {
    start();
    EXPECT_TRUE(w->ui().backgrounds[2]->isVisible()) << "Foto - 1 by default";
    EXPECT_TRUE(item(*w, "mm2_Foto1")->isChecked());

    item(*w, "mm2_Foto1")->trigger(); // the checked one again: no picture
    EXPECT_EQ(w->model().settings().environment, settings::Environment::None);
    for (QLabel* picture : w->ui().backgrounds) EXPECT_FALSE(picture->isVisible());
    EXPECT_FALSE(item(*w, "mm2_Foto1")->isChecked());

    item(*w, "mm2_Foto2")->trigger();
    EXPECT_TRUE(w->ui().backgrounds[3]->isVisible());
    EXPECT_FALSE(w->ui().backgrounds[3]->pixmap().isNull());
    EXPECT_EQ(w->ui().backgrounds[3]->pixmap().size(), QSize(360, 424));

    // A click on the picture moves to the next background, and the last one wraps round to the
    // first.
    QTest::mouseClick(w->ui().backgrounds[3], Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(w->model().settings().environment, settings::Environment::Texture1)
        << "Foto - 2 is followed by Textúra - 1";
    EXPECT_TRUE(w->ui().backgrounds[0]->isVisible());
    EXPECT_TRUE(item(*w, "mm2_Textura1")->isChecked());
    EXPECT_FALSE(item(*w, "mm2_Foto2")->isChecked());

    // Without a picture a left click on the board does nothing.
    item(*w, "mm2_Textura1")->trigger();
    QTest::mouseClick(w->ui().pnlPrac, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(w->model().settings().environment, settings::Environment::None);
}

TEST_F(ScoreAndStatus, F12AndTheLogoMinimise) {
    start();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QTest::keyClick(w.get(), Qt::Key_F12);
    EXPECT_TRUE(w->isMinimized());
    // Restored first, so that the second check can only pass through the click on the logo.
    w->showNormal();
    QTest::mouseClick(w->ui().imgLogo, Qt::LeftButton);
    EXPECT_TRUE(w->isMinimized());
}

} // namespace
