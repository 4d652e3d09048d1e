// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of the window need beyond what a player can reach: the
// model to set up a position, the timers' ticks on demand, and the one
// command path, to ask it for a command whatever the buttons show.
#pragma once

#include "app/CoachCommands.h"
#include "app/GameCommands.h"
#include "app/Hlavny.h"
#include "app/RecordCommands.h"
#include "app/StatisticsCommands.h"
#include "dialogs/About.h"
#include "dialogs/Heslo.h"
#include "dialogs/Rekord.h"
#include "dialogs/Setup.h"
#include "dialogs/Synchro.h"

#include <QAction>
#include <QString>

class WindowProbe {
public:
    explicit WindowProbe(Tfrm_Dorvanta& w) : w_(w) {}

    GameModel& model() { return *w_.model_; }
    BoardView& board() { return w_.board_; }
    // One second of the game clock and of the application's running time.
    void tick() { w_.game_->timeCasTimer(); }
    void appTick() { w_.game_->timeKCasTimer(); }
    // The shot of the timer that tries the lock again for a waiting exchange.
    void synchroTick() { w_.records_->timeSynchroTimer(); }
    // The window shows the model again after a test changed it.
    void refresh() { w_.refreshView(); }
    // Asks for command c as a button, a menu item or a key would.
    void run(Command c) { w_.run(c); }
    bool ignoresMouse() const { return w_.editor_->ignoreMouse; }
    bool dragging() const { return w_.editor_->dragging(); }
    bool bestScoresShown() const { return w_.bestScores_->shown(); }
    // A search of the coach is still under way.
    bool coachWorking() const { return w_.coach_->working(); }
    void setEnvironment(settings::Environment e) {
        w_.model_->preferences().setEnvironment(e);
        w_.refreshView();
    }
    MessageTables& messageTables() { return w_.model_->preferences().texts().messageTables(); }
    const QString& timePlaceholder() const { return w_.model_->texts().timePlaceholder(); }
    const QString& archiveStatus() const { return w_.model_->texts().archiveStatus(); }
    // The other windows, made as their first showing makes them.
    Tfrm_Setup* setup() { return w_.dialogs_.setup.get(); }
    Tfrm_About* about() { return w_.dialogs_.about.get(); }
    Tfrm_Rekord* rekord() { return w_.dialogs_.rekord.get(); }
    Tfrm_Heslo* heslo() { return w_.dialogs_.heslo.get(); }
    Tfrm_Synchro* synchro() { return w_.dialogs_.synchro.get(); }
    // The best-scores list, made as its first showing makes it.
    QTableWidget* bestScoresList() { return w_.bestScores_->list(); }
    void showMessage(Message m) { w_.prompts_.showMessage(m); }
    bool askQuestion(Question q) { return w_.prompts_.askQuestion(q); }
    // The statistics window, made when it is not there yet.
    Tfrm_Statistika* statisticsWindow() { return w_.statistics_->statisticsWindow(); }

private:
    Tfrm_Dorvanta& w_;
};

namespace testing_support {

// A menu or pop-up item by its design name; tests look items up by name,
// the program never does.
inline QAction* item(const Tfrm_Dorvanta& w, const char* name) {
    return w.findChild<QAction*>(QString::fromLatin1(name));
}

} // namespace testing_support
