// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Preferences.h"

#include "records/OwnSettingsFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

// --- the configuration file ---------------------------------------------------------

ConfigFileRead Preferences::load(const QString& dataFolder) {
    // The path is kept whatever the read gives, so that save has a file to write even when none
    // was found or it was damaged.
    configPath_ = QDir(dataFolder).filePath(QString::fromLatin1(configFileName));
    configDamaged_ = false;
    const ConfigFileRead read = readConfigFile(configPath_);
    if (read.load != ConfigLoad::Loaded) {
        configDamaged_ = read.load == ConfigLoad::Damaged;
        return read;
    }
    // What the file does not keep stays as it is. The current favourite is
    // the file's even when its slot is empty: its button is shown pressed
    // until the setup changes, and it is saved back.
    settings::Settings loaded = read.stored.settings;
    loaded.testOption = settings_.testOption;
    loaded.loadedLanguage = settings_.loadedLanguage;
    loaded.markedLanguage = settings_.markedLanguage;
    loaded.setupMode = settings_.setupMode;
    // The settings of the program's own file come with a configuration file
    // that was read.
    loaded.strictPlay = readOwnSettingsFile(ownSettingsPath()).strictPlay;
    // The settings are replaced in one step at the end, because the lines above still need the old
    // values of the fields that are carried over.
    settings_ = loaded;
    return read;
}

bool Preferences::save(const GameConfig& config, bool nonStandard, int windowLeft, int windowTop) {
    // A position the file cannot hold would make the next start refuse the
    // whole file.
    settings_.windowLeft = std::clamp(windowLeft, 0, maxWindowLeft);
    // The position brought into range stays in settings_ even when no file gets written. A window
    // at -20 is kept as 0.
    settings_.windowTop = std::clamp(windowTop, 0, maxWindowTop);
    if (configPath_.isEmpty()) return false;
    const StoredSettings stored{settings_, config, nonStandard};
    // The configuration file goes first, and when it fails the program's own file is not tried.
    // False from the second write therefore means that the configuration file already holds the
    // new values.
    if (writeConfigFile(configPath_, stored) != FileWrite::Written) return false;
    const OwnSettings own{settings_.strictPlay};
    return writeOwnSettingsFile(ownSettingsPath(), own) == FileWrite::Written;
}

QString Preferences::ownSettingsPath() const {
    // Built from configPath_, so that path must be set first: load sets it before calling this,
    // and save returns early while it is empty.
    return QFileInfo(configPath_).dir().filePath(QString::fromLatin1(ownSettingsFileName));
}

void Preferences::applyDefaults(int windowLeft, int windowTop) {
    // The marked language is the one setting that outlives the reset. configPath_ and
    // configDamaged_ are not settings and stay too, so a damaged file can still be reported and
    // saved over after the defaults are applied.
    const settings::Language marked = settings_.markedLanguage;
    settings_ = settings::Settings{};
    settings_.loadedLanguage = settings::Language::Slovak;
    settings_.markedLanguage = marked;
    // Taken as given here; save brings the position into range before writing.
    settings_.windowLeft = windowLeft;
    settings_.windowTop = windowTop;
}

// --- the settings -----------------------------------------------------------------------

void Preferences::setSetting(settings::Flag flag, bool on) {
    settings_.set(flag, on);
}

void Preferences::setEnvironment(settings::Environment environment) {
    settings_.environment = environment;
}

void Preferences::chooseEnvironment(settings::Environment environment) {
    // Choosing the picture shown again removes it.
    setEnvironment(settings_.environment == environment ? settings::Environment::None
                                                        : environment);
}

void Preferences::applySetupChoices(const SetupChoices& c) {
    settings::Settings& s = settings_;
    s.aiOption = c.aiOption;
    s.hintsShown = c.hintsShown;
    s.rowMarking = c.rowMarking;
    s.testOption = c.testOption;
    s.timeMeasured = c.timeMeasured;
    s.scoreShown = c.scoreShown;
    s.totalTimeShown = c.totalTimeShown;
    s.autoSave = c.autoSave;
    s.exitWarning = c.exitWarning;
    s.synchroAtStart = c.synchroAtStart;
    s.chaosMarking = c.chaosMarking;
    // The chosen item counts only while a picture is shown. The cast checks no range, so
    // environmentItem has to be the number of an environment.
    s.environment = c.environmentShown ? static_cast<settings::Environment>(c.environmentItem)
                                       : settings::Environment::None;
    // Only the chosen language changes here. loadedLanguage keeps naming the texts on show, which
    // is what languageFileFailed falls back to.
    s.chosenLanguage = c.language;
}

// --- the language ----------------------------------------------------------------------

void Preferences::applyLanguage(settings::Language language) {
    settings_.chosenLanguage = language;
    settings_.loadedLanguage = language;
    settings_.markedLanguage = language;
}

void Preferences::chooseLanguage(settings::Language language) {
    settings_.chosenLanguage = language;
}

void Preferences::languageFileApplied() {
    // The marked language is left alone; applyLanguage is what sets all three together.
    settings_.loadedLanguage = settings_.chosenLanguage;
}

void Preferences::languageFileFailed() {
    settings_.chosenLanguage = settings_.loadedLanguage;
}

// --- favourite games -------------------------------------------------------------------

void Preferences::storeFavourite(int n, bool on, const GameConfig& config,
                                 const GameIdentity& identity) {
    // Number 0 means all slots and makes sense only for emptying, so storing into it is refused
    // like a number out of range.
    if (n < 0 || n > settings::favouriteCount || (on && n == 0)) return;
    // Storing always makes n current. Emptying slot 2 while 3 is current leaves 3 current, while
    // emptying all slots leaves none.
    if (on)
        markCurrentFavourite(n);
    else if (n == settings_.currentFavourite || n == 0)
        markCurrentFavourite(0);
    for (int k = 1; k <= settings::favouriteCount; ++k) {
        if (n != 0 && k != n) continue;
        settings::FavouriteSlot& slot = settings_.favourites[static_cast<size_t>(k - 1)];
        // The slot is reset first in both cases. For emptying that is the whole work; for storing
        // it makes sure no field of the former favourite remains.
        slot = settings::FavouriteSlot{};
        if (!on) continue;
        slot.set = true;
        slot.combinationNumber = identity.combinationNumber;
        slot.gameNumber = identity.gameNumber;
        slot.gameNumberText = identity.gameNumberText;
        slot.gameType = static_cast<int>(config.gameType);
        slot.cubeLook = static_cast<int>(config.cubeLook);
        // The background, time measuring, row marking and chaos marking come from the current
        // settings, not from `config`, so these must be up to date before a favourite is stored.
        slot.environment = static_cast<int>(settings_.environment);
        slot.timeMeasured = settings_.timeMeasured;
        slot.rowMarking = settings_.rowMarking;
        slot.numbersFromZero = config.numbersFromZero;
        slot.chaosMarking = settings_.chaosMarking;
    }
}

bool Preferences::toggleFavourite(int n, const GameConfig& config, const GameIdentity& identity) {
    // False here means that nothing was done, the same answer as for a slot just emptied.
    if (n < 1 || n > settings::favouriteCount) return false;
    // Read before the store, which changes the very flag that decides the direction.
    const bool store = !settings_.favourite(n).set;
    storeFavourite(n, store, config, identity);
    // Asked after the store: emptying the last stored slot withdraws the offer, and emptying one
    // of two keeps it.
    clearFavouritesOffered_ = anyFavourite();
    return store;
}

void Preferences::clearFavourites() {
    // The empty configuration and identity are never read, since slots are only reset when `on` is
    // false.
    storeFavourite(0, false, {}, {});
    clearFavouritesOffered_ = false;
}

void Preferences::markCurrentFavourite(int n) {
    settings_.currentFavourite = n >= 1 && n <= settings::favouriteCount ? n : 0;
}

int Preferences::findFavourite(const GameConfig& config, const GameIdentity& identity) const {
    for (int n = 1; n <= settings::favouriteCount; ++n) {
        const settings::FavouriteSlot& slot = settings_.favourite(n);
        // Empty slots are skipped whatever their fields hold. The game number is not compared, so
        // another game of the same setup still matches. When slots 2 and 4 hold the same setup, 2
        // is returned.
        if (slot.set && slot.combinationNumber == identity.combinationNumber &&
            slot.gameType == static_cast<int>(config.gameType) &&
            slot.cubeLook == static_cast<int>(config.cubeLook) &&
            slot.rowMarking == settings_.rowMarking &&
            slot.numbersFromZero == config.numbersFromZero)
            return n;
    }
    return 0;
}

bool Preferences::anyFavourite() const {
    return std::any_of(settings_.favourites.begin(), settings_.favourites.end(),
                       [](const settings::FavouriteSlot& slot) { return slot.set; });
}
