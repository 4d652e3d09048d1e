// The status bar's game values, the display of the game type (pressed tab,
// check mark, where F4 sits), the board backgrounds and the minimise command.
#pragma once

#include <Qt>

class QObject;
class Tfrm_Dorvanta;

namespace platform {
class Panel;
}

void refreshStatusBar(Tfrm_Dorvanta& w);
void showGameType(Tfrm_Dorvanta& w, int type);
void pressGameTypePanel(Tfrm_Dorvanta& w, platform::Panel* panel, bool down);

// Shows the picture of the environment setting (0..3), or none for -1.
void showBackground(Tfrm_Dorvanta& w);
// Stores a new environment and shows it.
void setEnvironment(Tfrm_Dorvanta& w, int environment);
// "Textúra - 1" .. "Foto - 2": choosing the checked picture again removes it.
void mm2_BackgroundClick(Tfrm_Dorvanta& w, int environment);
// A press on the board: the left button steps to the next picture.
void pnlPracMouseDown(Tfrm_Dorvanta& w, QObject* sender, Qt::MouseButton button);
void mm1_MinimalClick(Tfrm_Dorvanta& w);
