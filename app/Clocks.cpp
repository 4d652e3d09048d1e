/*
 * Turns passing time into the displayed time, the falling score and the end of a game. startClock
 * stores the start as a fraction of a day, and each tick measures from that stamp, so a late tick
 * loses no time. The shared values live in the window and its state. Call resetScore before
 * startClock, because it clears the start time and stops the timer. Cancelling a row lowers the
 * same score outside the ticks.
 */
#include "app/Clocks.h"

#include "app/Hlavny.h"
#include "app/RowEvaluation.h"
#include "board/Board.h"
#include "board/RowEditing.h"
#include "platform/StatusBar.h"
#include "rules/GameClock.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr double secondsPerDay = 86400.0;
constexpr int timePanel = 9;
constexpr int scorePanel = 11;

} // namespace

// Milliseconds since midnight over 86,400,000, so noon gives 0.5.
double timeOfDay(Tfrm_Dorvanta& w) {
    return w.services.clock->now().time().msecsSinceStartOfDay() / (secondsPerDay * 1000.0);
}

void startClock(Tfrm_Dorvanta& w) {
    // Without time measurement the timer is not started here and the start time stays as it was.
    if (!w.settings.timeMeasured) {
        w.item("mm2_Cas")->setEnabled(false);
        return;
    }
    w.state.startTime = timeOfDay(w);
    w.timeCas->start();
}

void stopClock(Tfrm_Dorvanta& w) {
    w.timeCas->stop();
    w.state.clockRunning = false;
    w.btnBloky->setEnabled(false);
}

void resetScore(Tfrm_Dorvanta& w) {
    w.state.startTime = 0;
    w.state.score = 10000;
    w.timeCas->stop();
    w.stbrStavRiad->setPanelText(timePanel, formatDuration(0));
    w.stbrStavRiad->setPanelText(scorePanel, w.settings.timeMeasured ? QString::number(10000)
                                                                     : w.timePlaceholder);
}

void showScore(Tfrm_Dorvanta& w) {
    if (w.state.trainingRunning || w.state.chaosRunning || w.identity.nonStandard) return;
    w.stbrStavRiad->setPanelText(
        scorePanel, w.settings.timeMeasured ? QString::number(w.state.score) : w.timePlaceholder);
}

// Once the score falls below the record, "Rekord" / "neprekonaný!" say so.
static void markRecordOutOfReach(Tfrm_Dorvanta& w) {
    GameState& s = w.state;
    // The flag makes this happen once per setting of it. Equalling the record is not enough; the
    // score must be below it.
    if (s.score < s.recordScore && !s.recordOutOfReach && !s.loadedGame) {
        w.lblRekord->show();
        w.lblNeprekon->show();
        s.recordOutOfReach = true;
    }
}

void timeCasTimer(Tfrm_Dorvanta& w) {
    GameState& s = w.state;
    s.elapsed = elapsedBetween(s.startTime, timeOfDay(w));
    const bool klasika = w.config.gameType == 1;
    if (klasika) {
        // Time that passed without a tick is charged in full.
        w.tickGap = (s.elapsed - w.lastTickElapsed) * secondsPerDay;
        // A gap of 5.7 seconds takes 5 points here and 1 more below. Gaps up to 2 seconds cost
        // just the regular point, which allows for timer jitter.
        if (w.tickGap > 2.0) s.score -= static_cast<int>(w.tickGap);
        w.lastTickElapsed = s.elapsed;
    }
    s.elapsedText = formatDuration(s.elapsed);
    w.stbrStavRiad->setPanelText(timePanel, s.elapsedText);
    // The floor of 0 also catches a score that the gap charge pushed below zero.
    s.score = std::max(0, s.score - 1);

    const bool scored = !s.trainingRunning && !s.chaosRunning;
    if (w.settings.timeMeasured) {
        if (scored && !w.identity.nonStandard) {
            w.stbrStavRiad->setPanelText(scorePanel, QString::number(s.score));
            markRecordOutOfReach(w);
        }
    } else if (w.config.gameType != 2 && w.config.gameType != 3) {
        w.stbrStavRiad->setPanelText(scorePanel, w.timePlaceholder);
    }

    // In this type the score is the time limit: 10000 points at one per second last 2:46:40. The
    // other types compare the elapsed time with their own limit.
    const bool timeUp = klasika ? s.score <= 0 : s.elapsed >= s.timeLimit;
    if (timeUp && s.gameRunning) {
        // The dragged cube is put down before the game ends, so that no drag outlives it.
        if (w.dragging) dropCube(w, w.activeCube);
        endGame(w);
    }
}

void timeKCasTimer(Tfrm_Dorvanta& w) {
    const qint64 ms = w.appStart.msecsTo(w.services.clock->now());
    // The remainder wraps after a full day: 25 hours of running show as 1 hour.
    w.appElapsed = static_cast<double>(ms % 86400000LL) / (secondsPerDay * 1000.0);
    w.pnlKCas->setCaption(formatDuration(w.appElapsed));
}

void btnZrusitClick(Tfrm_Dorvanta& w) {
    closeSidePanels(w);
    GameState& s = w.state;
    if (s.hitShown) {
        w.btnZasahy->setEnabled(true);
        if (!w.btnZasahy->isHidden()) w.item("mm1_Zasahy")->setEnabled(true);
    }
    if (s.gameRunning) {
        startRow(w, s.currentRow);
    } else {
        resetCurrentRow(w);
        layoutSecretCells(w, 2);
    }
    // The penalty is taken after the row was reset and stops at 0.
    s.score = std::max(0, s.score - cancelPenalty(s.currentRow));
    showScore(w);
    if (s.currentRow == 1) w.item("mm1_RStart")->setEnabled(true);
}
