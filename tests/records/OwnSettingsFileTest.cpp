// SPDX-License-Identifier: GPL-3.0-or-later
// The file of the settings the configuration file has no field for: what it
// reads back, and what it passes over.

#include "records/OwnSettingsFile.h"

#include "support/Files.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using testing_support::readFile;
using testing_support::writeFile;

TEST(OwnSettingsFile, WritesItsSettingsAndReadsThemBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dorvanta.lcx"));
    EXPECT_EQ(readOwnSettingsFile(path), OwnSettings{});
    ASSERT_EQ(writeOwnSettingsFile(path, {.strictPlay = true}), FileWrite::Written);
    EXPECT_EQ(readFile(path), "strictPlay=1\n");
    EXPECT_TRUE(readOwnSettingsFile(path).strictPlay);
    ASSERT_EQ(writeOwnSettingsFile(path, {.strictPlay = false}), FileWrite::Written);
    EXPECT_FALSE(readOwnSettingsFile(path).strictPlay);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Dorvanta.lcx"});
}

// What is not a sound line of a known setting keeps that setting's default;
// the other lines still count.
TEST(OwnSettingsFile, PassesOverWhatItDoesNotKnow) {
    const struct {
        const char* bytes;
        bool strictPlay;
    } cases[] = {
        {"strictPlay=1\n", true},
        {"strictPlay=1", true}, // no line feed after the last line
        {"later=7\nstrictPlay=1\n", true},
        {"strictPlay=2\n", false},
        {"strictPlay=\n", false},
        {"strictPlay = 1\n", false},
        {"strictplay=1\n", false},
        {"\x00\xff=1\n", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeOwnSettings(QByteArray(c.bytes)).strictPlay, c.strictPlay) << c.bytes;
    // A file larger than the game ever writes is not read at all.
    const QByteArray large = "strictPlay=1\n" + QByteArray(ownSettingsFileLimit, '\n');
    EXPECT_FALSE(decodeOwnSettings(large).strictPlay);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dorvanta.lcx"));
    writeFile(path, large);
    EXPECT_FALSE(readOwnSettingsFile(path).strictPlay);
    // A folder standing at the name holds no settings.
    QFile::remove(path);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Dorvanta.lcx")));
    EXPECT_FALSE(readOwnSettingsFile(path).strictPlay);
    EXPECT_EQ(writeOwnSettingsFile(path, {.strictPlay = true}), FileWrite::NotAFile);
}

} // namespace
