// Score and game time driven by the injected clock, the status bar's values,
// the game-type display and the board backgrounds.

#include "app/Hlavny.h"
#include "app/Program.h"
#include "board/StatusDisplay.h"
#include "platform/Panel.h"
#include "platform/StatusBar.h"
#include "app/Clocks.h"
#include "rules/GameClock.h"
#include "support/WindowFakes.h"
#include "support/Mouse.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using platform::Panel;
using testing_support::FakeServices;

namespace {

struct ScoreAndStatus : ::testing::Test {
    FakeServices fakes;
    std::unique_ptr<Tfrm_Dorvanta> w;

    void start(int positions = 5, int cubes = 11) {
        w = createProgramWindows(fakes.services());
        w->config.positionCount = positions;
        w->config.cubeCount = cubes;
        resetBoard(*w);
        w->show();
    }
    // A new game with its clock started by the first cube; the real timer is
    // stopped so that only the test's ticks count.
    void startPlaying() {
        w->btnNovaP->click();
        placeCube(1);
        w->timeCas->stop();
    }
    void placeCube(int n) { testing_support::doubleClick(w->pnlK[n], w->client); }
    void tickAfter(double seconds) {
        fakes.clock->advance(static_cast<qint64>(seconds * 1000));
        timeCasTimer(*w);
    }
    QString panel(int i) const { return w->stbrStavRiad->panelText(i); }
    std::vector<int> missRow() const {
        std::vector<int> row;
        for (int c = 1; c <= w->config.cubeCount && int(row.size()) < w->config.positionCount; ++c)
            if (std::find(w->state.secretCode.begin(), w->state.secretCode.end(), c) ==
                w->state.secretCode.end())
                row.push_back(c);
        return row;
    }
};

TEST_F(ScoreAndStatus, TenThousandSecondsOfKlasikaLoseTheGame) {
    start();
    startPlaying();
    for (int s = 0; s < 9999; ++s) tickAfter(1.0);
    EXPECT_EQ(w->state.score, 1);
    EXPECT_TRUE(w->state.gameRunning);
    EXPECT_TRUE(fakes.answerer->shown().isEmpty());
    tickAfter(1.0);
    EXPECT_EQ(w->state.score, 0);
    EXPECT_FALSE(w->state.gameRunning);
    ASSERT_EQ(fakes.answerer->shown().size(), 1);
    EXPECT_EQ(fakes.answerer->shown()[0].text,
              QStringLiteral("Ľutujem!\n\nTúto hru ste nezvládli."));
    EXPECT_EQ(panel(9), QStringLiteral("2:46:40"));
    EXPECT_TRUE(w->hitCells[0]->isVisible()) << "the code is revealed";
}

TEST_F(ScoreAndStatus, ALateTickIsChargedInFullOnlyInKlasika) {
    start();
    startPlaying();
    tickAfter(1.0);
    ASSERT_EQ(w->state.score, 9999);
    tickAfter(5.7);
    EXPECT_EQ(w->state.score, 9993) << "5 for the gap and 1 for the tick";

    w->config.gameType = 2; // Tréning is not charged for gaps
    const int before = w->state.score;
    tickAfter(5.7);
    EXPECT_EQ(w->state.score, before - 1);
}

TEST_F(ScoreAndStatus, ThreeRowsInTenSecondsLeave9090) {
    start(2, 11);
    startPlaying();
    w->btnZrusit->click(); // back to an empty row 1: costs 60
    w->state.score = 10000;
    for (int row = 1; row <= 3; ++row) {
        for (int c : missRow()) placeCube(c);
        if (row == 3) {
            for (int s = 0; s < 10; ++s) tickAfter(1.0);
        }
        w->btnOk->click();
    }
    EXPECT_EQ(w->state.score, 9090);
}

TEST_F(ScoreAndStatus, AGameOverMidnightCountsOn) {
    fakes.clock->set(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 30)));
    start();
    startPlaying();
    for (int s = 0; s < 60; ++s) tickAfter(1.0);
    EXPECT_EQ(panel(9), QStringLiteral("0:01:00"));
    EXPECT_EQ(w->state.elapsedText, QStringLiteral("0:01:00"));
}

TEST_F(ScoreAndStatus, CancellingARowCostsByRow) {
    struct Case {
        int row, cost;
    };
    for (const Case c : {Case{4, 60}, Case{5, 40}, Case{10, 20}}) {
        start();
        startPlaying();
        w->state.currentRow = c.row;
        w->state.score = 5000;
        w->btnZrusit->click();
        EXPECT_EQ(w->state.score, 5000 - c.cost) << c.row;
        EXPECT_EQ(panel(11), QString::number(5000 - c.cost));
    }
    w->state.score = 10;
    placeCube(2);
    w->btnZrusit->click();
    EXPECT_EQ(w->state.score, 0);
}

TEST_F(ScoreAndStatus, FallingBelowTheRecordShowsTheLabels) {
    start();
    w->config.revealHits = true; // game 1, whose built-in record is 8779
    resetBoard(*w);
    startPlaying();
    EXPECT_EQ(w->state.recordScore, 8779);
    w->state.score = 8781;
    tickAfter(1.0);
    EXPECT_TRUE(w->lblRekord->isHidden());
    tickAfter(1.0);
    EXPECT_EQ(w->state.score, 8779);
    EXPECT_TRUE(w->lblRekord->isHidden()) << "equal is not below";
    tickAfter(1.0);
    EXPECT_FALSE(w->lblRekord->isHidden());
    EXPECT_FALSE(w->lblNeprekon->isHidden());
    EXPECT_TRUE(w->state.recordOutOfReach);
}

TEST_F(ScoreAndStatus, WithoutTimeTheScoreIsNeverShown) {
    start();
    w->settings.timeMeasured = false;
    w->btnNovaP->click();
    EXPECT_EQ(panel(11), QStringLiteral("! Čas !"));
    placeCube(1);
    EXPECT_FALSE(w->timeCas->isActive());
    EXPECT_FALSE(w->item("mm2_Cas")->isEnabled()) << "time cannot be switched on in this game";
    placeCube(2);
    w->btnZrusit->click();
    EXPECT_EQ(panel(11), QStringLiteral("! Čas !"));
}

TEST_F(ScoreAndStatus, TotalRunningTimeWrapsAfterADay) {
    start();
    fakes.clock->advance((24 * 3600 + 3 * 3600 + 25 * 60 + 7) * 1000LL);
    timeKCasTimer(*w);
    EXPECT_EQ(w->pnlKCas->caption(), QStringLiteral("3:25:07"));
}

TEST_F(ScoreAndStatus, StatusBarShowsTheGameIdentity) {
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
        w->config.positionCount = c.positions;
        w->config.cubeCount = c.cubes;
        w->config.revealHits = c.a;
        w->config.cubeOnce = c.once;
        w->config.randomNumbers = c.n;
        w->config.cubeBlocking = c.b;
        resetBoard(*w);
        EXPECT_EQ(panel(1), QString::fromUtf8(c.number));
        EXPECT_EQ(panel(2), QString::fromUtf8(c.difficulty));
        EXPECT_EQ(panel(11), QString::fromUtf8(c.score)) << c.number;
        EXPECT_EQ(panel(13), QString::fromUtf8(c.record)) << c.number;
    }
    w->config.revealHits = true;
    w->config.cubeOnce = true;
    w->config.randomNumbers = false;
    w->config.cubeBlocking = true;
    refreshStatusBar(*w);
    EXPECT_EQ(panel(4), QStringLiteral("A"));
    EXPECT_EQ(panel(5), QString());
    EXPECT_EQ(panel(6), QString());
    EXPECT_EQ(panel(7), QStringLiteral("B"));
}

TEST_F(ScoreAndStatus, F4CyclesTheGameTypesBetweenGames) {
    start();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    refreshStatusBar(*w);
    EXPECT_EQ(w->pnlHra[1]->bevelOuter(), Panel::Bevel::Lowered);
    EXPECT_EQ(w->pnlHra[1]->color(), QColor(0xBE, 0xC8, 0xD4));
    EXPECT_EQ(w->pnlHra[1]->geometry(), QRect(542, 133, 58, 17));
    const int expected[] = {2, 3, 1, 2};
    for (int type : expected) {
        QTest::keyClick(w.get(), Qt::Key_F4);
        EXPECT_EQ(w->config.gameType, type);
        for (int t = 1; t <= 3; ++t) {
            EXPECT_EQ(w->pnlHra[t]->bevelOuter() == Panel::Bevel::Lowered, t == type);
            EXPECT_EQ(w->pnlHra[t]->y(), t == type ? 133 : 132);
        }
    }
    EXPECT_EQ(panel(11), QStringLiteral("Tréning"));
    EXPECT_EQ(panel(13), QStringLiteral("Tréning"));
    EXPECT_TRUE(w->item("mm2_Trening")->isChecked());
    EXPECT_EQ(w->item("mm2_Chaos")->shortcut(), QKeySequence(Qt::Key_F4));

    // During a game the other types cannot be chosen.
    w->btnNovaP->click();
    EXPECT_FALSE(w->item("mm2_Chaos")->isEnabled());
    EXPECT_FALSE(w->pnlHra[3]->isEnabled());
    EXPECT_TRUE(w->pnlHra[2]->isEnabled());
    QTest::keyClick(w.get(), Qt::Key_F4);
    EXPECT_EQ(w->config.gameType, 2);
}

TEST_F(ScoreAndStatus, BackgroundCommandsAndClicksOnThePictures) {
    start();
    EXPECT_TRUE(w->backgrounds[2]->isVisible()) << "Foto - 1 by default";
    EXPECT_TRUE(w->item("mm2_Foto1")->isChecked());

    w->item("mm2_Foto1")->trigger(); // the checked one again: no picture
    EXPECT_EQ(w->settings.environment, -1);
    for (QLabel* picture : w->backgrounds) EXPECT_FALSE(picture->isVisible());
    EXPECT_FALSE(w->item("mm2_Foto1")->isChecked());

    w->item("mm2_Foto2")->trigger();
    EXPECT_TRUE(w->backgrounds[3]->isVisible());
    EXPECT_FALSE(w->backgrounds[3]->pixmap().isNull());
    EXPECT_EQ(w->backgrounds[3]->pixmap().size(), QSize(360, 424));

    QTest::mouseClick(w->backgrounds[3], Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(w->settings.environment, 0) << "Foto - 2 is followed by Textúra - 1";
    EXPECT_TRUE(w->backgrounds[0]->isVisible());
    EXPECT_TRUE(w->item("mm2_Textura1")->isChecked());
    EXPECT_FALSE(w->item("mm2_Foto2")->isChecked());

    // Without a picture a left click on the board does nothing.
    w->item("mm2_Textura1")->trigger();
    QTest::mouseClick(w->pnlPrac, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(w->settings.environment, -1);
}

TEST_F(ScoreAndStatus, F12AndTheLogoMinimise) {
    start();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QTest::keyClick(w.get(), Qt::Key_F12);
    EXPECT_TRUE(w->isMinimized());
    w->showNormal();
    QTest::mouseClick(w->imgLogo, Qt::LeftButton);
    EXPECT_TRUE(w->isMinimized());
}

} // namespace
