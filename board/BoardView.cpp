// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardView.h"

#include "board/BoardLayout.h"
#include "platform/Accessibility.h"
#include "platform/DesignColour.h"
#include "platform/Panel.h"
#include "rules/GameModel.h"
#include "rules/KeyPlay.h"

#include <QFontMetrics>
#include <QLabel>
#include <QRegion>

#include <algorithm>

using platform::Panel;

namespace {

using Bevel = Panel::Bevel;

// Colours of the coloured cubes, by cube number (entry 0 unused).
constexpr std::array<QRgb, maxCubes + 1> cubeColours{
    0x000000, // unused
    0x000000, 0x00FF00, 0x800080, 0x0000FF, 0xFF8080, 0xFF00FF, 0xC0C0C0, 0xFF0000, 0x008000,
    0xFFFF00, 0x00FFCC, 0x990000, 0xFFCC99, 0x666666, 0x000080, 0xA89F83, 0x0099FF, 0x808000,
    0x008080, 0x00FFFF, 0xCCCC33, 0xFF8000, 0x14BC84, 0xCC3366, 0x663300,
};

const QColor hiddenCodeColour(0xB8, 0xB8, 0xB8); // result-area cells while the code is hidden
const QColor unreachedRowColour(0xC0, 0xC0, 0xC0);
const QColor reachedRowColour(0x64, 0x64, 0x64); // also the legend labels
const QColor chaosFrameColour(0x00, 0x00, 0x80);
const QColor hitMarkerColour(0x00, 0x00, 0x00);
const QColor displacedMarkerColour(0xFF, 0xFF, 0xFF);

// Right edge of the row numbers inside pnlCisla: the labels are right-aligned
// and as wide as their text, so they grow to the left.
constexpr int rowLabelRight = 30;
constexpr int rowLabelTop = 400; // of row 1, inside pnlCisla
constexpr int rowLabelHeight = 20;
constexpr int rowLabelPixelSize = 16; // 12 points

// The frame around a cell of the Chaos fill, this wide on every side.
constexpr int chaosFrameMargin = 2;
constexpr QSize chaosFrameSize{board::cellWidth + 2 * chaosFrameMargin,
                               board::cellHeight + 2 * chaosFrameMargin};
// The input slots of the Chaos second phase.
const QColor chaosCellSlotText(195, 195, 195);
// 184 is 0xB8, the same grey as hiddenCodeColour, so a code slot looks like a covered result cell
// until it is marked as failed.
const QColor chaosCodeSlotColour(184, 184, 184);
const QColor chaosCodeSlotText(149, 149, 149);
const QColor chaosFailure(255, 0, 0);

constexpr std::array<Cover, 5> allCovers = {Cover::Board, Cover::ResultArea,
                                            Cover::EvaluationColumn, Cover::RowNumbers,
                                            Cover::Palette};

// Bounds the configured count to the array size: 12 becomes 8 and a negative count becomes 0, so
// loops up to the result stay inside the panel arrays.
int positionsInPlay(const GameModel& model) {
    return std::clamp(model.config().positionCount, 0, maxPositions);
}

QFont boldFontOf(const Panel* model) {
    QFont f = model->font();
    f.setBold(true);
    return f;
}

// An empty board cell: a lowered well with a raised rim.
Panel* makeCell(QWidget* parent) {
    auto* p = new Panel(parent);
    p->resize(board::cellWidth, board::cellHeight);
    p->setBevelInner(Bevel::Lowered);
    p->setBevelOuter(Bevel::Raised);
    p->setBevelWidth(1);
    p->setColor(Panel::buttonFace());
    p->hide();
    return p;
}

// A cube panel with the look and font of palette cube 1.
Panel* makeCubeLike(const Panel* model, QWidget* parent) {
    auto* p = new Panel(parent);
    // Size and bevel are fixed values and only the font comes from the model. Cube 1 may be
    // blocked and shrunk when a row is frozen, and that must not carry over to the new panel.
    p->resize(board::cellWidth, board::cellHeight);
    p->setBevelOuter(Bevel::Raised);
    p->setBevelWidth(3);
    p->setFont(boldFontOf(model));
    p->hide();
    return p;
}

Panel* makeChaosFrame(QWidget* parent) {
    auto* p = new Panel(parent);
    p->resize(chaosFrameSize);
    p->setBevelOuter(Bevel::None);
    p->setBevelInner(Bevel::None);
    p->setColor(chaosFrameColour);
    p->hide();
    return p;
}

Panel* makeRowLabel(QWidget* parent, const QFont& windowFont, int k) {
    auto* p = new Panel(parent);
    p->setBevelOuter(Bevel::None);
    p->setBevelInner(Bevel::None);
    p->setBevelWidth(1);
    p->setColor(Panel::buttonFace());
    p->setAlignment(Qt::AlignRight);
    QFont f = windowFont;
    f.setPixelSize(rowLabelPixelSize);
    f.setBold(true);
    p->setFont(f);
    p->setFontColor(unreachedRowColour);
    // The spaces in front of a one-digit number are part of the caption and are counted in the
    // width below.
    const QString caption = k < 10 ? QStringLiteral("  %1").arg(k) : QString::number(k);
    p->setCaption(caption);
    const int width = QFontMetrics(f).horizontalAdvance(caption);
    // The step per row is the one used by board::rowTop, so labels and rows keep pace: label 1
    // stands at 400, label 2 at 372.
    p->setGeometry(rowLabelRight - width, rowLabelTop - board::rowStep * (k - 1), width,
                   rowLabelHeight);
    p->show();
    return p;
}

// Takes the pointer by reference so that the array slot itself becomes null. A second call on the
// same slot then does nothing.
void destroy(Panel*& p) {
    delete p;
    p = nullptr;
}

// The look is output only: drawPalette chooses it from the blocked flags of the game state and
// does not read the bevel back.
void normalLook(Panel* p) {
    p->setBevelOuter(Bevel::Raised);
    p->setBevelWidth(3);
    p->setCursor(Qt::PointingHandCursor);
}

void blockedLook(Panel* p) {
    p->setBevelOuter(Bevel::None);
    p->setBevelWidth(1);
    p->setCursor(Qt::ArrowCursor);
}

} // namespace

QColor cubeColour(int cube) {
    if (cube < 1 || cube > maxCubes) return {};
    // The table holds no alpha bits; this QColor constructor ignores them and yields an opaque
    // colour.
    return QColor(cubeColours[static_cast<size_t>(cube)]);
}

BoardView::BoardView(const MainWidgets& ui) : ui_(ui) {}

void BoardView::build() {
    release();
    QWidget* client = ui_.client;
    for (int k = 1; k <= maxRows; ++k) {
        rowLabels[static_cast<size_t>(k)] = makeRowLabel(ui_.pnlCisla, client->font(), k);
        rowLabels[static_cast<size_t>(k)]->setAccessibleRole(QAccessible::StaticText);
        auto* markers = new platform::AccessibleArea(QAccessible::StaticText, client);
        markers->hide();
        markerAreas[static_cast<size_t>(k)] = markers;
    }
    for (size_t i = 0; i < maxPositions; ++i) {
        secretCells[i] = makeCell(client);
        rowCells[i] = makeCell(client);
        hitCells[i] = makeCubeLike(ui_.pnlK[1], client);
        chaosFrames[i] = makeChaosFrame(client);
        for (Panel* cell : {secretCells[i], rowCells[i], hitCells[i]})
            cell->setAccessibleRole(QAccessible::Cell);
    }
    for (size_t k = 1; k <= maxCubes; ++k) ui_.pnlK[k]->setAccessibleRole(QAccessible::Button);
    for (size_t i = 1; i <= maxPositions; ++i) ui_.pnlKP[i]->setAccessibleRole(QAccessible::Cell);
    announcer = new platform::Announcer(client);
    announcer->show();
    platform::setDesignTextColour(ui_.lblZasah, reachedRowColour);
    platform::setDesignTextColour(ui_.lblMimo, reachedRowColour);
    keepOverlaysInFront();
}

void BoardView::release() {
    for (Panel*& label : rowLabels) destroy(label);
    for (platform::AccessibleArea*& markers : markerAreas) {
        delete markers;
        markers = nullptr;
    }
    delete announcer;
    announcer = nullptr;
    for (size_t i = 0; i < maxPositions; ++i) {
        destroy(secretCells[i]);
        destroy(rowCells[i]);
        destroy(hitCells[i]);
        destroy(chaosFrames[i]);
    }
    destroyFrozenRows();
}

// Brings the panels in line with the model, so a change goes into the model first and is drawn
// afterwards. The palette comes last because it reads the geometry of cells placed by the
// result-area and current-row steps and raises its cubes above them.
void BoardView::draw(const GameModel& model, bool paletteEnabled) {
    if (!rowCells[0]) return; // released: the program is quitting
    drawRowLabels(model);
    drawResultArea(model);
    drawCurrentRow(model);
    drawFrozenRows(model);
    drawPalette(model, paletteEnabled);
}

void BoardView::cubeFace(Panel* panel, const CubeLabels& labels, int cube) const {
    // Cube 1 is the common source of the font. When the panel is cube 1 itself, making its font
    // bold again changes nothing.
    panel->setFont(boldFontOf(ui_.pnlK[1]));
    if (cube < 1 || cube > maxCubes) {
        panel->setCaption({});
        panel->setColor(Panel::buttonFace());
        return;
    }
    // An archived game stores a blocked cube's label negated.
    const int label = std::abs(labels[static_cast<size_t>(cube)]);
    // Without the absolute value, a blocked coloured cube's negative label would fall below this
    // limit and be drawn as a number.
    if (label >= colouredCubeLabel) {
        panel->setCaption({});
        panel->setColor(cubeColour(cube));
    } else {
        panel->setCaption(QString::number(label));
        panel->setColor(Panel::buttonFace());
    }
}

void BoardView::drawResultArea(const GameModel& model) {
    const GameState& s = model.state();
    const int positions = positionsInPlay(model);
    for (int i = 0; i < maxPositions; ++i) {
        const size_t p = static_cast<size_t>(i);
        Panel* cell = secretCells[p];
        Panel* hit = hitCells[p];
        // Surplus cells are hidden on each draw, so a change to fewer positions leaves none
        // behind.
        if (i >= positions) {
            cell->hide();
            hit->hide();
            continue;
        }
        cell->move(board::cellX(i), board::secretTop);
        cell->setColor(s.codeCovered() ? hiddenCodeColour : Panel::buttonFace());
        cell->show();
        // The flag is kept per position, so single cubes of the code can be uncovered while the
        // other cells stay grey.
        if (s.codeShown[p]) {
            hit->move(board::cellX(i), board::secretTop);
            cubeFace(hit, s.cubeLabels, s.secretCode[p]);
            hit->show();
            hit->raise();
        } else {
            hit->hide();
        }
    }
    // Has to follow the loop, since raising a hit cube may have put it above an overlay.
    keepOverlaysInFront();
}

void BoardView::drawCurrentRow(const GameModel& model) {
    const GameState& s = model.state();
    if (model.game().chaosSlotsShown()) {
        drawChaosSlots(model);
        return;
    }
    for (Panel* frame : chaosFrames) frame->hide();
    for (int i = 0; i < maxPositions; ++i) {
        Panel* cell = rowCells[static_cast<size_t>(i)];
        cell->setColor(Panel::buttonFace());
        cell->setCaption({});
        if (!s.currentRowShown() || i >= s.rowLength) {
            cell->hide();
            continue;
        }
        cell->move(board::cellX(i), board::rowTop(s.currentRow));
        cell->show();
    }
}

void BoardView::makeFrozenRow(int row, int positions) {
    // The row's panels lie on a layer of their own, the band of the row
    // from its first cell to its last marker, in the stack where raising the overlays over new panels would
    // leave them, so that nothing in front has to be restacked. The layer is
    // shown once its panels are: on X11 every widget shown while the pointer
    // is over the window costs a round trip to the display, and so a row
    // costs one, not one for each of its panels.
    auto* layer = new QWidget(ui_.client);
    layer->setGeometry(frozenRowBand(row, positions));
    // Its mask is exactly the panels shown, and they paint all of it: what
    // lies beneath is not painted there.
    layer->setAttribute(Qt::WA_OpaquePaintEvent);
    layer->hide();
    stackUnderOverlays(layer);
    rowLayers[static_cast<size_t>(row)] = layer;
    for (int i = 0; i < positions; ++i) {
        auto* marker = new Panel(layer);
        marker->resize(board::markerWidth, board::markerHeight);
        marker->setBevelInner(Bevel::Lowered);
        marker->setBevelOuter(Bevel::Raised);
        marker->setBevelWidth(1);
        marker->setColor(displacedMarkerColour);
        marker->hide();
        rowMarkers[static_cast<size_t>(row)][static_cast<size_t>(i)] = marker;
        Panel* copy = makeCubeLike(ui_.pnlK[1], layer);
        copy->setAccessibleRole(QAccessible::Cell);
        rowCopies[static_cast<size_t>(row)][static_cast<size_t>(i)] = copy;
    }
}

QRect BoardView::frozenRowBand(int row, int positions) {
    const int right = board::markerX(std::max(positions, 1) - 1) + board::markerWidth;
    return QRect(board::cellX(0), board::rowTop(row), right - board::cellX(0),
                 std::max(board::cellHeight, board::markerHeight));
}

void BoardView::showFrozenLayer(int row) {
    QWidget* layer = rowLayers[static_cast<size_t>(row)];
    // The layer takes the mouse only where its panels are shown: elsewhere a
    // click reaches what lies beneath, as it would without the layer.
    QRegion shown;
    for (size_t i = 0; i < maxPositions; ++i)
        for (Panel* p : {rowCopies[static_cast<size_t>(row)][i],
                         rowMarkers[static_cast<size_t>(row)][i]})
            if (p && !p->isHidden()) shown += p->geometry();
    if (shown.isEmpty()) {
        layer->hide();
        return;
    }
    if (layer->mask() != shown) layer->setMask(shown);
    layer->show();
}

void BoardView::destroyFrozenRows() {
    // From the last row down to row 1; a layer takes its panels with it.
    for (int row = maxRows; row >= 1; --row) {
        for (size_t i = 0; i < maxPositions; ++i) {
            rowCopies[static_cast<size_t>(row)][i] = nullptr;
            rowMarkers[static_cast<size_t>(row)][i] = nullptr;
        }
        delete rowLayers[static_cast<size_t>(row)];
        rowLayers[static_cast<size_t>(row)] = nullptr;
    }
    createdPositions = 0;
    createdRows = 0;
}

void BoardView::keepFrozenRows(const GameModel& model) {
    const int positions = positionsInPlay(model);
    const int rows = std::clamp(model.state().playedRows, 0, maxRows);
    // The frozen panels exist exactly for the played rows of this size.
    if (createdRows > rows || (createdRows > 0 && createdPositions != positions))
        destroyFrozenRows();
    const bool made = createdRows < rows;
    for (int row = createdRows + 1; row <= rows; ++row) makeFrozenRow(row, positions);
    createdRows = rows;
    createdPositions = rows > 0 ? positions : 0;
    // What stands over the board stays in front of the new rows.
    if (made) keepOverlaysInFront();
}

void BoardView::drawFrozenRow(const GameModel& model, int row) {
    const GameState& s = model.state();
    const int positions = positionsInPlay(model);
    const size_t r = static_cast<size_t>(row);
    for (int i = 0; i < positions; ++i) {
        const size_t p = static_cast<size_t>(i);
        Panel* copy = rowCopies[r][p];
        const int cube = s.rowCubes[r - 1][p];
        // The hidden cells of a Chaos game stay hidden, also after it.
        const bool hidden = model.game().chaos().places.hiddenCell[r - 1] == i;
        const QPoint layer = rowLayers[r]->pos();
        if (cube == 0 || hidden) {
            copy->hide();
        } else {
            copy->move(QPoint(board::cellX(i), board::rowTop(row)) - layer);
            cubeFace(copy, s.cubeLabels, cube);
            copy->show();
        }
        Panel* marker = rowMarkers[r][p];
        const int peg = s.rowPegs[r - 1][p];
        if (peg == 0) {
            marker->hide();
            continue;
        }
        marker->setColor(peg == 1 ? hitMarkerColour : displacedMarkerColour);
        marker->move(QPoint(board::markerX(i), board::rowTop(row)) - layer);
        marker->show();
    }
    showFrozenLayer(row);
}

void BoardView::drawFrozenRows(const GameModel& model) {
    keepFrozenRows(model);
    for (int row = 1; row <= createdRows; ++row) drawFrozenRow(model, row);
}

void BoardView::drawPlayedRow(const GameModel& model) {
    if (!rowCells[0]) return; // released: the program is quitting
    keepFrozenRows(model);
    if (createdRows > 0) drawFrozenRow(model, createdRows);
    drawCurrentRow(model);
    drawRowLabels(model);
}

void BoardView::drawRowLabels(const GameModel& model) {
    const GameState& s = model.state();
    const std::optional<ChaosVerdict>& verdict = model.game().chaos().verdict;
    for (int k = 1; k <= maxRows; ++k) {
        Panel* label = rowLabels[static_cast<size_t>(k)];
        const RowLabel state = s.rowLabels[static_cast<size_t>(k - 1)];
        // A row the Chaos fill does not reproduce is numbered in red.
        const bool broken = verdict && verdict->redRowLabel[static_cast<size_t>(k - 1)];
        label->setFontColor(broken                         ? chaosFailure
                            : state == RowLabel::Unreached ? unreachedRowColour
                                                           : reachedRowColour);
        QFont f = label->font();
        f.setBold(true);
        f.setStrikeOut(state == RowLabel::Marked);
        label->setFont(f);
    }
}

void BoardView::drawChaosSlots(const GameModel& model) {
    const GameState& s = model.state();
    const std::vector<ChaosSlot>& inputs = model.game().chaos().inputs;
    const std::optional<ChaosVerdict>& verdict = model.game().chaos().verdict;
    const bool marking = model.settings().chaosMarking;
    for (size_t i = 0; i < maxPositions; ++i) {
        Panel* cell = rowCells[i];
        Panel* frame = chaosFrames[i];
        if (i >= inputs.size()) {
            cell->hide();
            frame->hide();
            continue;
        }
        const bool codeSlot = inputs[i].kind == ChaosSlot::Kind::CodePosition;
        const QRect rect = editCellRect(model, static_cast<int>(i));
        cell->setGeometry(rect);
        cell->setColor(verdict && verdict->redSlot[i] ? chaosFailure
                       : codeSlot                     ? chaosCodeSlotColour
                                                      : Panel::buttonFace());
        cell->setFontColor(codeSlot ? chaosCodeSlotText : chaosCellSlotText);
        // "- C -" marks the slots still to be filled when the setting asks for it.
        const bool empty = s.currentCubes[i] == 0;
        cell->setCaption(marking && empty ? QStringLiteral("- C -") : QString());
        frame->setGeometry(rect.adjusted(-chaosFrameMargin, -chaosFrameMargin, chaosFrameMargin,
                                         chaosFrameMargin));
        // The cube in a slot covers the slot itself: the frame around it shows
        // the player every slot that failed.
        const bool failed = verdict && (verdict->redSlot[i] || verdict->redFrame[i]);
        frame->setColor(failed ? chaosFailure : chaosFrameColour);
        frame->show();
        cell->show();
        frame->raise();
        cell->raise();
    }
}

QRect BoardView::editCellRect(const GameModel& model, int i) const {
    if (i < 0 || i >= maxPositions) return {};
    int position = i;
    int top = model.state().enteringCode() ? board::secretTop : board::rowTop(model.state().currentRow);
    if (model.game().chaosSlotsShown()) {
        const std::vector<ChaosSlot>& inputs = model.game().chaos().inputs;
        if (static_cast<size_t>(i) >= inputs.size()) return {};
        const ChaosSlot& slot = inputs[static_cast<size_t>(i)];
        position = slot.position;
        top = slot.kind == ChaosSlot::Kind::RowCell ? board::rowTop(slot.row) : board::secretTop;
    }
    return QRect(board::cellX(position), top, board::cellWidth, board::cellHeight);
}

void BoardView::drawPalette(const GameModel& model, bool enabled) {
    const GameState& s = model.state();
    const bool computerPlaying = s.computerFilling();
    const bool moveMode = model.game().moveMode();
    // The last row of an archived game, like the row that ended a game, keeps
    // its cubes on the board: with distinct cubes the palette leaves them out.
    const bool lastRowOnBoard =
        (s.archiveShown || s.endedByRow()) && model.game().moveMode() && s.playedRows > 0;
    const CodeCubes& lastRow = s.rowCubes[static_cast<size_t>(std::max(s.playedRows, 1) - 1)];
    // A coloured cube's number, by which it is typed, is its hint, and its
    // caption while the numbers are asked for.
    const CubeNumbers numbers = cubeNumbers(model.config(), s.cubeLabels);
    // The cells being edited, or those of the row that ended the game, or
    // the input slots of the Chaos fill.
    const bool cellsShown = s.currentRowShown() || s.enteringCode() || model.game().chaosSlotsShown();

    for (int k = 1; k <= maxCubes; ++k) {
        Panel* p = ui_.pnlK[static_cast<size_t>(k)];
        cubeFace(p, s.cubeLabels, k);
        const bool coloured = std::abs(s.cubeLabels[static_cast<size_t>(k)]) >= colouredCubeLabel;
        const QString number = QString::number(numbers[static_cast<size_t>(k)]);
        p->setToolTip(coloured && model.game().inPlay(k) ? number : QString());
        if (coloured && cubeNumbersShown) {
            p->setCaption(number);
            const QColor face = cubeColour(k);
            const int luminance =
                (299 * face.red() + 587 * face.green() + 114 * face.blue()) / 1000;
            p->setFontColor(luminance < 140 ? Qt::white : Qt::black);
        } else {
            p->resetFontColor();
        }
        p->setEnabled(enabled);
        const bool onBoard =
            lastRowOnBoard && std::find(lastRow.begin(), lastRow.end(), k) != lastRow.end();
        if (!model.game().inPlay(k) || computerPlaying || onBoard) {
            p->hide();
            continue;
        }
        const int cell = moveMode && cellsShown ? s.cellOf(k) : -1;
        if (cell >= 0) {
            p->setGeometry(editCellRect(model, cell));
            normalLook(p);
            p->show();
            p->raise();
        } else if (s.blocked[static_cast<size_t>(k)]) {
            p->setGeometry(board::cubeBlockedHome(k));
            blockedLook(p);
            p->show();
        } else {
            p->setGeometry(board::cubeHome(k));
            normalLook(p);
            p->show();
        }
    }

    const CodeCubes& cells = s.editCells();
    for (int i = 0; i < maxPositions; ++i) {
        Panel* copy = ui_.pnlKP[static_cast<size_t>(i + 1)];
        copy->setEnabled(model.game().editing());
        const int cube = i < s.rowLength ? cells[static_cast<size_t>(i)] : 0;
        if (moveMode || cube <= 0 || !cellsShown) {
            copy->hide();
            continue;
        }
        cubeFace(copy, s.cubeLabels, cube);
        copy->setGeometry(editCellRect(model, i));
        copy->show();
        copy->raise();
    }
    keepOverlaysInFront();
    describe(model);
}

void BoardView::cover(Cover which, bool show) {
    // The Cover value is used directly as the index into pnlKryt, so the enumerators must match
    // the numbering of those panels.
    Panel* c = ui_.pnlKryt[static_cast<size_t>(which)];
    if (show) {
        // Raised before it is shown, so the cover does not first appear behind other panels.
        c->raise();
        c->show();
    } else {
        c->hide();
    }
}

void BoardView::coverAll(bool show) {
    for (Cover c : allCovers) cover(c, show);
}

std::array<QWidget*, 2 + allCovers.size()> BoardView::overlays() const {
    std::array<QWidget*, 2 + allCovers.size()> all{ui_.pnlHSkore, ui_.pnlInform};
    for (size_t i = 0; i < allCovers.size(); ++i)
        all[2 + i] = ui_.pnlKryt[static_cast<size_t>(allCovers[i])];
    return all;
}

bool BoardView::overlaysInFront() const {
    // The shown overlays are the last widgets of the client area, in their
    // order.
    const QObjectList& children = ui_.client->children();
    qsizetype at = children.size();
    const auto all = overlays();
    for (auto o = all.rbegin(); o != all.rend(); ++o) {
        if ((*o)->isHidden()) continue;
        do {
            if (at == 0) return false;
            --at;
        } while (!children[at]->isWidgetType());
        if (children[at] != *o) return false;
    }
    return true;
}

void BoardView::stackUnderOverlays(QWidget* panel) const {
    for (QWidget* o : overlays())
        if (!o->isHidden()) {
            panel->stackUnder(o);
            return;
        }
}

void BoardView::keepOverlaysInFront() {
    // The best-scores list and the information text stand above the board
    // whenever they are shown; the covers above everything. Raising them
    // again in that order would change nothing; each raise draws its panel
    // anew.
    if (overlaysInFront()) return;
    for (QWidget* o : overlays())
        if (!o->isHidden()) o->raise();
}
