/*
 * Switches the window between game types 1 to 3 and locks or frees that choice in the menu and on
 * the tabs, with w.config.gameType deciding which tab counts as current.
 */
#include "app/GameType.h"

#include "app/Hlavny.h"
#include "board/StatusDisplay.h"
#include "platform/Panel.h"

#include <QAction>

void switchGameType(Tfrm_Dorvanta& w, int type) {
    if (type == w.config.gameType || type < 1 || type > 3) return;
    // The old tab is released first, while config.gameType still names it.
    pressGameTypePanel(w, w.pnlHra[static_cast<size_t>(w.config.gameType)], false);
    w.config.gameType = type;
    if (type == 1) w.state.score = 10000;
    showGameType(w, type);
}

void enableGameTypeChoice(Tfrm_Dorvanta& w, bool enabled) {
    for (const char* name : {"mm2_Klasika", "mm2_Trening", "mm2_Chaos"})
        w.item(name)->setEnabled(enabled);
    for (int t = 1; t <= 3; ++t) {
        if (t == w.config.gameType) continue;
        platform::Panel* tab = w.pnlHra[static_cast<size_t>(t)];
        tab->setEnabled(enabled);
        tab->setFontColor(enabled ? QColor(Qt::black) : QColor(128, 128, 128));
    }
    if (enabled) w.state.loadedGame = false;
}
