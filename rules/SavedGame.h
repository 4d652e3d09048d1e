// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-game file (".dvt"): a game whose code a second player hid, kept
// for another player to break. The file holds the configuration, the secret
// code, the cube numbers, the password and the authorisation text, each value
// twice in a scrambled text form and mixed with random fillers, so that
// neither the code nor the password can be read with a text viewer.
//
// The file is a sequence of records with no header. A record is one text
// (an integer is written as its decimal text) stored as two scrambled copies,
// each followed by a 0 byte; an empty text is just the two 0 bytes. The
// records, in order:
//
//    1  text  decoy: the password with 1..n random characters (codes 32..121)
//             inserted among its first n (n = its length); without a
//             password 8..15 random characters
//    2  text  kSavedGameMarker; any other text marks the earlier layout
//    3  int   combination number 1..2688 (earlier layout: game number 1..192)
//    4  int   cube look 0..2
//    5  int   positions (must agree with record 3)
//    6  int   filler 1..999
//    7  int   cubes (must agree with record 3)
//    8  int   option N, 1 or 0 (must agree with record 3)
//    9  int   time measured, 1 or 0
//   10  int   numbers from zero, 1 or 0     } absent in the
//   11  int   row marking, 1 or 0            } earlier layout
//   12  int   Chaos marking, 1 or 0          }
//   13  text  password, empty for none
//   14  text  kSavedGameMarker again (not checked)
//   15… int   the secret code, position by position; a filler 1..25 before
//             positions 1 and 5
//   next text the decoy of record 1 again
//   next text the authorisation text
//   next int  only with option N: the cube numbers (see forEachCubeNumberStep in
//             SavedGame.cpp for the fillers among them)
//   last int  11..35 fillers 1..999, never read
//
// Every value of the file is encoded with the constants of the copy
// encoding (system/ScrambledText.cpp);
// files are exchangeable only between programs that use the same values.
#pragma once

#include "game/GameState.h"
#include "settings/Settings.h"
#include "system/ScrambledText.h"
#include "system/Services.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>

// The 8 printable characters of record 2 (and record 14) that mark a file of
// the current layout. Changing it makes every saved game read as the earlier
// layout.
inline constexpr char kSavedGameMarker[] = "Dv3~Kq8$";

// --- records --------------------------------------------------------------

// Appends a record of the text (Windows-1250): two copies with different
// random keys, each followed by a 0 byte. False, with `out` unchanged, when the
// text cannot be stored as it is: a character Windows-1250 cannot represent,
// a control character, or too long for a copy.
bool writeTextRecord(QByteArray& out, const QString& text, sys::RandomSource& random);

// Appends a record of the decimal text of the value.
bool writeIntRecord(QByteArray& out, int value, sys::RandomSource& random);

// Reads the record at `offset` and moves `offset` past it. Nothing when either
// copy lacks its 0 byte, fails to decode, or the two copies decode to
// different texts; a damaged file is refused whatever the record holds.
std::optional<QString> readRecord(QByteArrayView file, qsizetype& offset);

// --- the saved game -------------------------------------------------------

enum class SavedGameLayout {
    Current, // record 2 holds kSavedGameMarker
    Earlier, // any other record 2: a game number and no records 10..12
};

// The contents of a saved-game file, value for value.
struct SavedGame {
    SavedGameLayout layout = SavedGameLayout::Current;
    // Current layout: the combination number 1..2688; 0 in the earlier layout.
    int combinationNumber = 0;
    // Earlier layout: the standard game number 1..192; 0 in the current layout.
    int gameNumber = 0;
    // 0 grey numbered cubes, 1 coloured cubes, 2 mix.
    int cubeLook = 0;
    // Sizes and option N, as the configuration of the combination (or game)
    // number has them.
    int positionCount = 0;
    int cubeCount = 0;
    bool randomNumbers = false;
    bool timeMeasured = true;
    // Not in the earlier layout, where they read as false and the game keeps
    // its own settings.
    bool numbersFromZero = false;
    bool rowMarking = false;
    bool chaosMarking = false;
    // Up to 20 characters; empty = none.
    QString password;
    // Up to 30 characters, shown only after a won game.
    QString authText;
    // Cube 1..cubeCount at each position 1..positionCount; 0 beyond.
    CodeCubes secretCode{};
    // Only with option N: the number 0..999 of cube k (k = 1..cubeCount) that
    // shows one; with the mix look the even cubes show none and stay 0, as do
    // all entries without option N.
    std::array<int, maxCubes + 1> cubeNumbers{};

    bool operator==(const SavedGame&) const = default;
};

// The saved game of the running game: its configuration, code, cube numbers,
// password, authorisation text and the three settings the file keeps.
SavedGame savedGameOf(const GameConfig& config, const GameState& state,
                      const settings::Settings& settings);

// The whole file in the current layout, with fresh keys, fillers and decoys
// from the random source. Nothing when the game is not one the file can hold
// and read back: a combination number out of range, sizes or option N that
// differ from it, a cube look out of 0..2, a code cube out of 1..cubeCount (or
// repeated with "Kocka len raz"), a cube number out of 0..999, option N with
// coloured cubes, a password longer than maxPasswordLength or an
// authorisation text longer than maxAuthTextLength, or one that cannot be
// stored (writeTextRecord).
std::optional<QByteArray> encodeSavedGame(const SavedGame& game, sys::RandomSource& random);

// Reads a whole file in either layout with every check: each record's copies
// must agree, every value must be in range, the sizes and option N of records
// 5, 7 and 8 must be those of the configuration of record 3, the code cubes
// must be 1..cubeCount (distinct with "Kocka len raz"), the cube numbers
// 0..999, the password at most maxPasswordLength and the authorisation text
// at most maxAuthTextLength characters (the most the password dialog takes);
// option N with coloured cubes is refused. Nothing on any failure.
std::optional<SavedGame> decodeSavedGame(QByteArrayView bytes);

// The configuration a loaded game is played in: `current` with the sizes and
// options of the file's combination (or game) number, its cube look and,
// in the current layout, numbers from zero.
GameConfig configOfSavedGame(const SavedGame& game, GameConfig current);

// The numbers the cubes of a loaded game carry in `config` (configOfSavedGame):
// coloured cubes (all with the coloured look, the even ones with mix) show
// none; the others carry the file's numbers with option N, else 1, 2, 3, …
// (0, 1, 2, … from zero).
std::array<int, maxCubes + 1> cubeLabelsOfSavedGame(const SavedGame& game,
                                                    const GameConfig& config);

// --- files ----------------------------------------------------------------

// A saved game's file name ends with ".dvt" in any letter case.
bool isSavedGameFileName(const QString& fileName);

// What the main window's caption shows of a saved game: the file name without
// its folder and its last four characters, at most 70 characters.
QString savedGameCaptionName(const QString& path);

// Writes the file through the checked writer (records/FileWriting.h): an
// existing file is replaced only once the new one is whole on the disk, and
// a failed write, flush or sync (a full disk) leaves it byte for byte. What
// is no plain file, at the name or where its link leads, is never written
// or replaced. False when the game cannot be encoded or the file not
// written.
bool writeSavedGameFile(const QString& path, const SavedGame& game, sys::RandomSource& random);

// Reads the file: nothing when the name does not end with ".dvt", the file
// cannot be read or is not a regular file (read without blocking,
// records/FileReading.h), is larger than any saved game, or fails
// decodeSavedGame.
std::optional<SavedGame> readSavedGameFile(const QString& path);
