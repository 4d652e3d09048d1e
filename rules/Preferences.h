// SPDX-License-Identifier: GPL-3.0-or-later
// The player's preferences: the settings, the language state with the texts
// of the language files, the four favourite games and the configuration
// file that keeps them between runs.
// Each setting changes in one typed way. Nothing here knows the game on the
// board: what a favourite stores of it and what the file keeps of its
// configuration are handed in (rules/GameModel.h brings the two together).
#pragma once

#include "game/GameConfig.h"
#include "records/ConfigFile.h"
#include "rules/SetupChoices.h"
#include "settings/LanguageTexts.h"
#include "settings/Settings.h"

#include <QString>

class Preferences {
public:
    const settings::Settings& settings() const { return settings_; }

    // --- the configuration file -----------------------------------------------
    // Start-up: the configuration file of the data folder, where the settings
    // are saved later. Loaded: every setting and the favourites are the
    // file's (the settings the file does not keep stay as they are), and the
    // configuration it holds is returned with the read for the game. Damaged
    // or Missing: nothing changes, and the caller applies the defaults;
    // Damaged also sets configDamaged.
    ConfigFileRead load(const QString& dataFolder);
    // The file read at start-up was damaged (message 7 at the first
    // activation).
    bool configDamaged() const { return configDamaged_; }
    // Writes the file with the settings, `config` and the window at
    // `windowLeft`, `windowTop` (kept within what the file holds), and the
    // program's own settings into their file beside it
    // (records/OwnSettingsFile.h), which a load reads with it. True when
    // both files hold them; a file not written stays as it was, and
    // without a folder read at start-up there is no file to write.
    bool save(const GameConfig& config, bool nonStandard, int windowLeft, int windowTop);
    // No file was read: every setting takes its default, with the window at
    // `windowLeft`, `windowTop`, and the favourite slots are empty. (The
    // configuration's defaults are the game's.)
    void applyDefaults(int windowLeft, int windowTop);

    // --- the settings -----------------------------------------------------------
    void setSetting(settings::Flag flag, bool on);
    // The board's background picture.
    void setEnvironment(settings::Environment environment);
    // A background chosen by its command: the picture shown already is
    // removed, any other shown.
    void chooseEnvironment(settings::Environment environment);
    // The settings the settings dialog confirmed (its configuration is the
    // game's); the language chosen there is still to be applied.
    void applySetupChoices(const SetupChoices& choices);

    // --- the language -------------------------------------------------------------
    // chosenLanguage is the language the player asked for, loadedLanguage the
    // one whose texts the windows show. They differ only while a language
    // file is being applied.
    // The language becomes the chosen and the shown one (its menu item is
    // checked, the settings dialog selects it).
    void applyLanguage(settings::Language language);
    // The settings dialog chose a language; its file is still to be applied.
    void chooseLanguage(settings::Language language);
    // A language file was applied whole: its texts are those of the chosen
    // language.
    void languageFileApplied();
    // A language file could not be read or applied: the language shown stays
    // the chosen one.
    void languageFileFailed();
    // Every text the language files gave the windows (settings/LanguageTexts.h).
    const LanguageTexts& texts() const { return texts_; }
    LanguageTexts& texts() { return texts_; }

    // --- favourite games ------------------------------------------------------------
    // on: the setup of `config` and `identity` with the background and four
    // display settings into slot n = 1..4, which becomes the current
    // favourite. off: slot n emptied, or all four for n = 0; the current
    // favourite is none when it was n.
    void storeFavourite(int n, bool on, const GameConfig& config, const GameIdentity& identity);
    // The store gesture of slot n: an empty slot stores the setup, a stored
    // one is emptied. Returns whether the slot is stored now.
    bool toggleFavourite(int n, const GameConfig& config, const GameIdentity& identity);
    // "Zrušiť všetky obľúbené hry": every slot is emptied.
    void clearFavourites();
    // "Zrušiť všetky obľúbené hry" is offered: from the start, and while a
    // slot is stored; a store gesture that leaves no slot stored and the
    // command itself withdraw it until a slot is stored again.
    bool clearFavouritesOffered() const { return clearFavouritesOffered_; }
    // The favourite shown pressed: 0 none, 1..4.
    void markCurrentFavourite(int n);
    // The first stored slot whose configuration, game type, cube look, row
    // marking and numbers from zero are those of `config`, `identity` and
    // the settings; 0 when none is. The background and the other two display
    // settings are not compared.
    int findFavourite(const GameConfig& config, const GameIdentity& identity) const;
    // After the setup changed: the favourite that matches it is shown
    // pressed, or none.
    void followFavourites(const GameConfig& config, const GameIdentity& identity) {
        markCurrentFavourite(findFavourite(config, identity));
    }
    // Some slot is stored.
    bool anyFavourite() const;

private:
    // The file of the settings the configuration file has no field for.
    QString ownSettingsPath() const;

    settings::Settings settings_;
    LanguageTexts texts_;
    QString configPath_; // the configuration file, known once it was looked for
    bool configDamaged_ = false;
    bool clearFavouritesOffered_ = true;
};
