// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/SpokenBoard.h"

#include "rules/GameModel.h"
#include "settings/Messages.h"

#include <algorithm>

namespace {

// Every phrase in this file is fetched here from the model's texts, so the speech follows the
// language the model holds.
QString said(const GameModel& model, SpokenText text) {
    return model.texts().spoken(text);
}

// The integers fill the %i directives and the strings the %s ones, each in the order given, so the
// order of the arguments below is part of the text format.
QString filled(const GameModel& model, SpokenText text, QList<int> integers,
               QStringList texts = {}) {
    return formatTableText(said(model, text), TableTextArguments{std::move(integers), texts});
}

// What a cell holding `cube` holds: 0 empty, -1 hidden.
QString holding(const GameModel& model, int cube) {
    // The negative test comes before the cube lookup because a hidden cell must not give away its
    // cube; spokenCube would say "empty" for -1.
    if (cube < 0) return said(model, SpokenText::Hidden);
    if (cube == 0) return said(model, SpokenText::Empty);
    return spokenCube(model, cube);
}

} // namespace

QString spokenCube(const GameModel& model, int cube) {
    // The range check keeps the index into the numbers below valid; a cube outside 1..maxCubes is
    // said as empty.
    if (cube < 1 || cube > maxCubes) return said(model, SpokenText::Empty);
    const CubeNumbers numbers = cubeNumbers(model.config(), model.state().cubeLabels);
    // The number goes in as a string because the built-in Cube text takes it with %s.
    const QString number = QString::number(numbers[static_cast<std::size_t>(cube)]);
    return filled(model, SpokenText::Cube, {}, {number});
}

QString spokenRowCell(const GameModel& model, int row, int position, int cube) {
    // Positions are 0-based in the model and spoken from 1: row 3, position 0 is said as row 3,
    // position 1. The row is already 1-based.
    return filled(model, SpokenText::Cell, {row, position + 1}, {holding(model, cube)});
}

QString spokenPlayedCell(const GameModel& model, int row, int position) {
    // A cell off the board gives an empty string, and the indexing below relies on this check.
    if (row < 1 || row > maxRows || position < 0 || position >= maxPositions) return {};
    const std::size_t r = static_cast<std::size_t>(row - 1);
    // The row stores the position of its hidden cell, so at most one cell of a row compares equal
    // and is said as hidden.
    const bool hidden = model.game().chaos().places.hiddenCell[r] == position;
    const int cube = model.state().rowCubes[r][static_cast<std::size_t>(position)];
    return spokenRowCell(model, row, position, hidden ? -1 : cube);
}

QString spokenCodeCell(const GameModel& model, int position) {
    if (position < 0 || position >= maxPositions) return {};
    const GameState& s = model.state();
    const std::size_t p = static_cast<std::size_t>(position);
    // The 0 stays, and is said as empty, when no code is being entered, shown or covered. Being
    // shown is asked for each position and is tested before covered, so one uncovered cube can be
    // read out while the others stay hidden.
    int cube = 0;
    if (s.enteringCode() || s.codeShown[p])
        cube = s.secretCode[p];
    else if (s.codeCovered())
        cube = -1;
    return filled(model, SpokenText::CodeCell, {position + 1}, {holding(model, cube)});
}

QString spokenEditCell(const GameModel& model, int cell) {
    const GameState& s = model.state();
    // The row length bounds the cells: with four positions, cell 4 already gives an empty string.
    if (cell < 0 || cell >= std::min(s.rowLength, maxPositions)) return {};
    const int cube = s.editCells()[static_cast<std::size_t>(cell)];
    if (s.enteringCode())
        return filled(model, SpokenText::CodeCell, {cell + 1}, {holding(model, cube)});
    if (model.game().chaosSlotsShown()) {
        const std::vector<ChaosSlot>& inputs = model.game().chaos().inputs;
        // During the Chaos fill, `cell` counts input slots instead of board positions, and there
        // may be fewer slots than the row is long. The slot then tells which row and position, or
        // which position of the code, is spoken.
        if (static_cast<std::size_t>(cell) >= inputs.size()) return {};
        const ChaosSlot& slot = inputs[static_cast<std::size_t>(cell)];
        if (slot.kind == ChaosSlot::Kind::CodePosition)
            return filled(model, SpokenText::CodeCell, {slot.position + 1}, {holding(model, cube)});
        return spokenRowCell(model, slot.row, slot.position, cube);
    }
    return spokenRowCell(model, s.currentRow, cell, cube);
}

QString spokenMarkers(const GameModel& model, int row) {
    if (row < 1 || row > maxRows) return {};
    const CodeCubes& pegs = model.state().rowPegs[static_cast<std::size_t>(row - 1)];
    // A peg of 1 is a hit and -1 a displaced cube; other values are not counted. Pegs 1, 1, -1, 0
    // are said as two hits and one displaced.
    const int hits = static_cast<int>(std::count(pegs.begin(), pegs.end(), 1));
    const int displaced = static_cast<int>(std::count(pegs.begin(), pegs.end(), -1));
    return filled(model, SpokenText::Markers, {row, hits, displaced});
}

QString spokenPaletteCube(const GameModel& model, int cube) {
    // This must come before the lookups below, which use the cube as an index without a check of
    // their own.
    if (!model.game().inPlay(cube)) return {};
    const CubeNumbers numbers = cubeNumbers(model.config(), model.state().cubeLabels);
    QString text = filled(model, SpokenText::PaletteCube, {},
                          {QString::number(numbers[static_cast<std::size_t>(cube)])});
    const GameState& s = model.state();
    // At most one remark is added, and blocked wins over standing on the board. The latter is said
    // only in move mode while cells are being edited.
    if (s.blocked[static_cast<std::size_t>(cube)])
        text += QStringLiteral(", ") + said(model, SpokenText::Blocked);
    else if (model.game().moveMode() && s.cellOf(cube) >= 0 && model.game().editing())
        text += QStringLiteral(", ") + said(model, SpokenText::OnBoard);
    return text;
}
