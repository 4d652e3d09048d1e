// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ConfigFile.h"

#include "records/FileReading.h"
#include "system/Cp1250.h"

#include <cstdint>

namespace {

// Both directions walk the same fixed layout, so the order of calls in encodeConfigFile and
// writeSlot must match decodeConfigFile and readSlot step for step. These words keep a place in
// that layout: 7 words of 4 bytes fill offsets 108 to 135, and changing the count moves every
// field behind them.
constexpr int reservedWords = 7;

void appendWord(QByteArray& out, int value) {
    // Shifting the unsigned value keeps the bit pattern of negative numbers: -1 becomes 0xFFFFFFFF
    // and is written as four bytes FF.
    const auto v = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.append(static_cast<char>((v >> shift) & 0xFF));
}

// The fields of the file one after another, each checked against its valid
// values as it is read; any value outside them marks the file damaged.
class ConfigReader {
public:
    explicit ConfigReader(QByteArrayView in) : in_(in) {}

    bool damaged() const { return damaged_; }
    // Damage is only ever set, never cleared, so one bad field marks the whole read while the
    // later fields are still taken from their right places.
    void noteDamage() { damaged_ = true; }

    // Does no range check of its own; the caller must have made sure that four bytes remain, as
    // decodeConfigFile does by its size test.
    int word() {
        Q_ASSERT(at_ + 4 <= in_.size());
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(in_[at_ + i])) << (8 * i);
        at_ += 4;
        return static_cast<std::int32_t>(v);
    }
    int word(int low, int high) {
        const int v = word();
        // The value is returned even when it is out of range, so callers that cast it to an enum
        // may hold one without a name until the damage is acted on.
        if (v < low || v > high) damaged_ = true;
        return v;
    }
    // A flag is on when its word is 1; any other word but 0 is damage.
    bool flag() { return word(0, 1) == 1; }
    // A text of `width` bytes that ends at its first zero byte.
    QString text(int width) {
        Q_ASSERT(at_ + width <= in_.size());
        QByteArrayView field = in_.sliced(at_, width);
        // Moves on by the full width wherever the text ends, so the next field starts at its fixed
        // offset.
        at_ += width;
        const qsizetype end = field.indexOf('\0');
        return sys::fromCp1250(end < 0 ? field : field.first(end));
    }
    void skip(int bytes) { at_ += bytes; }

private:
    QByteArrayView in_;
    qsizetype at_ = 0;
    bool damaged_ = false;
};

settings::FavouriteSlot readSlot(ConfigReader& in) {
    settings::FavouriteSlot slot;
    // The result is dropped, but the call must stay: it moves past the word and checks that it is
    // 0 or 1.
    in.flag(); // the set word
    slot.combinationNumber = in.word();
    if (slot.combinationNumber < 0 || slot.combinationNumber > combinationCount) {
        in.noteDamage();
        slot.combinationNumber = 0;
    }
    // An empty slot's game number may be anything. A combination number just reset to 0 also takes
    // this path, its damage being noted already.
    slot.gameNumber = slot.combinationNumber == 0 ? in.word() : in.word(0, standardGameCount);
    slot.gameNumberText = in.text(favouriteLabelBytes);
    slot.gameType = in.word();
    slot.cubeLook = in.word();
    slot.environment = in.word();
    slot.timeMeasured = in.flag();
    slot.rowMarking = in.flag();
    slot.numbersFromZero = in.flag();
    slot.chaosMarking = in.flag();
    // A slot that holds a combination is a stored favourite, whatever its
    // set word says (which must still be 0 or 1): the window shows it stored.
    // One whose set word says stored without a combination stays empty, as
    // no combination 0 can be recalled.
    slot.set = slot.combinationNumber > 0;
    return slot;
}

void writeSlot(QByteArray& out, const settings::FavouriteSlot& slot) {
    appendWord(out, slot.set ? 1 : 0);
    appendWord(out, slot.combinationNumber);
    appendWord(out, slot.gameNumber);
    // The cut comes after the conversion because the field is measured in bytes. A label of "12"
    // gets four zero bytes behind it; one of six bytes or more fills the field without an end
    // mark.
    QByteArray label = sys::toCp1250(slot.gameNumberText).left(favouriteLabelBytes);
    label.append(QByteArray(favouriteLabelBytes - label.size(), '\0'));
    out.append(label);
    appendWord(out, slot.gameType);
    appendWord(out, slot.cubeLook);
    appendWord(out, slot.environment);
    for (bool f : {slot.timeMeasured, slot.rowMarking, slot.numbersFromZero, slot.chaosMarking})
        appendWord(out, f ? 1 : 0);
}

} // namespace

QByteArray encodeConfigFile(const StoredSettings& stored) {
    const settings::Settings& s = stored.settings;
    const GameConfig& c = stored.config;
    QByteArray out;
    out.reserve(configFileBytes);
    // The nine words fill offsets 0 to 35. The enums are cast so that the list has the single type
    // int.
    for (int v : {s.windowLeft, s.windowTop, c.positionCount, c.cubeCount,
                  static_cast<int>(c.gameForm), static_cast<int>(c.cubeLook),
                  static_cast<int>(s.environment), static_cast<int>(s.chosenLanguage),
                  static_cast<int>(c.gameType)})
        appendWord(out, v);
    // The same 18 flags in the same order as the pointer list in decodeConfigFile; swapping two in
    // one list alone would exchange settings without any damage being noticed.
    for (bool f : {s.aiOption, c.cubeOnce, c.revealHits, c.cubeBlocking, s.hintsShown,
                   s.rowMarking, s.infoShown, s.timeMeasured, s.scoreShown, s.autoSave,
                   c.numbersFromZero, c.randomNumbers, s.totalTimeShown, s.exitWarning,
                   s.synchroAtStart, s.synchroNewRecords, s.chaosMarking, stored.nonStandard})
        appendWord(out, f ? 1 : 0);
    for (int i = 0; i < reservedWords; ++i) appendWord(out, 0);
    appendWord(out, s.currentFavourite);
    for (const settings::FavouriteSlot& slot : s.favourites) writeSlot(out, slot);
    // 36 bytes of words, 72 of flags, 28 reserved, 4 for the current favourite and 4 slots of 46
    // make 324.
    Q_ASSERT(out.size() == configFileBytes);
    return out;
}

ConfigRead decodeConfigFile(QByteArrayView bytes) {
    ConfigRead read;
    // This test is what lets the reader go through all fields without checking for the end.
    if (bytes.size() != configFileBytes) {
        read.damaged = true;
        return read;
    }
    settings::Settings& s = read.stored.settings;
    GameConfig& c = read.stored.config;
    ConfigReader in(bytes);
    s.windowLeft = in.word(0, maxWindowLeft);
    s.windowTop = in.word(0, maxWindowTop);
    c.positionCount = in.word(minPositions, maxPositions);
    c.cubeCount = in.word(minCubes, maxCubes);
    c.gameForm = static_cast<GameForm>(in.word(0, 2));
    c.cubeLook = static_cast<CubeLook>(in.word(0, 2));
    s.environment = static_cast<settings::Environment>(in.word(-1, 3));
    s.chosenLanguage = static_cast<settings::Language>(in.word(0, 3));
    c.gameType = static_cast<GameType>(in.word(1, 3));
    for (bool* f : {&s.aiOption, &c.cubeOnce, &c.revealHits, &c.cubeBlocking, &s.hintsShown,
                    &s.rowMarking, &s.infoShown, &s.timeMeasured, &s.scoreShown, &s.autoSave,
                    &c.numbersFromZero, &c.randomNumbers, &s.totalTimeShown, &s.exitWarning,
                    &s.synchroAtStart, &s.synchroNewRecords, &s.chaosMarking,
                    &read.stored.nonStandard})
        *f = in.flag();
    in.skip(reservedWords * 4);
    s.currentFavourite = in.word(0, settings::favouriteCount);
    for (settings::FavouriteSlot& slot : s.favourites) slot = readSlot(in);
    read.damaged = in.damaged();
    return read;
}

ConfigFileRead readConfigFile(const QString& path) {
    ConfigFileRead result;
    const FileContents file = readRegularFile(path, configFileBytes);
    if (file.status == FileOpen::Missing) return result;
    // A file that could not be opened or read gives no bytes, which decodes as damaged with
    // default values.
    ConfigRead read = decodeConfigFile(file.bytes);
    result.stored = read.stored;
    // A file of 325 bytes arrives cut to 324 and may decode without damage, so only the larger
    // flag tells it apart.
    const bool sound = file.status == FileOpen::Opened && !file.larger && !read.damaged;
    result.load = sound ? ConfigLoad::Loaded : ConfigLoad::Damaged;
    return result;
}

FileWrite writeConfigFile(const QString& path, const StoredSettings& stored,
                          const FileFault& fault) {
    removeAbandonedWrites(path);
    return replaceFile(path, encodeConfigFile(stored), fault);
}
