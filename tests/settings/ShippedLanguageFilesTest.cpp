// SPDX-License-Identifier: GPL-3.0-or-later
// The three language files delivered with the program (programfolder/, made
// by tools/make_language_files): each reads without error, every entry names
// a target, every target a key can name has its entry, the shortcuts are the
// same in all three, and the texts keep the directives their formatting
// fills. The view's tests compare the Slovak file with the built-in texts
// and check that every text fits its place.

#include "settings/LanguageFile.h"
#include "settings/LanguageTargets.h"
#include "settings/Messages.h"

#include "support/Files.h"

#include <QDir>
#include <QMap>
#include <QSet>
#include <gtest/gtest.h>

#include <string>

namespace {

using settings::Language;

const QDir programFolder(QStringLiteral(DORVANTA_SOURCE_DIR "/programfolder"));
const Language languages[] = {Language::English, Language::Slovak, Language::Czech};

std::string name(Language language) {
    return languageFileName(language).toStdString();
}

std::string keyText(const LanguageKey& key) {
    std::string s;
    for (int k : key) s += k == kKeyNotGiven ? 'x' : "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[k];
    return s;
}

QList<LanguageEntry> entriesOf(Language language) {
    const LanguageFileResult read =
        loadLanguageFile(programFolder.filePath(languageFileName(language)));
    EXPECT_EQ(read.status, LanguageFileStatus::Read)
        << name(language) << ": run tools/make_language_files";
    return read.entries;
}

// What tells two targets apart: an item line by its own key, since item
// lines differ only by their place in the file.
QString identity(const LanguageTarget& t, const LanguageKey& key) {
    if (t.kind == TargetKind::ItemLine)
        return QStringLiteral("item %1%2%3%4").arg(key[0]).arg(key[1]).arg(key[2]).arg(key[3]);
    return QStringLiteral("%1/%2/%3")
        .arg(static_cast<int>(t.kind))
        .arg(static_cast<int>(t.component))
        .arg(t.index);
}

// Kinds whose indices run as far as a window's menu, status bar or list
// goes: the view's tests check those against the design.
bool openEnded(TargetKind kind) {
    return kind == TargetKind::MainMenuItem || kind == TargetKind::PopupMenuItem ||
           kind == TargetKind::StatusPanel || kind == TargetKind::ListColumn;
}

TEST(ShippedLanguageFiles, ReadWithCrLfLineEnds) {
    for (Language language : languages) {
        const QByteArray bytes =
            testing_support::readFile(programFolder.filePath(languageFileName(language)));
        ASSERT_FALSE(bytes.isEmpty()) << name(language);
        EXPECT_TRUE(bytes.endsWith("\r\n")) << name(language);
        // Every CR begins a CR LF and every LF ends one.
        EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n")) << name(language);
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n")) << name(language);
        EXPECT_GE(bytes.count("\r\n"), kLanguageFileMinimumLines) << name(language);
        EXPECT_FALSE(entriesOf(language).isEmpty()) << name(language);
    }
}

TEST(ShippedLanguageFiles, EveryEntryNamesATargetOnce) {
    for (Language language : languages) {
        QSet<QString> seen;
        for (const LanguageEntry& e : entriesOf(language)) {
            const LanguageTarget t = languageTarget(e.key);
            EXPECT_NE(t.kind, TargetKind::None) << name(language) << " " << keyText(e.key);
            EXPECT_NE(t.kind, TargetKind::Missing) << name(language) << " " << keyText(e.key);
            EXPECT_NE(t.kind, TargetKind::GameTypeStatus)
                << name(language) << " " << keyText(e.key);
            const QString id = t.kind == TargetKind::MainMenuItem
                                   ? QString::fromStdString(keyText(e.key))
                                   : identity(t, e.key);
            EXPECT_FALSE(seen.contains(id)) << name(language) << " twice: " << keyText(e.key);
            seen.insert(id);
        }
    }
}

TEST(ShippedLanguageFiles, EveryTargetHasItsEntry) {
    // Every target a key can name, found by trying every key of kinds 2..Z
    // over the four characters any of them reads.
    QMap<QString, std::string> targets;
    LanguageKey key;
    key.fill(kKeyNotGiven);
    for (int kind = 2; kind <= 35; ++kind) {
        key[0] = kind;
        for (int a = kKeyNotGiven; a < 36; ++a)
            for (int b = kKeyNotGiven; b < 36; ++b)
                for (int c = kKeyNotGiven; c < 36; ++c) {
                    key[1] = a;
                    key[2] = b;
                    key[3] = c;
                    const LanguageTarget t = languageTarget(key);
                    if (t.kind == TargetKind::None || t.kind == TargetKind::Missing ||
                        t.kind == TargetKind::GameTypeStatus || openEnded(t.kind))
                        continue;
                    targets.insert(identity(t, key), keyText(key));
                }
    }
    // The search itself finds what it should: the last message and the last
    // item of the last group among them.
    const auto found = [&](const char16_t* k) {
        const LanguageKey key = readLanguageKey(k);
        return targets.contains(identity(languageTarget(key), key));
    };
    ASSERT_TRUE(found(u"A2Jxxx") && found(u"5223xx") && found(u"C16xxx") && found(u"D20xxx") &&
                found(u"S3Nxxx") && found(u"S203xx") &&
                found(u"E0Bxxx"));

    for (Language language : languages) {
        QSet<QString> present;
        for (const LanguageEntry& e : entriesOf(language))
            present.insert(identity(languageTarget(e.key), e.key));
        for (auto it = targets.cbegin(); it != targets.cend(); ++it)
            EXPECT_TRUE(present.contains(it.key()))
                << name(language) << " has no entry for " << it.value();
    }
}

// A hint or shortcut given in one language and not in another would stay
// behind from the language before; shortcuts are the same in all three.
TEST(ShippedLanguageFiles, SecondTextsStandInTheSameEntries) {
    QMap<std::string, std::optional<QString>> slovak;
    for (const LanguageEntry& e : entriesOf(Language::Slovak))
        slovak.insert(keyText(e.key), e.secondText);
    for (Language language : {Language::English, Language::Czech}) {
        const QList<LanguageEntry> entries = entriesOf(language);
        EXPECT_EQ(entries.size(), slovak.size()) << name(language);
        for (const LanguageEntry& e : entries) {
            const std::string key = keyText(e.key);
            ASSERT_TRUE(slovak.contains(key)) << name(language) << " " << key;
            const std::optional<QString> sk = slovak.value(key);
            EXPECT_EQ(e.secondText.has_value(), sk.has_value()) << name(language) << " " << key;
            if (languageTarget(e.key).secondText == SecondTextUse::Shortcut) {
                EXPECT_EQ(e.secondText, sk) << name(language) << " " << key;
            }
        }
    }
}

TEST(ShippedLanguageFiles, FormattedTextsKeepTheirArguments) {
    for (Language language : languages) {
        MessageTables tables;
        QString announcement;
        for (const LanguageEntry& e : entriesOf(language)) {
            const LanguageTarget t = languageTarget(e.key);
            if (t.kind == TargetKind::Message)
                tables.messages[static_cast<std::size_t>(t.index)] = e.text;
            if (t.kind == TargetKind::Question)
                tables.questions[static_cast<std::size_t>(t.index)] = decoratedText(t, e.text);
            if (t.kind == TargetKind::RecordAnnouncement) announcement = e.text;
        }
        const QString won = formatMessage(tables, 0, 7, QString());
        EXPECT_TRUE(won.contains(u'7') && !won.contains(u'%')) << name(language);
        const QString missing = formatMessage(tables, 6, 0, QStringLiteral("Dorvanta_EN.rtf"));
        EXPECT_TRUE(missing.contains(QStringLiteral("'Dorvanta_EN.rtf'")) &&
                    !missing.contains(u'%'))
            << name(language);
        for (int n = 1; n < 20; ++n) {
            if (n == 6) continue;
            EXPECT_FALSE(formatMessage(tables, n, 0, QString()).contains(u'%'))
                << name(language) << " message " << n;
        }
        for (int n = 0; n < 6; ++n)
            EXPECT_FALSE(formatQuestion(tables, n).contains(u'%'))
                << name(language) << " question " << n;

        // The spoken texts take the numbers and texts of their directives in
        // order, and the others none.
        for (const LanguageEntry& e : entriesOf(language)) {
            const LanguageTarget t = languageTarget(e.key);
            if (t.kind != TargetKind::SpokenText) continue;
            const QString spoken =
                formatTableText(e.text, TableTextArguments{{71, 72, 73}, {QStringLiteral("@")}});
            const auto count = [&](const char* directive) {
                return builtInSpokenText(static_cast<SpokenText>(t.index))
                    .count(QLatin1String(directive));
            };
            qsizetype at = 0;
            for (int i = 0; i < count("%i"); ++i) {
                const qsizetype next = spoken.indexOf(QString::number(71 + i));
                EXPECT_GE(next, at) << name(language) << " " << keyText(e.key);
                at = next;
            }
            EXPECT_EQ(spoken.count(u'@'), count("%s")) << name(language) << " " << keyText(e.key);
            EXPECT_FALSE(spoken.contains(u'%')) << name(language) << " " << keyText(e.key);
        }

        // The game number comes first, the points second.
        const QString record = formatTableText(announcement, TableTextArguments{{192, 9876}, {}});
        const qsizetype game = record.indexOf(QStringLiteral("192"));
        const qsizetype points = record.indexOf(QStringLiteral("9876"));
        EXPECT_TRUE(game >= 0 && points > game && !record.contains(u'%'))
            << name(language) << ": " << record.toStdString();
    }
}

} // namespace
