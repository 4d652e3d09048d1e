/*
 * Changes the number of positions or cubes and brings the menu and the board into line with it. A
 * click goes from mm2_PozicClick or mm2_KockyClick to changeSize, which writes w.config, refreshes
 * the menu through updateSizeMenus and then resets the board. identifyGame stores the identity of
 * w.config in the window, for source 0 only.
 */
#include "app/GameSetup.h"

#include "app/Hlavny.h"
#include "rules/Identity.h"
#include "app/GameType.h"

#include <QAction>
#include <QPushButton>

namespace {

// "Voľba pozícií..." and "Voľba kociek..." carry the current number behind
// their caption; the caption itself may come from a language file.
void setNumberSuffix(QAction* a, int number) {
    QString text = a->text();
    const int cut = text.indexOf(QStringLiteral("     ( "));
    // The old number is cut off first, or suffixes would pile up: a caption ending in "     ( 5 )"
    // goes back to the bare caption and then gets "     ( 6 )".
    if (cut >= 0) text.truncate(cut);
    a->setText(text + QStringLiteral("     ( ") + QString::number(number) + QStringLiteral(" )"));
}

} // namespace

void identifyGame(Tfrm_Dorvanta& w, int source) {
    if (source == 0) w.identity = identify(w.config);
}

void updateSizeMenus(Tfrm_Dorvanta& w) {
    for (int p = 5; p <= 8; ++p)
        w.item(QStringLiteral("mm2_Pozic%1").arg(p))->setChecked(w.config.positionCount == p);
    for (int c : {11, 19, 25})
        w.item(QStringLiteral("mm2_Kocky%1").arg(c))->setChecked(w.config.cubeCount == c);
    setNumberSuffix(w.item("mm2_PozicAll"), w.config.positionCount);
    setNumberSuffix(w.item("mm2_KockyAll"), w.config.cubeCount);
}

void changeSize(Tfrm_Dorvanta& w, int kind, int value) {
    if (w.state.gameRunning) {
        if (!askQuestion(w, 0)) return;
        enableGameTypeChoice(w, true);
    }
    if (kind == 1)
        w.config.positionCount = value;
    else
        w.config.cubeCount = value;
    updateSizeMenus(w);
    resetBoard(w);
    w.btnNovaP->setFocus();
}

void mm2_PozicClick(Tfrm_Dorvanta& w, int positions) {
    if (w.item(QStringLiteral("mm2_Pozic%1").arg(positions))->isChecked()) return;
    changeSize(w, 1, positions);
}

void mm2_KockyClick(Tfrm_Dorvanta& w, int cubes) {
    if (w.item(QStringLiteral("mm2_Kocky%1").arg(cubes))->isChecked()) return;
    changeSize(w, 2, cubes);
}
