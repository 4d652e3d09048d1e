// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of the window need beyond what a player can reach: the
// model to set up a position, and the timers' ticks on demand.
#pragma once

#include "app/Hlavny.h"

#include <QAction>
#include <QString>

class WindowProbe {
public:
    explicit WindowProbe(Tfrm_Dorvanta& w) : w_(w) {}

    GameModel& model() { return *w_.model_; }
    BoardView& board() { return w_.board_; }
    // One second of the game clock and of the application's running time.
    void tick() { w_.timeCasTimer(); }
    void appTick() { w_.timeKCasTimer(); }
    // The window shows the model again after a test changed it.
    void refresh() { w_.refreshView(); }
    bool ignoresMouse() const { return w_.editor_->ignoreMouse; }
    bool dragging() const { return w_.editor_->dragging(); }
    bool bestScoresShown() const { return w_.bestScoresShown_; }
    void setEnvironment(settings::Environment e) { w_.setEnvironment(e); }
    MessageTables& messageTables() { return w_.messageTables_; }
    const QString& timePlaceholder() const { return w_.timePlaceholder_; }
    void showMessage(Message m) { w_.showMessage(m); }
    bool askQuestion(Question q) { return w_.askQuestion(q); }
    // As the configuration loader reports a damaged file.
    void setConfigDamaged() { w_.configDamaged_ = true; }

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
