// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/RowEditing.h"

#include "board/BoardView.h"
#include "platform/Panel.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>

using platform::Panel;

namespace {

// The block gesture: the right button, or the left button with exactly one
// of Ctrl, Alt and Shift held.
bool isBlockGesture(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    if (button == Qt::RightButton) return true;
    if (button != Qt::LeftButton) return false;
    const auto held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return held == Qt::ControlModifier || held == Qt::AltModifier || held == Qt::ShiftModifier;
}

// Strictly inside: a centre on the edge of a rectangle is outside it.
bool strictlyInside(const QRect& r, QPoint p) {
    return r.x() < p.x() && p.x() < r.x() + r.width() && r.y() < p.y() &&
           p.y() < r.y() + r.height();
}

// Swallows the release that ends a double click, wherever it arrives: the
// cube may have moved away from under the mouse, and Qt hands the release to
// the widget now under it.
class ReleaseSwallower final : public QObject {
public:
    ReleaseSwallower(bool& ignoreMouse, QObject* parent)
        : QObject(parent), ignoreMouse_(ignoreMouse) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonRelease) return false;
        ignoreMouse_ = false;
        QCoreApplication::instance()->removeEventFilter(this);
        deleteLater();
        return true;
    }

private:
    bool& ignoreMouse_;
};

} // namespace

RowEditor::RowEditor(GameModel& model, BoardView& board, const MainWidgets& ui,
                     std::function<void(const EditResult&)> edited)
    : model_(model), board_(board), ui_(ui), edited_(std::move(edited)) {
    drag_.panel = ui_.pnlK[1];
}

bool RowEditor::isCopy(const Panel* panel) const {
    return std::find(ui_.pnlKP.begin() + 1, ui_.pnlKP.end(), panel) != ui_.pnlKP.end();
}

int RowEditor::cubeOf(const Panel* panel) const {
    const auto k = std::find(ui_.pnlK.begin() + 1, ui_.pnlK.end(), panel);
    if (k != ui_.pnlK.end()) return static_cast<int>(k - ui_.pnlK.begin());
    const int cell = cellOf(panel);
    return cell >= 0 ? model_.state().editCells()[static_cast<size_t>(cell)] : 0;
}

int RowEditor::cellOf(const Panel* panel) const {
    const auto copy = std::find(ui_.pnlKP.begin() + 1, ui_.pnlKP.end(), panel);
    if (copy != ui_.pnlKP.end()) return static_cast<int>(copy - ui_.pnlKP.begin()) - 1;
    if (!model_.game().moveMode()) return -1;
    const auto k = std::find(ui_.pnlK.begin() + 1, ui_.pnlK.end(), panel);
    if (k == ui_.pnlK.end()) return -1;
    return model_.state().cellOf(static_cast<int>(k - ui_.pnlK.begin()));
}

void RowEditor::finish(const EditResult& result) {
    edited_(result);
}

// --- the mouse events ---------------------------------------------------------

void RowEditor::mouseDown(Panel* sender, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                          QPoint pos) {
    if (ignoreMouse) return;
    drag_.panel = sender;
    // In Tréning and Chaos any press offers "Obnoviť všetko".
    const bool offered = model_.state().restoreOffered;
    model_.aids().notePress();
    if (model_.state().restoreOffered != offered) finish({});
    pickUp(sender, button, modifiers, pos);
}

void RowEditor::mouseMove(Panel*, QPoint pos) {
    if (!drag_.active) return;
    Panel* panel = drag_.panel;
    panel->move(pos.x() + panel->x() - drag_.grab.x(), pos.y() + panel->y() - drag_.grab.y());
}

void RowEditor::mouseUp(Panel*) {
    if (ignoreMouse) {
        ignoreMouse = false;
        return;
    }
    if (drag_.active) drop(drag_.panel);
}

void RowEditor::doubleClick(Panel*) {
    // The second press of a double click reaches us before the double click
    // itself; it belongs to the double click and starts no drag.
    if (drag_.active) abortDrag();
    if (!ignoreMouse) new ReleaseSwallower(ignoreMouse, ui_.client);
    ignoreMouse = true;
    toggleInRow(drag_.panel);
}

void RowEditor::abortDrag() {
    if (!drag_.active) return;
    drag_.active = false;
    ui_.pnlK[0]->hide();
    drag_.panel->move(drag_.origin);
}

// --- the gestures ----------------------------------------------------------------

void RowEditor::pickUp(Panel* panel, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                       QPoint pos) {
    const int cube = cubeOf(panel);
    const int cell = cellOf(panel);
    if (cube <= 0) return;
    if (isBlockGesture(button, modifiers)) {
        // Only a palette cube can be blocked, and not while one is dragged.
        if (cell < 0 && !isCopy(panel) && !drag_.active && model_.aids().toggleBlock(cube)) {
            EditResult r;
            r.done = true;
            finish(r);
            return;
        }
        if (button == Qt::RightButton) return;
    }
    // A blocked cube can be neither dragged nor placed.
    if (cell < 0 && model_.state().blocked[static_cast<size_t>(cube)]) return;

    drag_.active = true;
    drag_.origin = panel->pos();
    drag_.grab = pos;
    drag_.sourceCell = cell;
    if (!model_.game().moveMode() && cell < 0) {
        // In copy mode the palette keeps showing the cube while it is dragged away.
        Panel* placeholder = ui_.pnlK[0];
        placeholder->setGeometry(panel->geometry());
        placeholder->setColor(panel->color());
        placeholder->setCaption(panel->caption());
        placeholder->show();
    }
    panel->raise();
}

void RowEditor::drop(Panel* panel) {
    drag_.active = false;
    ui_.pnlK[0]->hide();
    const QPoint centre(panel->x() + panel->width() / 2, panel->y() + panel->height() / 2);
    const int cube = cubeOf(panel);
    const bool fromBoard = drag_.sourceCell >= 0;
    const GameState& s = model_.state();

    EditResult r;
    for (int i = 0; i < s.rowLength; ++i) {
        if (!strictlyInside(board_.editCellRect(model_, i), centre)) continue;
        if (s.editCells()[static_cast<size_t>(i)] != 0) continue;
        r = fromBoard ? model_.game().moveCube(drag_.sourceCell, i) : model_.game().placeCube(cube, i);
        break;
    }
    if (!r.done && fromBoard && strictlyInside(ui_.pnlKocky->geometry(), centre))
        r = model_.game().takeBackCube(drag_.sourceCell);
    // A refused drop puts the cube back where it started.
    if (!r.done) panel->move(drag_.origin);
    finish(r);
}

void RowEditor::toggleInRow(Panel* panel) {
    const int cube = cubeOf(panel);
    const int cell = cellOf(panel);
    if (cube <= 0) return;
    EditResult r;
    if (cell >= 0)
        r = model_.game().takeBackCube(cell);
    else if (!model_.state().blocked[static_cast<size_t>(cube)])
        r = model_.game().placeInFirstFreeCell(cube);
    finish(r);
}
