// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/LanguageFile.h"

#include "system/Cp1250.h"

#include <QFile>

namespace {

// Turns the bytes of a language file into a list of keyed entries. loadLanguageFile reads the file
// and passes its bytes to readLanguageFile, which decodes them, splits them into lines and keeps
// each line that readLanguageLine accepts. A rejected line is dropped without an error; a whole
// file fails on an open error, a read error or too few lines. No state is kept between calls.
constexpr qsizetype kKeyStart = 1; // the key's first character, 0-based
constexpr qsizetype kKeyLength = 6;
constexpr qsizetype kTextSearchStart = kKeyStart + kKeyLength; // position 8 onwards

// Upper case only: "J" gives 19, while "j" and "x" both give kKeyNotGiven.
int keyDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'A' && u <= u'Z') return u - u'A' + 10;
    return kKeyNotGiven;
}

} // namespace

QString languageFileName(settings::Language language) {
    switch (language) {
    case settings::Language::English:
        return QStringLiteral("Dorvanta_EN.lng");
    case settings::Language::Slovak:
        return QStringLiteral("Dorvanta_SK.lng");
    case settings::Language::Czech:
        return QStringLiteral("Dorvanta_CZ.lng");
    }
    return QString();
}

LanguageKey readLanguageKey(QStringView characters) {
    LanguageKey key;
    key.fill(kKeyNotGiven);
    // Keeps the indexing below inside both the view and the array.
    if (characters.size() != kKeyLength) return key;
    for (qsizetype i = 0; i < kKeyLength; ++i)
        key[static_cast<std::size_t>(i)] = keyDigit(characters[i]);
    return key;
}

QStringList splitLanguageLines(QStringView text) {
    QStringList lines;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') {
            ++i;
            continue;
        }
        // A blank line is kept as an empty string, so line numbers match the file and blanks count
        // towards the minimum.
        lines.append(text.sliced(start, i - start).toString());
        // CR LF is one line end; a lone CR or LF is one too.
        i += (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ? 2 : 1;
        start = i;
    }
    if (start < text.size()) lines.append(text.sliced(start).toString());
    return lines;
}

std::optional<LanguageEntry> readLanguageLine(const QString& original, int lineNumber) {
    if (!original.startsWith(u'<')) return std::nullopt;
    QString line = original;
    line.replace(QStringLiteral("/n"), QStringLiteral("\n"));
    // From here on the line has at least 7 characters, so the key slice and the search start are
    // in range.
    if (line.size() < kKeyStart + kKeyLength) return std::nullopt;

    // The search includes index 7, so a quote directly after the key opens the text.
    const qsizetype quote = line.indexOf(u'"', kTextSearchStart);
    if (quote < 0) return std::nullopt;

    LanguageEntry entry;
    entry.key = readLanguageKey(QStringView(line).sliced(kKeyStart, kKeyLength));
    entry.lineNumber = lineNumber;

    // Both texts end before the line's last character, the closing quote. A
    // line that ends with its opening quote has an empty text.
    const qsizetype end = line.size() - 1;
    const qsizetype textStart = quote + 1;
    // In <201xxx>"A//B" the quote is at 8, the separator at 10 and end is 13: the text is "A", the
    // second text "B".
    const qsizetype separator = line.indexOf(QStringLiteral("//"), textStart);
    const qsizetype textEnd = separator >= 0 ? separator : end;
    entry.text = line.mid(textStart, std::max<qsizetype>(0, textEnd - textStart));
    if (separator >= 0) {
        const qsizetype secondStart = separator + 2;
        // A line ending in "//" would give length -1, which mid takes as "the rest"; the clamp
        // makes it 0.
        entry.secondText = line.mid(secondStart, std::max<qsizetype>(0, end - secondStart));
    }
    return entry;
}

std::optional<QList<LanguageEntry>> readLanguageFile(QByteArrayView bytes) {
    const QStringList lines = splitLanguageLines(sys::fromCp1250(bytes));
    // Counts lines, not entries: 191 comment lines give an empty list, not a failure.
    if (lines.size() < kLanguageFileMinimumLines) return std::nullopt;
    QList<LanguageEntry> entries;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (auto entry = readLanguageLine(lines[i], static_cast<int>(i + 1)))
            entries.append(std::move(*entry));
    }
    return entries;
}

LanguageFileResult loadLanguageFile(const QString& path) {
    LanguageFileResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = LanguageFileStatus::OpenFailed;
        return result;
    }
    const QByteArray bytes = file.readAll();
    // Taken before close(), which can clear the file's error.
    const bool readError = file.error() != QFileDevice::NoError;
    file.close();

    std::optional<QList<LanguageEntry>> entries;
    // After a read error the partial bytes are not parsed, and the empty optional leads to
    // ReadFailed below.
    if (!readError) entries = readLanguageFile(bytes);
    if (!entries) {
        result.status = LanguageFileStatus::ReadFailed;
        return result;
    }
    result.status = LanguageFileStatus::Read;
    result.entries = std::move(*entries);
    return result;
}
