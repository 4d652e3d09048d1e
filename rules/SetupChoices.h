// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the settings dialog, without its widgets: what its controls
// hold (a copy of the configuration and of the settings it edits), which
// controls may be changed at the moment, what a choice does to the other
// controls, and what its Info box shows of the chosen configuration. The
// dialog draws a SetupChoices and hands it to the game model on OK.
#pragma once

#include "game/GameConfig.h"
#include "game/Identity.h"
#include "records/RecordTable.h"
#include "settings/Settings.h"

#include <QString>

// The controls of the dialog whose availability follows the rules below.
enum class SetupControl {
    Cubes,          // "Počet kociek" and the list of 2..25 cubes
    Positions,      // "Počet pozícií" and the list of 2..8 positions
    CubeOnce,       // "Obtiažnosť": "Kocka len raz" / "Kocka viackrát"
    RevealHits,     // "Aktivácia správnej pozície"
    CubeBlocking,   // "Blokovanie kociek"
    GameForm,       // "Forma hry"
    AiOption,       // "Umelá inteligencia"
    CubeLook,       // "Farby kociek"
    NumbersFromZero,
    RandomNumbers,
    Environment, // the picture list; the box that switches it is always free
    TimeMeasured,
    ScoreShown,
    RowMarking,
    TestOption,
    ChaosMarking,
};

// The Info box's word beside the game number and its colour.
enum class InfoBadge {
    None,
    Sizes, // cubes / positions of a configuration that is no standard game, fuchsia
    Easy,  // game 1, blue
    Gold,  // game 192, red
};

// What the Info box shows of the chosen configuration.
struct SetupInfo {
    GameIdentity identity;
    // The three fields ("Číslo hry", "Obtiažnosť hry", "Rekord hry") and
    // their labels are enabled only for a standard game; otherwise empty.
    bool fieldsEnabled = false;
    QString number;
    QString difficulty;
    QString record;
    InfoBadge badge = InfoBadge::None;
    QString badgeText; // "EASY", "GOLD", "14 / 7", or empty
    // The option letters that are on: A, K, N, B.
    bool letterA = false;
    bool letterK = false;
    bool letterN = false;
    bool letterB = false;
};

// The score of the record of standard game `gameNumber` in the table; 0 when
// the game has no record or is no standard game.
int recordScoreOf(const RecordTable& table, int gameNumber);

// What the settings dialog's controls hold. The configuration's sizes,
// options, look and form are those of `config`; its game type is the current
// one and is not edited here. The values only change through the choices
// below, which keep the configuration's invariants.
struct SetupChoices {
    GameConfig config;
    // A game runs while the dialog is open: row marking stays as it is.
    bool gameRunning = false;

    bool aiOption = false;
    bool hintsShown = true;
    bool rowMarking = false;
    bool testOption = false;
    bool timeMeasured = true;
    bool scoreShown = true;
    bool totalTimeShown = false;
    bool autoSave = true;
    bool exitWarning = true;
    bool synchroAtStart = false;
    bool chaosMarking = false;
    // "Prostredie" ticked, and the picture selected in its list (the list
    // keeps an item while the box is not ticked).
    bool environmentShown = true;
    int environmentItem = 2;
    settings::Language language = settings::Language::Slovak;

    // The controls filled from the configuration and the settings: the form
    // follows the game number, game 192 and random numbers take grey cubes
    // for coloured ones, row marking is off in Klasika between games, Chaos
    // marking is off outside Chaos.
    static SetupChoices fill(const GameConfig& config, const settings::Settings& settings,
                             bool gameRunning);

    // The control may be changed now.
    bool enabled(SetupControl control) const;

    // Each choice returns false, changing nothing, when its control is not
    // enabled or the value is not one the control offers.
    // 2..25 cubes, 2..8 positions; fewer cubes than positions force "Kocka
    // viackrát".
    bool chooseCubes(int cubes);
    bool choosePositions(int positions);
    bool chooseCubeOnce(bool cubeOnce);
    bool chooseRevealHits(bool on);
    bool chooseCubeBlocking(bool on);
    bool chooseRandomNumbers(bool on);
    bool chooseNumbersFromZero(bool on);
    // Coloured cubes carry no numbers: both number options go off.
    bool chooseCubeLook(CubeLook look);
    // EASY sets the configuration of game 1, GOLD that of game 192 with grey
    // cubes and row marking off; both lock the configuration but EASY leaves
    // the look and numbering from zero free. Standard frees every control.
    bool chooseForm(GameForm form);
    bool chooseRowMarking(bool on);
    bool chooseChaosMarking(bool on);
    bool chooseEnvironment(int item);

    // The identity and the Info box of the chosen configuration.
    GameIdentity identity() const;
    SetupInfo info(const RecordTable& records) const;

private:
    // After a change of the sizes: a code of distinct cubes needs at least as
    // many cubes as positions.
    void keepCubeOnceLegal();
};

// Confirming `now` changes the game on the board compared with `opening`, the
// choices the dialog was filled with: another configuration, cube look or
// numbering; the board is then reset for it.
bool changesGame(const SetupChoices& opening, const SetupChoices& now);

// Game 192 is played with grey cubes only: "Mix" is refused.
bool goldRefusesLook(const SetupChoices& choices);
