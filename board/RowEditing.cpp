#include "board/RowEditing.h"

#include "app/Hlavny.h"
#include "board/Board.h"
#include "board/BoardLayout.h"
#include "platform/Panel.h"
#include "platform/StatusBar.h"
#include "rules/Evaluation.h"
#include "app/Clocks.h"
#include "rules/GameClock.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>

using platform::Panel;

namespace {

// Panels whose left edge lies right of this line are in the palette; the
// board's panels end at 418 and the palette's begin at 549.
constexpr int paletteBoundary = 540;

bool inPalette(const Panel* p) {
    return p->x() > paletteBoundary;
}
bool isBlocked(const Panel* p) {
    return p->bevelWidth() == 1;
}

// The block gesture: the right button, or the left button with exactly one
// of Ctrl, Alt and Shift held.
bool isBlockGesture(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    if (button == Qt::RightButton) return true;
    if (button != Qt::LeftButton) return false;
    const auto held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return held == Qt::ControlModifier || held == Qt::AltModifier || held == Qt::ShiftModifier;
}

// Gives an edit cell its cube; the current row's cubes are kept in the game
// state as well.
void setCellCube(Tfrm_Dorvanta& w, int i, int cube) {
    if (i < 0 || i >= maxPositions) return;
    editCell(w, i)->setTag(cube);
    if (w.state.gameRunning) w.state.currentCubes[static_cast<size_t>(i)] = cube;
}

// Taking a cube back out of a row of a running game costs points.
void chargeRemoval(Tfrm_Dorvanta& w) {
    GameState& s = w.state;
    s.score = std::max(0, s.score - removalPenalty(s.currentRow));
    if (!s.trainingRunning && !s.chaosRunning && !w.identity.nonStandard)
        w.stbrStavRiad->setPanelText(11, w.settings.timeMeasured ? QString::number(s.score)
                                                                 : w.timePlaceholder);
}

void blockCube(Tfrm_Dorvanta& w, Panel* p) {
    p->setBevelOuter(Panel::Bevel::None);
    p->setBevelWidth(1);
    p->setGeometry(p->x() + 10, p->y() + 5, p->width() - 20, p->height() - 10);
    p->setCursor(Qt::ArrowCursor);
    ++w.blockedCount;
}

void unblockCube(Tfrm_Dorvanta& w, Panel* p) {
    p->setBevelOuter(Panel::Bevel::Raised);
    p->setBevelWidth(3);
    p->setGeometry(p->x() - 10, p->y() - 5, p->width() + 20, p->height() + 10);
    p->setCursor(Qt::PointingHandCursor);
    --w.blockedCount;
}

} // namespace

void refreshEditRule(Tfrm_Dorvanta& w) {
    w.state.rowLength = w.config.positionCount;
    w.moveMode = w.config.cubeOnce;
}

Panel* editCell(Tfrm_Dorvanta& w, int i) {
    return w.state.gameRunning ? w.rowCells[static_cast<size_t>(i)]
                               : w.secretCells[static_cast<size_t>(i)];
}

// --- the mouse events ----------------------------------------------------------------

void pnlKockaMouseDown(Tfrm_Dorvanta& w, Panel* sender, Qt::MouseButton button,
                       Qt::KeyboardModifiers modifiers, QPoint pos) {
    if (w.ignoreMouse) return;
    w.activeCube = sender;
    pickUpCube(w, w.activeCube, button, modifiers, pos);
}

void pnlKockaMouseMove(Tfrm_Dorvanta& w, Panel*, QPoint pos) {
    if (w.dragging) dragCube(w, w.activeCube, pos);
}

void pnlKockaMouseUp(Tfrm_Dorvanta& w, Panel*) {
    if (w.ignoreMouse) {
        w.ignoreMouse = false;
        return;
    }
    if (w.dragging) dropCube(w, w.activeCube);
}

namespace {

// Swallows the release that ends a double click, wherever it arrives: the
// cube may have moved away from under the mouse, and Qt hands the release to
// the widget now under it.
class ReleaseSwallower final : public QObject {
public:
    explicit ReleaseSwallower(Tfrm_Dorvanta& w) : QObject(&w), w_(w) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonRelease) return false;
        w_.ignoreMouse = false;
        deleteLater();
        QCoreApplication::instance()->removeEventFilter(this);
        return true;
    }

private:
    Tfrm_Dorvanta& w_;
};

} // namespace

void pnlKockaDblClick(Tfrm_Dorvanta& w, Panel*) {
    // The second press of a double click reaches us before the double click
    // itself; it belongs to the double click and starts no drag.
    if (w.dragging) {
        w.dragging = false;
        if (!w.moveMode) w.pnlK[0]->hide();
        w.activeCube->move(w.dragOriginLeft, w.dragOriginTop);
    }
    if (!w.ignoreMouse) new ReleaseSwallower(w);
    w.ignoreMouse = true;
    toggleCubeInRow(w, w.activeCube);
}

// --- the gestures ----------------------------------------------------------------------

void pickUpCube(Tfrm_Dorvanta& w, Panel* panel, Qt::MouseButton button,
                Qt::KeyboardModifiers modifiers, QPoint pos) {
    refreshEditRule(w);
    if (w.config.gameType == 2 || w.config.gameType == 3) w.item("mm1_Obnov")->setEnabled(true);

    if (isBlockGesture(button, modifiers) && w.config.cubeBlocking && w.state.gameRunning &&
        inPalette(panel) && !w.dragging) {
        if (!isBlocked(panel))
            blockCube(w, panel);
        else if (!w.concreteRunning)
            unblockCube(w, panel);
        w.btnBloky->setEnabled(w.blockedCount > 0);
        return;
    }
    if (button == Qt::RightButton || isBlocked(panel)) return;

    w.dragging = true;
    w.dragOriginLeft = panel->x();
    w.dragOriginTop = panel->y();
    w.grabX = pos.x();
    w.grabY = pos.y();
    if (panel->x() < paletteBoundary) w.sourceCell = cellIndexAt(w, panel->x(), panel->y());
    if (!w.moveMode && inPalette(panel)) {
        Panel* placeholder = w.pnlK[0];
        placeholder->setGeometry(panel->geometry());
        placeholder->setColor(panel->color());
        placeholder->setCaption(panel->caption());
        placeholder->show();
    }
    panel->raise();
}

void dragCube(Tfrm_Dorvanta& w, Panel* panel, QPoint pos) {
    if (!w.dragging) return;
    panel->move(pos.x() + panel->x() - w.grabX, pos.y() + panel->y() - w.grabY);
}

void dropCube(Tfrm_Dorvanta& w, Panel* panel) {
    refreshEditRule(w);
    w.dragging = false;
    const int cx = panel->x() + panel->width() / 2;
    const int cy = panel->y() + panel->height() / 2;
    const bool fromBoard = w.dragOriginLeft < paletteBoundary;

    for (int i = 0; i < w.state.rowLength; ++i) {
        const Panel* cell = editCell(w, i);
        const bool inside = cell->x() < cx && cx < cell->x() + cell->width() && cell->y() < cy &&
                            cy < cell->y() + cell->height();
        if (!inside || cell->tag() != 0) continue;
        if (w.moveMode || fromBoard) {
            panel->move(cell->pos());
        } else {
            returnCubeHome(w, panel);
            w.pnlK[0]->hide();
        }
        if (fromBoard) setEditCell(w, -1, panel);
        setEditCell(w, i, panel);
        if (!fromBoard) updateRowCount(w, +1);
        return;
    }

    const QRect palette = w.pnlKocky->geometry();
    const bool overPalette = palette.x() < cx && cx < palette.x() + palette.width() &&
                             palette.y() < cy && cy < palette.y() + palette.height();
    if (overPalette && fromBoard) {
        returnCubeHome(w, panel);
        setEditCell(w, -1, panel);
        if (w.state.gameRunning) chargeRemoval(w);
        updateRowCount(w, -1);
        return;
    }

    if (!w.moveMode) w.pnlK[0]->hide();
    panel->hide();
    panel->move(w.dragOriginLeft, w.dragOriginTop);
    panel->show();
}

void toggleCubeInRow(Tfrm_Dorvanta& w, Panel* panel) {
    refreshEditRule(w);
    if (isBlocked(panel)) return;
    if (panel->x() < paletteBoundary) {
        setEditCell(w, -1, panel);
        if (w.state.gameRunning) chargeRemoval(w);
        if (w.moveMode) returnCubeHome(w, panel);
        updateRowCount(w, -1);
    } else if (w.state.placedCount < w.state.rowLength) {
        panel->hide();
        placeInFirstFreeCell(w, panel);
        updateRowCount(w, +1);
    }
}

void actOnCube(Tfrm_Dorvanta& w, int kind, int cube) {
    if (cube < 1 || cube > maxCubes) return;
    Panel* panel = w.pnlK[static_cast<size_t>(cube)];
    if (kind == 1) {
        toggleCubeInRow(w, panel);
    } else if (kind == 2) {
        pickUpCube(w, panel, Qt::RightButton, Qt::NoModifier, QPoint(1, 1));
        panel->raise();
    }
}

void btnBlokyClick(Tfrm_Dorvanta& w) {
    closeSidePanels(w);
    w.btnBloky->setEnabled(false);
    w.blockedCount = 0;
    unblockAllCubes(w);
}

// --- the row and its cells ---------------------------------------------------------------

void placeInFirstFreeCell(Tfrm_Dorvanta& w, Panel* panel) {
    refreshEditRule(w);
    for (int i = 0; i < w.state.rowLength; ++i) {
        const Panel* cell = editCell(w, i);
        if (cell->tag() != 0) continue;
        if (w.moveMode)
            panel->move(cell->pos());
        else
            showCubeCopy(w, panel, i, true);
        setCellCube(w, i, panel->tag());
        break;
    }
    if (!w.state.trainingFilling && !w.state.chaosFilling) panel->show();
}

int cellIndexAt(Tfrm_Dorvanta& w, int left, int top) {
    refreshEditRule(w);
    for (int i = 0; i < w.state.rowLength; ++i) {
        const Panel* cell = editCell(w, i);
        if (cell->x() == left && cell->y() == top) return i;
    }
    return w.state.rowLength;
}

void setEditCell(Tfrm_Dorvanta& w, int index, Panel* panel) {
    refreshEditRule(w);
    if (index == -1) {
        setCellCube(w, w.sourceCell, 0);
        if (!w.moveMode) showCubeCopy(w, panel, w.sourceCell, false);
    } else {
        setCellCube(w, index, panel->tag());
        if (!w.moveMode) showCubeCopy(w, panel, index, true);
    }
}

void showCubeCopy(Tfrm_Dorvanta& w, Panel* panel, int index, bool visible) {
    if (index < 0 || index >= maxPositions) return;
    Panel* copy = w.pnlKP[static_cast<size_t>(index + 1)];
    copy->setCaption(panel->caption());
    copy->setColor(panel->color());
    copy->setTag(panel->tag());
    copy->move(editCell(w, index)->pos());
    copy->raise();
    copy->setVisible(visible);
}

void returnCubeHome(Tfrm_Dorvanta&, Panel* panel) {
    panel->hide();
    panel->move(board::cubeHome(panel->tag()).topLeft());
    panel->show();
}

void resetCurrentRow(Tfrm_Dorvanta& w) {
    GameState& s = w.state;
    if (w.config.cubeOnce || s.currentRow == 1 || w.config.gameType == 3) {
        enablePaletteCubes(w, true);
        resetPalette(w);
    }
    for (int i = 1; i <= maxPositions; ++i) {
        w.pnlKP[static_cast<size_t>(i)]->setEnabled(true);
        w.pnlKP[static_cast<size_t>(i)]->hide();
    }
    for (size_t i = 0; i < w.rowCells.size(); ++i) {
        w.rowCells[i]->setTag(0);
        w.rowCells[i]->setColor(Panel::buttonFace());
        w.rowCells[i]->setCaption(QString());
    }
    s.currentCubes.fill(0);
    w.btnPotvrd->setEnabled(false);
    if (!s.trainingFilling && !s.chaosFilling) {
        w.btnZrusit->setEnabled(false);
        w.item("mm1_Zrus")->setEnabled(false);
        w.btnOk->setEnabled(false);
        w.item("mm1_OK")->setEnabled(false);
    }
    s.placedCount = 0;
}

void startRow(Tfrm_Dorvanta& w, int row) {
    resetCurrentRow(w);
    layoutCurrentRow(w, row);
}

void updateRowCount(Tfrm_Dorvanta& w, int delta) {
    refreshEditRule(w);
    GameState& s = w.state;
    if (s.placedCount == 0) {
        w.btnZasahy->setEnabled(false);
        w.item("mm1_Zasahy")->setEnabled(false);
    }
    s.placedCount += delta;
    const bool full = s.placedCount == s.rowLength;
    if (s.gameRunning) {
        if (!s.clockRunning) {
            s.clockRunning = true;
            w.btnVzdat->setEnabled(true);
            w.item("mm1_Vzdat")->setEnabled(true);
            startClock(w);
        }
        if (!s.trainingFilling && !s.chaosFilling) {
            w.btnOk->setEnabled(full);
            w.item("mm1_OK")->setEnabled(full);
        }
    } else {
        w.btnPotvrd->setEnabled(full);
        if (full) w.btnPotvrd->setFocus();
    }
    if (s.placedCount > 0) {
        w.btnZrusit->setEnabled(true);
        w.item("mm1_Zrus")->setEnabled(true);
        if (s.currentRow == 1) w.item("mm1_RStart")->setEnabled(false);
    } else {
        w.btnZrusit->setEnabled(false);
        w.item("mm1_Zrus")->setEnabled(false);
        if (s.currentRow == 1 && s.gameRunning) w.item("mm1_RStart")->setEnabled(true);
        if (!w.btnZasahy->isHidden() && s.hitShown) {
            w.btnZasahy->setEnabled(true);
            w.item("mm1_Zasahy")->setEnabled(true);
        }
    }
}
