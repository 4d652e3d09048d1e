// SPDX-License-Identifier: GPL-3.0-or-later
// "Dorvanta.lcx" beside the configuration file in the data folder: the
// settings this program adds to those of the configuration file, whose 324
// bytes have a fixed layout with no field to spare (its seven reserved words
// are written 0 and never read). It is read and written together with the
// configuration file, and only a configuration file that was read gives its
// settings a say: without one every setting takes its default.
//
// The file is text of lines "name=value", ASCII, each ended by a line feed.
// Values are 0 or 1:
//
//   strictPlay   "OK" refuses a row that cannot be the code
//
// A line the reader does not know, or whose value is not one of a setting's
// values, is passed over and its setting keeps its default; so is the whole
// of a file longer than ownSettingsFileLimit bytes. Nothing here is reported
// to the player: the file only ever holds what the game wrote into it.
#pragma once

#include "records/FileWriting.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

inline constexpr char ownSettingsFileName[] = "Dorvanta.lcx";
// The most a file of this program's own holds; a larger one is not read.
inline constexpr int ownSettingsFileLimit = 4096;

// What the file holds.
struct OwnSettings {
    bool strictPlay = false;
    bool operator==(const OwnSettings&) const = default;
};

QByteArray encodeOwnSettings(const OwnSettings& settings);
// The settings of `bytes`; what is not there or not sound keeps its default.
OwnSettings decodeOwnSettings(QByteArrayView bytes);

// The settings of the file at `path`, read without waiting on what is not a
// regular file; the defaults when there is none or it cannot be read.
OwnSettings readOwnSettingsFile(const QString& path);
// Replaces the file at `path` through the checked writer.
FileWrite writeOwnSettingsFile(const QString& path, const OwnSettings& settings,
                               const FileFault& fault = {});
