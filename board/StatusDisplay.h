// SPDX-License-Identifier: GPL-3.0-or-later
// What the status bar shows of the game: the identity of the configuration,
// the game time, the score and the record. The panels are numbered from 0 as
// the design lays them out; the values follow from the model alone.
#pragma once

#include <QString>

#include <array>

class GameModel;

// The panels whose text depends on the game.
enum class StatusPanel {
    GameNumber = 1, // the game number, "EASY", "GOLD" or cubes and positions
    Difficulty = 2,
    OptionA = 4,
    OptionK = 5,
    OptionN = 6,
    OptionB = 7,
    Time = 9,
    Score = 11,
    Record = 13,
};

inline constexpr std::array<StatusPanel, 9> gameStatusPanels = {
    StatusPanel::GameNumber, StatusPanel::Difficulty, StatusPanel::OptionA,
    StatusPanel::OptionK,    StatusPanel::OptionN,    StatusPanel::OptionB,
    StatusPanel::Time,       StatusPanel::Score,      StatusPanel::Record,
};

// The words of the language shown that the panels put in place of a value.
struct StatusWords {
    // The caption of the current game type's tab, which Tréning and Chaos
    // show instead of a score and a record.
    QString typeName;
    // Stands for the score when time is not measured.
    QString timePlaceholder;
    // Stands for the record while an archived game is shown.
    QString archive;
    // Stands for the record of a game the coach has shown, which offers none.
    QString coach;
};

// The text of one panel.
QString statusText(const GameModel& model, StatusPanel panel, const StatusWords& words);
