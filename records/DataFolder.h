// SPDX-License-Identifier: GPL-3.0-or-later
// The folders that hold the game's changing files, and the routine that
// creates them and seeds them from another folder.
//
// The user's data folder lies in the user's application-data folder as
// "Tolvex/Dorvanta.dat"; the shared folder lies the same way in the folder
// all users of the computer can write. Each holds the configuration, record
// and archive files and a "Data" subfolder of saved games. Seeding copies a
// file only where the target lacks it, so nothing a player already has is
// ever overwritten.
#pragma once

#include "system/Services.h"

#include <QString>

#include <array>
#include <functional>

// The two data folders as the routines below set them.
struct DataFolders {
    QString dataFolder;   // the user's data folder
    QString sharedFolder; // the folder shared by all users
};

// The modes of fetchShellFolder and prepareDataFolder.
enum class DataFolderMode {
    Shared = 0,       // the shared folder
    User = 1,         // the user's data folder
    ReseedShared = 2, // seed the existing shared folder again
};

inline constexpr char kCompanyFolderName[] = "Tolvex";
inline constexpr char kDataFolderName[] = "Dorvanta.dat";
inline constexpr char kSavedGamesFolderName[] = "Data";

// The data files of a data folder, and the archive delivered with the program.
inline constexpr char kArchiveFileName[] = "Dorvanta.lar";
inline constexpr char kRecordFileName[] = "Dorvanta.ldt";
inline constexpr char kConfigurationFileName[] = "Dorvanta.lcf";
inline constexpr char kShippedArchiveName[] = "Dorvanta.zar";
// The player's history (records/PlayerHistory.h): the player's own, never
// seeded nor shared.
inline constexpr char kHistoryFileName[] = "Dorvanta.lhs";

// The data files seeded into a data folder, in the order they are copied.
inline constexpr std::array<const char*, 3> kSeededDataFiles = {
    kArchiveFileName, kRecordFileName, kConfigurationFileName};

// The sample saved games delivered with the program, in the order they are
// copied into the "Data" subfolders.
inline constexpr std::array<const char*, 4> kSampleGames = {
    "First_game.dvt", "Majstrovstva_Slovenska_v_hre_MASTER_MIND.dvt", "Prva_hra.dvt",
    "World_MASTER_MIND_Championship.dvt"};

// Stores the system's folder for the mode: DataFolderMode::Shared puts the folder
// all users can write into out.sharedFolder, DataFolderMode::User the user's
// application-data folder into out.dataFolder. False, with nothing stored,
// when the system names no such folder. Any other mode stores nothing and
// succeeds.
bool fetchShellFolder(DataFolderMode mode, const sys::Folders& folders, DataFolders& out);

// Sets up a data folder and seeds it from sourceFolder (the program folder at
// start-up, the user's data folder when the shared folder is seeded again):
//  - DataFolderMode::User: creates "Tolvex/Dorvanta.dat" in the user's
//    application-data folder (which is created itself if the system names it
//    but it does not exist yet) and makes it out.dataFolder;
//  - DataFolderMode::Shared: creates "Tolvex/Dorvanta.dat" in the all-users
//    folder, which must exist already, and makes it out.sharedFolder; the
//    files it copies there are readable and writable by every user, the
//    folders it creates let every user make files and only a file's owner
//    remove or rename one (the sticky bit), and a shared folder this user
//    cannot write
//    counts as one that cannot be set up;
//  - DataFolderMode::ReseedShared: creates nothing but the "Data" subfolder in the
//    existing out.sharedFolder.
// In the folder and its "Data" subfolder it first removes what writes killed
// before their end left there ("<name>.<hex>.new" that no writer holds,
// records/FileWriting.h).
// Then seeds the data files of kSeededDataFiles from sourceFolder and the
// sample games from its "Data" subfolder into the folder's "Data" subfolder.
// A file is copied only when the source exists and the target does not; a
// copy that fails is passed over. A copied file is writable by its owner.
//
// Returns false when the system folder is unknown or a folder cannot be
// created; out may then hold the system folder or the half-made path, and
// the caller decides what to use instead. An unexpected failure (an
// exception from the system) also calls showFailure, which shows message 12,
// and returns false. An unknown mode, and DataFolderMode::ReseedShared without a shared
// folder, return false.
bool prepareDataFolder(DataFolderMode mode, const QString& sourceFolder, const sys::Folders& folders,
                       DataFolders& out, const std::function<void()>& showFailure = {});
