// SPDX-License-Identifier: GPL-3.0-or-later
// The language-file reader takes arbitrary bytes: random, made of the
// characters its format gives meaning to, and a valid file with a few bytes
// changed, cut or extended. None may crash or read past its input; the
// sanitizer build (DORVANTA_SANITIZE) turns any such read into a failure.
// Each input lies in a heap block of exactly its own size. Beyond surviving,
// what the reader accepts keeps its promises, and every key it reads names a
// target the window can apply.

#include "settings/LanguageFile.h"
#include "settings/LanguageTargets.h"

#include "support/Files.h"
#include "support/FuzzInputs.h"
#include "system/Cp1250.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using testing_support::ExactBuffer;
using testing_support::FuzzInputs;

// Lines of the characters the format reads: "<", keys, quotes, "/",
// "n", line ends, and now and then any byte.
QByteArray formatLike(FuzzInputs& in, int lines) {
    static const char alphabet[] = "<<<\"\"\"///nnnxxx0123456789ABCDEFGJKZ> ;\r\n";
    QByteArray b;
    for (int l = 0; l < lines; ++l) {
        if (in.below(3) == 0) b.append('<');
        for (int n = in.below(24); n > 0; --n)
            b.append(in.below(20) == 0 ? static_cast<char>(in.below(256))
                                    : alphabet[in.below(sizeof alphabet - 1)]);
        b.append(in.below(4) == 0 ? "\n" : "\r\n");
    }
    return b;
}

// A valid file: entries of many kinds between comment lines.
QByteArray validFile() {
    const QStringList entries = {
        QStringLiteral("<100xxx>\"Súbor\""),
        QStringLiteral("<10010x>\"Počítač//F2\""),
        QStringLiteral("<201xxx>\"Nová hra - počítač//Novú hru zadá počítač  (F2)\""),
        QStringLiteral("<400xxx>\"Číslo hry\""),
        QStringLiteral("<5100xx>\"Počet pozícií\""),
        QStringLiteral("<5101xx>\"5 pozícií\""),
        QStringLiteral("<5104xx>\"8 pozícií\""),
        QStringLiteral("<A20xxx>\"Blahoželám!/n/nTúto hru ste zvládli na %i. pokus.\""),
        QStringLiteral("<A125xx>\"Želáte si Dorvanta ukončiť?\""),
        QStringLiteral("<B10xxx>\"Autorizačný text\""),
    };
    QString text;
    for (int i = 0; i < 200; ++i)
        text += (i % 20 == 0 && i / 20 < entries.size() ? entries[i / 20]
                                                        : QStringLiteral("; comment line")) +
                QStringLiteral("\r\n");
    return sys::toCp1250(text);
}

// What an accepted file must hold, and what every key must name.
void checkEntries(const QList<LanguageEntry>& entries, qsizetype lineCount) {
    int lastLine = 0;
    ItemListCollector list;
    for (const LanguageEntry& e : entries) {
        EXPECT_GT(e.lineNumber, lastLine);
        EXPECT_LE(e.lineNumber, lineCount);
        lastLine = e.lineNumber;
        EXPECT_FALSE(e.text.contains(u'\r'));
        if (e.secondText) {
            EXPECT_FALSE(e.secondText->contains(u'\r'));
        }
        // The text ends at the first "//" after it opened.
        EXPECT_FALSE(e.text.contains(QStringLiteral("//")));
        for (int k : e.key) {
            EXPECT_GE(k, kKeyNotGiven);
            EXPECT_LE(k, 35);
        }

        const LanguageTarget t = languageTarget(e.key);
        const bool named = t.kind == TargetKind::Caption || t.kind == TargetKind::EditHint;
        EXPECT_EQ(named, t.component != LanguageComponent::None);
        if (t.kind == TargetKind::MainMenuItem) {
            EXPECT_GE(t.menuPath.size(), 1);
            EXPECT_LE(t.menuPath.size(), 4);
        } else {
            EXPECT_TRUE(t.menuPath.isEmpty());
        }
        if (t.kind == TargetKind::Question) {
            EXPECT_LT(t.index, 6);
        }
        if (t.kind == TargetKind::Message) {
            EXPECT_LT(t.index, 20);
        }
        decoratedText(t, e.text);
        list.take(t, e.text);
    }
}

TEST(LanguageFileFuzz, ArbitraryBytes) {
    FuzzInputs in(191);
    const QByteArray valid = validFile();
    ASSERT_TRUE(readLanguageFile(valid).has_value());
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes;
        switch (round % 3) {
        case 0:
            bytes = in.bytes(in.below(4000));
            break;
        case 1:
            bytes = formatLike(in, 150 + in.below(100));
            break;
        default:
            bytes = in.mutated(valid, [&in] { return formatLike(in, 1 + in.below(20)); });
            break;
        }
        const ExactBuffer buffer(bytes);
        const auto entries = readLanguageFile(buffer.view());
        const qsizetype lines = splitLanguageLines(sys::fromCp1250(buffer.view())).size();
        EXPECT_EQ(entries.has_value(), lines >= kLanguageFileMinimumLines);
        if (!entries) continue;
        ++accepted;
        checkEntries(*entries, lines);
    }
    EXPECT_GT(accepted, 1000); // the accepting path is reached
}

TEST(LanguageFileFuzz, FilesOnDisk) {
    FuzzInputs in(1250);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dorvanta_SK.lng"));
    const QByteArray valid = validFile();
    for (int round = 0; round < 100; ++round) {
        const QByteArray bytes = round % 2 ? in.mutated(valid, [&in] { return formatLike(in, 1 + in.below(20)); }) : formatLike(in, in.below(400));
        testing_support::writeFile(path, bytes);
        const LanguageFileResult result = loadLanguageFile(path);
        const auto direct = readLanguageFile(bytes);
        EXPECT_EQ(result.status,
                  direct ? LanguageFileStatus::Read : LanguageFileStatus::ReadFailed);
        if (direct) {
            EXPECT_EQ(result.entries.size(), direct->size());
        }
    }
}

} // namespace
