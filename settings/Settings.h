// SPDX-License-Identifier: GPL-3.0-or-later
// The application settings the main window holds and the configuration file
// keeps between runs. The game configuration itself (sizes, options, look,
// type, form) lives in GameConfig; these are the rest.
#pragma once

#include "game/GameConfig.h"

#include <QString>

#include <array>
#include <cstddef>
#include <optional>

namespace settings {

// The board's background picture. The values are those the configuration
// file and the archive store.
enum class Environment { None = -1, Texture1 = 0, Texture2 = 1, Photo1 = 2, Photo2 = 3 };
// The pictures, Texture1..Photo2.
inline constexpr int environmentCount = 4;

// The background a stored value names: -1 none, 0..3 a picture; nothing for
// any other value.
constexpr std::optional<Environment> environmentOf(int value) {
    if (value < static_cast<int>(Environment::None) || value >= environmentCount) return std::nullopt;
    return static_cast<Environment>(value);
}

// The languages of the program. The values are those the configuration file
// stores.
enum class Language { English = 0, Slovak = 1, Czech = 2 };

// The favourite-game slots, numbered 1..4.
inline constexpr int favouriteCount = 4;
// The label of an empty slot.
inline constexpr char emptyFavouriteLabel[] = "      ";

// One of the four favourite-game slots: a whole game setup. The game type,
// cube look and environment hold what the configuration file held, which
// need not be a valid value; recalling a favourite applies only valid ones.
struct FavouriteSlot {
    bool set = false;
    int combinationNumber = 0; // 1..2688; 0 for an empty slot
    int gameNumber = 0;        // 1..192, 0 for a configuration outside the standard games
    QString gameNumberText = QString::fromLatin1(emptyFavouriteLabel); // at most 6 characters
    int gameType = 0;    // GameType; 0 for an empty slot
    int cubeLook = 0;    // CubeLook
    int environment = 0; // Environment
    bool timeMeasured = false;
    bool rowMarking = false;
    bool numbersFromZero = false;
    bool chaosMarking = false;

    bool operator==(const FavouriteSlot&) const = default;
};

// The settings that are on or off, by which the commands, the settings
// dialog and the configuration file name them.
enum class Flag {
    AiOption,
    HintsShown,
    RowMarking,
    InfoShown,
    TimeMeasured,
    ScoreShown,
    AutoSave,
    TotalTimeShown,
    ExitWarning,
    SynchroAtStart,
    SynchroNewRecords,
    ChaosMarking,
    // The settings this program adds, kept beside the configuration file
    // (records/OwnSettingsFile.h).
    StrictPlay,
};

struct Settings {
    int windowLeft = 0; // main window position, screen pixels
    int windowTop = 0;
    Environment environment = Environment::Photo1;
    Language chosenLanguage = Language::Slovak;
    // The language whose file was applied last: none at start, which counts as
    // English; the defaults make it Slovak, the texts the program is built with.
    Language loadedLanguage = Language::English;
    // The language whose menu item carries the check mark: the one the
    // windows were built in until a language becomes the program's. Held,
    // never stored.
    Language markedLanguage = Language::Slovak;
    bool aiOption = false;                      // stored, but disabled and without effect
    bool hintsShown = true;
    bool testOption = false; // held, never stored
    bool rowMarking = true;
    bool infoShown = true;
    bool timeMeasured = true;
    bool scoreShown = true;
    bool autoSave = true;
    bool totalTimeShown = false;
    bool exitWarning = true;
    bool synchroAtStart = false;
    bool synchroNewRecords = false;
    bool chaosMarking = false;
    // "OK" refuses a row that cannot be the code (the coach's strict play).
    bool strictPlay = false;
    int currentFavourite = 0; // 0 none, 1..4: the favourite shown pressed
    int setupMode = 0;        // page selector of the settings dialog
    std::array<FavouriteSlot, favouriteCount> favourites{};

    // Slot n = 1..4.
    const FavouriteSlot& favourite(int n) const { return favourites[static_cast<std::size_t>(n - 1)]; }

    bool isOn(Flag flag) const { return this->*member(flag); }
    void set(Flag flag, bool on) { this->*member(flag) = on; }

private:
    static constexpr bool Settings::*member(Flag flag) {
        switch (flag) {
        case Flag::AiOption:
            return &Settings::aiOption;
        case Flag::HintsShown:
            return &Settings::hintsShown;
        case Flag::RowMarking:
            return &Settings::rowMarking;
        case Flag::InfoShown:
            return &Settings::infoShown;
        case Flag::TimeMeasured:
            return &Settings::timeMeasured;
        case Flag::ScoreShown:
            return &Settings::scoreShown;
        case Flag::AutoSave:
            return &Settings::autoSave;
        case Flag::TotalTimeShown:
            return &Settings::totalTimeShown;
        case Flag::ExitWarning:
            return &Settings::exitWarning;
        case Flag::SynchroAtStart:
            return &Settings::synchroAtStart;
        case Flag::SynchroNewRecords:
            return &Settings::synchroNewRecords;
        case Flag::ChaosMarking:
            return &Settings::chaosMarking;
        case Flag::StrictPlay:
            return &Settings::strictPlay;
        }
        return &Settings::aiOption;
    }
};

} // namespace settings
