// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the main window and when each is available. A command is
// reached through a menu item, a pop-up item, a button, or several of them;
// all of them take their enabled, shown and checked state together from
// commandStates, a pure function of the game model and of what the window
// shows around the board. The window runs a command only while it is
// enabled there, and offers only the commands it has a handler for.
#pragma once

#include "settings/Settings.h"

#include <array>
#include <cstddef>
#include <optional>

class GameModel;

// In the order of the main menu, then the commands of the best-scores list's
// pop-up menu, then those that have a button only, then those of a key only,
// then the program's own windows' commands: the coach's, then the statistics
// window.
enum class Command {
    TypeKlasika,
    TypeTrening,
    TypeChaos,
    NewComputerGame,
    NewPlayerGame,
    RandomArchiveGame,
    OpenGame,
    SaveGame,
    SavePicture,
    PrintWindow,
    PrintInformation,
    Minimise,
    Quit,
    QuickStart,
    Undo,
    TestRow,
    CancelRow,
    EnterHits,
    Concrete,
    RestoreAll,
    ConfirmRow,
    GiveUp,
    // The keys of the cells being edited (rules/KeyPlay.h): Left, Right, Up,
    // Down, Backspace and "-".
    PreviousCell,
    NextCell,
    NextCube,
    PreviousCube,
    TakeBackCube,
    BlockCubeNumber,
    Cubes11,
    Cubes19,
    Cubes25,
    ChooseCubes,
    Positions5,
    Positions6,
    Positions7,
    Positions8,
    ChoosePositions,
    Texture1,
    Texture2,
    Photo1,
    Photo2,
    StatusBarParts,
    StatusInfo,
    StatusTime,
    StatusScore,
    BestScores,
    Favourite1,
    Favourite2,
    Favourite3,
    Favourite4,
    SetFavourite1,
    DeleteFavourite1,
    SetFavourite2,
    DeleteFavourite2,
    SetFavourite3,
    DeleteFavourite3,
    SetFavourite4,
    DeleteFavourite4,
    ClearFavourites,
    TotalTime,
    Settings,
    Synchronise,
    SynchroniseAtStart,
    SaveSettings,
    AutoSaveSettings,
    ExitWarning,
    English,
    Slovak,
    Czech,
    Information,
    ReferenceGuide,
    GameCombinations,
    About,
    ActivateGame,
    ShowArchive,
    DeleteRecord,
    DeleteAllRecords,
    ConfirmCode,
    Unblock,
    ClearRowMarks,
    // A digit of a cube's number typed into the chosen cell.
    TypeCubeNumber,
    // The coach: its window (a menu item), strict play and the possible code
    // put into the row (its window's controls).
    Coach,
    StrictPlay,
    PlaceCoachCode,
    // The statistics window (a menu item of its own).
    Statistics,
};

inline constexpr std::size_t commandCount = static_cast<std::size_t>(Command::Statistics) + 1;

struct CommandState {
    bool enabled = false;
    bool shown = true; // the command's button (menu items keep their design visibility)
    bool checked = false;
    bool operator==(const CommandState&) const = default;
};

using CommandStates = std::array<CommandState, commandCount>;

// What the window shows around the board that decides some commands.
struct WindowFacts {
    bool bestScoresShown = false;
    // The entry selected in the best-scores list (game number - 1), -1 for none.
    int selectedEntry = -1;
    bool informationShown = false; // the information text stands over the board
    // The coach's window is shown, and the possible code it shows can go
    // into the row: its empty cells take the code's cubes and the cubes
    // placed are the code's.
    bool coachShown = false;
    bool coachCodeFits = false;
};

CommandStates commandStates(const GameModel& model, const WindowFacts& facts);

// The commands of the four background pictures, in the order of their
// environments 0..3.
inline constexpr std::array<Command, 4> backgroundCommands = {Command::Texture1, Command::Texture2,
                                                              Command::Photo1, Command::Photo2};

// The commands of favourite n = 1..4: recall, store and clear.
constexpr Command favouriteCommand(int n) {
    return static_cast<Command>(static_cast<int>(Command::Favourite1) + n - 1);
}
constexpr Command setFavouriteCommand(int n) {
    return static_cast<Command>(static_cast<int>(Command::SetFavourite1) + 2 * (n - 1));
}
constexpr Command deleteFavouriteCommand(int n) {
    return static_cast<Command>(static_cast<int>(Command::DeleteFavourite1) + 2 * (n - 1));
}

// The commands that switch a setting on and off; each shows the setting by
// its check mark.
struct SettingToggle {
    Command command;
    settings::Flag flag;
};
inline constexpr std::array<SettingToggle, 8> settingToggles = {{
    {Command::StatusInfo, settings::Flag::InfoShown},
    {Command::StatusTime, settings::Flag::TimeMeasured},
    {Command::StatusScore, settings::Flag::ScoreShown},
    {Command::TotalTime, settings::Flag::TotalTimeShown},
    {Command::SynchroniseAtStart, settings::Flag::SynchroAtStart},
    {Command::AutoSaveSettings, settings::Flag::AutoSave},
    {Command::ExitWarning, settings::Flag::ExitWarning},
    {Command::StrictPlay, settings::Flag::StrictPlay},
}};
// The setting a command switches, if it is one of those.
std::optional<settings::Flag> toggledSetting(Command c);

// "Obnoviť všetko": the aids whose buttons are shown and enabled at that
// moment, in the order "-----", "Zrušiť bloky", "Zrušiť riadok", "Zadať
// zásahy", "Betón"; nothing unless the command is offered.
void restoreAll(GameModel& model);

inline const CommandState& stateOf(const CommandStates& states, Command c) {
    return states[static_cast<std::size_t>(c)];
}
