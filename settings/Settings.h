// The application settings the main window holds and the configuration file
// keeps between runs. The game configuration itself (sizes, options, look,
// type, form) lives in GameConfig; these are the rest.
#pragma once

#include <QString>

#include <array>

namespace settings {

// One of the four favourite-game slots.
struct FavouriteSlot {
    bool set = false;
    int combinationNumber = 0; // 0 for an empty slot
    int gameNumber = 0;
    QString gameNumberText;
    int gameType = 1;
    int cubeLook = 1;
};

struct Settings {
    int windowLeft = 0; // main window position, screen pixels
    int windowTop = 0;
    int environment = 2; // 0 "Textúra - 1", 1 "Textúra - 2", 2 "Foto - 1", 3 "Foto - 2", -1 none
    int chosenLanguage = 1; // 0 English, 1 Slovak, 2 Czech
    int loadedLanguage = 1; // language whose texts are currently applied
    bool aiOption = false;  // stored, but disabled and without effect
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
    int currentFavourite = 0; // 0 none, 1..4
    int setupMode = 0;        // page selector of the settings dialog
    std::array<FavouriteSlot, 4> favourites{};
};

} // namespace settings
