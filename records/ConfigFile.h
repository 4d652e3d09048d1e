// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration file "Dorvanta.lcf" of the data folder: the settings, the
// game configuration and the four favourite games between runs. Exactly 324
// bytes; every integer a signed little-endian 32-bit word, every flag a word
// 0 or 1.
//
//   offset size field                      valid
//      0     4  main window Left           0..3840
//      4     4  main window Top            0..2160
//      8     4  positionCount              2..8
//     12     4  cubeCount                  2..25
//     16     4  gameForm                   0..2
//     20     4  cubeLook                   0..2
//     24     4  environment                -1..3
//     28     4  chosenLanguage             0..3 (3 names no language)
//     32     4  gameType                   1..3
//     36..104   18 flags, 0 or 1: aiOption, cubeOnce, revealHits,
//               cubeBlocking, hintsShown, rowMarking, infoShown, timeMeasured,
//               scoreShown, autoSave, numbersFromZero, randomNumbers,
//               totalTimeShown, exitWarning, synchroAtStart,
//               synchroNewRecords, chaosMarking, nonStandard
//    108    28  seven reserved words, written 0, not read
//    136     4  currentFavourite           0..4
//    140 + 46 s favourite slot s = 0..3:
//      +0   4  set                         0, 1
//      +4   4  combination number          0..2688 (0: empty)
//      +8   4  game number                 0..192, checked only with a combination
//     +12   6  game-number text, Windows-1250, ended by a zero byte when shorter
//     +18   4  game type                   not checked
//     +22   4  cube look                   not checked
//     +26   4  environment                 not checked
//     +30   4  time measured               0, 1
//     +34   4  row marking                 0, 1
//     +38   4  numbers from zero           0, 1
//     +42   4  Chaos marking               0, 1
//
// The reader stores every field as it reads it, even one out of range, and
// notes the file damaged; the caller then replaces the values by the
// defaults. The file is written whole beside the old one and renamed over
// it (records/FileWriting.h), so a failed write leaves the old file as it
// was.
#pragma once

#include "game/GameConfig.h"
#include "records/FileWriting.h"
#include "settings/Settings.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

inline constexpr char configFileName[] = "Dorvanta.lcf";
inline constexpr int configFileBytes = 324;
inline constexpr int favouriteSlotBytes = 46;
inline constexpr int favouriteLabelBytes = 6;
// The largest stored window position.
inline constexpr int maxWindowLeft = 3840;
inline constexpr int maxWindowTop = 2160;

// What the configuration file holds.
struct StoredSettings {
    settings::Settings settings; // testOption, loadedLanguage, markedLanguage and setupMode
                                 // are not stored
    GameConfig config;
    bool nonStandard = false; // as the writer's identification found it
};

struct ConfigRead {
    StoredSettings stored; // every field as read
    bool damaged = false;  // a field outside its valid values, or a file not of 324 bytes
};

// The 324 bytes of the file. The window position is written as it is held;
// the caller keeps it within 0..3840, 0..2160.
QByteArray encodeConfigFile(const StoredSettings& stored);

// Reads the fields of `bytes` in file order. A view of another size than 324
// bytes is damaged and reads nothing. A slot's combination number outside
// 0..2688 is damage and read as 0; a slot counts as stored when its
// combination number is above 0, whatever its set word (0 or 1) says.
ConfigRead decodeConfigFile(QByteArrayView bytes);

enum class ConfigLoad {
    Loaded = 0,  // the file is valid
    Damaged = 1, // the file exists but is damaged
    Missing = 2, // there is no file
};

struct ConfigFileRead {
    ConfigLoad load = ConfigLoad::Missing;
    StoredSettings stored; // the values read, as read; nothing read when Missing
};

// Reads the configuration file at `path` without waiting on what is not a
// regular file. Something that is there but is not a readable regular file
// counts as damaged.
ConfigFileRead readConfigFile(const QString& path);

// Replaces the file at `path` with `stored` (records/FileWriting.h).
FileWrite writeConfigFile(const QString& path, const StoredSettings& stored,
                          const FileFault& fault = {});
