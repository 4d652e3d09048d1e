// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/HistoryFile.h"

#include "game/Identity.h"
#include "records/FileReading.h"

#include <QFile>
#include <QTimeZone>

#include <array>

namespace {

// Encodes, reads, appends to, clears and repairs the binary history file, which is a short header
// followed by entries of one fixed size. An entry carries a marker, its own length and a checksum,
// so the reader can drop a damaged stretch and find the next good entry by searching for the
// marker. The encoder and the decoder share one byte layout and must change together. Changes go
// through the checked writers: appending first cuts away the rest of an interrupted append, while
// clearing and repairing look at the present contents before replacing them.
constexpr std::array<char, 8> historyMagic = {'\x89', 'D', 'V', 'H', 'I', 'S', 'T', '\x0A'};
constexpr char marker0 = '\xD7';
constexpr char marker1 = '\x48';
// The checksum fills the last four bytes and covers everything before them, marker and length
// included.
constexpr qsizetype checkedBytes = historyEntryBytes - 4;
constexpr qint64 latestMoment = 253402300799; // 9999-12-31 23:59:59 UTC
// The clocks of the world run from 12 hours behind UTC to 14 ahead.
constexpr int maxOffsetMinutes = 14 * 60;
constexpr int maxGameSeconds = 24 * 3600;

// These bits are stored in the file, so their values must stay as they are. A scored game played
// with the coach stores 1 + 4 = 5.
constexpr int flagScored = 1;
constexpr int flagRecordSet = 2;
constexpr int flagCoachUsed = 4;

// Each entry is the result of eight single-bit CRC steps on one byte value, using the reflected
// CRC-32 polynomial. For 128, seven shifts bring it down to 1 and the eighth step leaves
// 0xEDB88320.
constexpr std::array<std::uint32_t, 256> crcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
constexpr std::array<std::uint32_t, 256> crcOf = crcTable();

// Fewer bytes than an entry that begin as one does: the rest of an append
// cut short when its game was killed.
bool tornEntry(QByteArrayView piece) {
    const qsizetype n = piece.size();
    // Each leading byte is compared only if the piece is long enough to hold it, so a single byte
    // equal to the first marker byte already counts.
    return n > 0 && n < historyEntryBytes && piece[0] == marker0 &&
           (n < 2 || piece[1] == marker1) &&
           (n < 3 || static_cast<std::uint8_t>(piece[2]) == historyEntryBytes);
}

// Starts from all ones and inverts the end result, as the common CRC-32 does; without the ones at
// the start, leading zero bytes would not affect the sum.
std::uint32_t crc32(QByteArrayView bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (char b : bytes) c = crcOf[(c ^ static_cast<std::uint8_t>(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// The game number of every combination number (index 0 unused), so that
// checking an entry costs no game code.
const std::array<std::uint8_t, combinationCount + 1>& gameNumbers() {
    // Built on the first call and kept for the rest of the run. Combinations that belong to no
    // standard game keep the 0 they start with.
    static const auto table = [] {
        std::array<std::uint8_t, combinationCount + 1> t{};
        for (const StandardGame& g : standardGames()) {
            GameConfig c;
            // applyGameCode is given an index from 0, while the games are numbered from 1.
            applyGameCode(g.number - 1, c);
            t[static_cast<size_t>(combinationNumber(c))] = static_cast<std::uint8_t>(g.number);
        }
        return t;
    }();
    return table;
}

// Appends the lowest byte first, whatever the machine's own byte order: 0x0102 in two bytes
// becomes 02 01.
void putLittle(QByteArray& out, std::uint64_t value, int width) {
    for (int i = 0; i < width; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The reverse of putLittle, taking the highest byte first and shifting it up. The caller must make
// sure that at + width lies within the bytes.
std::uint64_t little(QByteArrayView in, qsizetype at, int width) {
    std::uint64_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(in[at + i]);
    return value;
}

bool isHeaderStart(QByteArrayView bytes) {
    // Empty input counts as a beginning too, so an empty file is accepted as a history without
    // games.
    return historyHeader().startsWith(bytes);
}

} // namespace

int HistoryEntry::difficulty() const {
    // Returns before the table is indexed, since a game number of 0 would give index -1.
    if (!isStandardGame(gameNumber)) return 0;
    return standardGames()[static_cast<size_t>(gameNumber - 1)].difficulty;
}

QDateTime HistoryEntry::endedLocal() const {
    // Uses the offset stored with the game, not the present time zone, so the shown time stays the
    // same when the player's zone changes. An offset of 120 minutes becomes 7200 seconds.
    return QDateTime::fromSecsSinceEpoch(endedAt, QTimeZone(utcOffsetMinutes * 60));
}

QByteArray historyHeader() {
    QByteArray header(historyMagic.data(), static_cast<qsizetype>(historyMagic.size()));
    putLittle(header, historyVersion, 2);
    return header;
}

// Writes the fields at the offsets decodeHistoryEntry reads them from: 28 bytes and then the
// checksum. Values are cut to their field's width without a check, so the entry must already lie
// in the ranges the decoder accepts.
QByteArray encodeHistoryEntry(const HistoryEntry& e) {
    QByteArray out;
    out.reserve(historyEntryBytes);
    out.append(marker0);
    out.append(marker1);
    putLittle(out, historyEntryBytes, 1);
    putLittle(out, static_cast<std::uint8_t>(e.result), 1);
    putLittle(out, static_cast<std::uint64_t>(e.endedAt), 8);
    // A negative offset is stored in two's complement: -60 becomes 0xFFC4, which the decoder turns
    // back through a signed 16-bit value.
    putLittle(out, static_cast<std::uint16_t>(e.utcOffsetMinutes), 2);
    putLittle(out, static_cast<std::uint16_t>(e.combinationNumber), 2);
    putLittle(out, static_cast<std::uint8_t>(e.gameNumber), 1);
    putLittle(out, static_cast<std::uint8_t>(e.gameType), 1);
    putLittle(out, static_cast<std::uint8_t>(e.codeSetter), 1);
    putLittle(out, static_cast<std::uint8_t>(e.rows), 1);
    putLittle(out, static_cast<std::uint32_t>(e.seconds), 4);
    putLittle(out, static_cast<std::uint16_t>(e.score), 2);
    const int flags = (e.scored ? flagScored : 0) | (e.recordSet ? flagRecordSet : 0) |
                      (e.coachUsed ? flagCoachUsed : 0);
    putLittle(out, static_cast<std::uint16_t>(flags), 2);
    // The checksum is computed before putLittle appends it, so it covers just the fields written
    // so far.
    putLittle(out, crc32(out), 4);
    return out;
}

QByteArray encodeHistoryFile(std::span<const HistoryEntry> entries) {
    QByteArray out = historyHeader();
    out.reserve(historyHeaderBytes + historyEntryBytes * static_cast<qsizetype>(entries.size()));
    for (const HistoryEntry& e : entries) out.append(encodeHistoryEntry(e));
    return out;
}

std::optional<HistoryEntry> decodeHistoryEntry(QByteArrayView b) {
    // The size is tested first, because the comparisons and all the reads below index into the
    // bytes.
    if (b.size() != historyEntryBytes || b[0] != marker0 || b[1] != marker1 ||
        static_cast<std::uint8_t>(b[2]) != historyEntryBytes)
        return std::nullopt;
    // Checked before any field is used, so a marker that merely occurs within other data is not
    // taken for an entry.
    if (little(b, checkedBytes, 4) != crc32(b.first(checkedBytes))) return std::nullopt;

    HistoryEntry e;
    const int result = static_cast<int>(little(b, 3, 1));
    const auto endedAt = static_cast<qint64>(little(b, 4, 8));
    const int offset = static_cast<std::int16_t>(little(b, 12, 2));
    const int combination = static_cast<int>(little(b, 14, 2));
    const int gameNumber = static_cast<int>(little(b, 16, 1));
    const int type = static_cast<int>(little(b, 17, 1));
    const int setter = static_cast<int>(little(b, 18, 1));
    const int rows = static_cast<int>(little(b, 19, 1));
    const auto seconds = static_cast<std::uint32_t>(little(b, 20, 4));
    const int score = static_cast<int>(little(b, 24, 2));
    const int flags = static_cast<int>(little(b, 26, 2));
    // A matching checksum does not prove that the values make sense, so each one is checked before
    // it is cast to an enumerator. The combination's range must be tested ahead of the table
    // lookup it indexes. A moment too large for the signed type turns up negative and is refused
    // here.
    if (result < 1 || result > 4 || endedAt < 0 || endedAt > latestMoment ||
        offset < -maxOffsetMinutes || offset > maxOffsetMinutes || combination < 1 ||
        combination > combinationCount ||
        gameNumber != gameNumbers()[static_cast<size_t>(combination)] || type < 1 || type > 3 ||
        setter > 2 || rows > maxRows || seconds > static_cast<std::uint32_t>(maxGameSeconds) ||
        score > startScore || (flags & ~(flagScored | flagRecordSet | flagCoachUsed)) != 0)
        return std::nullopt;
    e.result = static_cast<GameResult>(result);
    e.endedAt = endedAt;
    e.utcOffsetMinutes = offset;
    e.combinationNumber = combination;
    e.gameNumber = gameNumber;
    e.gameType = static_cast<GameType>(type);
    e.codeSetter = static_cast<CodeSetter>(setter);
    e.rows = rows;
    e.seconds = static_cast<int>(seconds);
    e.score = score;
    e.scored = (flags & flagScored) != 0;
    e.recordSet = (flags & flagRecordSet) != 0;
    e.coachUsed = (flags & flagCoachUsed) != 0;
    // Only a scored game has a score, and only a won one of those a record.
    if (!e.scored && e.score != 0) return std::nullopt;
    // A record flag on a lost or unscored game makes the whole entry invalid.
    if (e.recordSet && !(e.scored && e.won())) return std::nullopt;
    return e;
}

// Walks the bytes after the header, stepping a whole entry at a time while entries are good and
// from marker to marker where they are not. With midway set, the bytes must be the header joined
// to the file's tail.
HistoryRead decodeHistoryFile(QByteArrayView bytes, bool midway) {
    HistoryRead read;
    if (bytes.size() < historyHeaderBytes) {
        // Nothing, or the beginning of a header: a history made when a first
        // game was being appended, and left without it.
        read.status = isHeaderStart(bytes) ? HistoryStatus::Read : HistoryStatus::Foreign;
        return read;
    }
    if (bytes.first(static_cast<qsizetype>(historyMagic.size())) !=
        QByteArrayView(historyMagic.data(), static_cast<qsizetype>(historyMagic.size()))) {
        read.status = HistoryStatus::Foreign;
        return read;
    }
    // The two version bytes follow the eight magic bytes. Another version is told apart from a
    // foreign file, and none of its entries are read.
    if (little(bytes, 8, 2) != historyVersion) {
        read.status = HistoryStatus::OtherVersion;
        return read;
    }
    read.status = HistoryStatus::Read;
    const qsizetype size = bytes.size();
    read.entries.reserve(static_cast<size_t>((size - historyHeaderBytes) / historyEntryBytes));
    const QByteArrayView marker("\xD7\x48", 2);
    qsizetype at = historyHeaderBytes;
    // The bytes before the first entry of a file read from its middle are
    // the end of an entry, no damage; every other stretch of bytes that is
    // no entry counts once.
    bool leading = midway;
    bool inDamage = false;
    while (at < size) {
        // What an append cut short left at the end is no damage: the next
        // append cuts it away.
        if (!inDamage && !leading && tornEntry(bytes.sliced(at))) break;
        // The size test comes first, so neither the second marker byte nor the slice can reach
        // past the end.
        if (size - at >= historyEntryBytes && bytes[at] == marker0 && bytes[at + 1] == marker1) {
            if (auto e = decodeHistoryEntry(bytes.sliced(at, historyEntryBytes))) {
                read.entries.push_back(*e);
                at += historyEntryBytes;
                leading = inDamage = false;
                continue;
            }
        }
        // Counts stretches, not bytes. With five stray bytes between two good entries, the count
        // rises once, the search lands on the second entry, and decoding it ends the stretch.
        if (!inDamage && !leading) ++read.damaged;
        inDamage = true;
        // The search starts one byte on, since the rejected place may itself begin with the marker
        // and would be found again forever. It does not skip a whole entry's length, because a
        // good entry may begin within that distance.
        const qsizetype next = bytes.indexOf(marker, at + 1);
        at = next < 0 ? size : next;
    }
    return read;
}

// Reads at most the header and the last limit bytes, so a long history costs no more than that.
// Its oldest games are then left out, which olderGamesLeftOut reports.
HistoryRead readHistoryFile(const QString& path, qint64 limit) {
    HistoryRead read;
    QFile file;
    switch (openRegularFile(path, file, FileLinks::Refuse)) {
    case FileOpen::Opened:
        break;
    case FileOpen::Missing:
        read.status = HistoryStatus::Missing;
        return read;
    case FileOpen::NotRegular:
        read.status = HistoryStatus::NotRegular;
        return read;
    case FileOpen::Unreadable:
        read.status = HistoryStatus::Unreadable;
        return read;
    }
    const qint64 size = file.size();
    QByteArray bytes = file.read(historyHeaderBytes);
    // Tells whether the bytes after the header exceed the limit. With limit 1000 and a file of
    // 1500 bytes, bytes 0 to 9 and 500 to 1499 are read; the two parts cannot overlap.
    const bool midway = size - historyHeaderBytes > limit;
    if (bytes.size() == historyHeaderBytes) {
        if (midway && !file.seek(size - limit)) {
            read.status = HistoryStatus::Unreadable;
            return read;
        }
        // Without the seek, reading goes on right behind the header, so the joined bytes are the
        // file as it stands.
        bytes.append(file.read(limit));
    }
    // A failed read returns only fewer bytes, which could pass for a short file; the error state
    // tells the two apart.
    if (file.error() != QFileDevice::NoError) {
        read.status = HistoryStatus::Unreadable;
        return read;
    }
    read = decodeHistoryFile(bytes, midway);
    // Set only when the header was accepted, since for a foreign file or another version nothing
    // is known about games.
    read.olderGamesLeftOut = midway && read.status == HistoryStatus::Read;
    return read;
}

namespace {

// The last bytes after the header that show a torn end: a whole entry and
// all but one byte of the next.
constexpr qsizetype tornEndWindow = 2 * historyEntryBytes - 1;

// How many of `last`, the file's last bytes after its header, are the rest
// of an entry cut short: a beginning of an entry right after a whole entry,
// or right after the header.
qsizetype tornEndLength(QByteArrayView last) {
    const qsizetype n = last.size();
    // Tries each possible length of a rest, shortest first. For 37 bytes made of a whole entry and
    // five bytes of the next, k = 5 leaves 32 before it, which decode as an entry, so 5 is
    // returned.
    for (qsizetype k = 1; k < historyEntryBytes && k <= n; ++k) {
        if (!tornEntry(last.last(k))) continue;
        const qsizetype before = n - k;
        const bool afterHeader = before == 0 && n < tornEndWindow;
        // The whole entry required in front keeps good data from being cut: the last checksum byte
        // of a complete entry may happen to equal the first marker byte, but the 32 bytes before
        // it are then out of step and do not decode.
        if (afterHeader || (before >= historyEntryBytes &&
                            decodeHistoryEntry(last.sliced(before - historyEntryBytes,
                                                           historyEntryBytes))))
            return k;
    }
    return 0;
}

} // namespace

// The entry is encoded in full beforehand, so the writer gets it as one piece. The header is
// passed along for a file that is missing or still without a whole one.
FileWrite appendHistoryEntry(const QString& path, const HistoryEntry& entry,
                             const FileFault& fault) {
    return appendToFile(path, historyHeader(), encodeHistoryEntry(entry), fault,
                        TornEnd{tornEndWindow, tornEndLength});
}

FileWrite clearHistoryFile(const QString& path, const FileFault& fault) {
    bool foreign = false;
    const FileWrite written = rewriteAppendedFile(
        path, historyHeaderBytes,
        [&foreign](const QByteArray& start, bool) -> std::optional<QByteArray> {
            // A short file must be a beginning of the header, and an empty one qualifies. A longer
            // one must match the header exactly, version included, so a history of another version
            // is not cleared.
            if (start.size() < historyHeaderBytes ? !isHeaderStart(start)
                                                  : start != historyHeader()) {
                foreign = true;
                return std::nullopt;
            }
            return historyHeader();
        },
        fault);
    // Returning no contents counts as Written for the rewriter, so the refusal is carried out
    // through the flag. A missing file never reaches the callback and stays Written.
    return foreign ? FileWrite::NotCreated : written;
}

FileWrite repairHistoryFile(const QString& path, const FileFault& fault) {
    return rewriteAppendedFile(
        path, historyHeaderBytes + historyReadLimit,
        [](const QByteArray& contents, bool whole) -> std::optional<QByteArray> {
            // Only a file read to its end may be rewritten; from a partial one the games beyond
            // the limit would be lost.
            if (!whole) return std::nullopt;
            const HistoryRead read = decodeHistoryFile(contents);
            // An undamaged file is left untouched and reported as Written. A torn end alone is not
            // counted as damage and causes no rewrite.
            if (read.status != HistoryStatus::Read || read.damaged == 0) return std::nullopt;
            // Encodes only the entries that decoded, in their order, which drops the damaged
            // stretches and a torn end along with them.
            return encodeHistoryFile(read.entries);
        },
        fault);
}
