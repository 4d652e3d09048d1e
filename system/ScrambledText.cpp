// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/ScrambledText.h"

#include <array>
#include <cstdint>

namespace {

// --- the constants of the copy encoding -----------------------------------
//
// They are the format of the saved-game file: another value makes every
// saved game, the sample games delivered with the program among them, and
// the maker's texts of the about box unreadable.
//
// Byte values of an encoded copy:
//   183..255  the key character, noise and the three marker tables;
//   the six windows below  shifted plain characters (17 values each: the 16
//             codes of a class, and one more after a decoy pair);
//   five decoy seeds in the gaps between the windows;
//   the second byte of a pair (a lowered high character or a key-string
//             character) and the length and check characters, which are
//             found by their place, never by their value.

// Marker tables, pairwise disjoint, codes 183..255.
constexpr std::array<std::uint8_t, 4> kHighMarkers = {187, 201, 222, 243};
constexpr std::array<std::uint8_t, 4> kLengthMarkers = {191, 209, 230, 249};
constexpr std::array<std::uint8_t, 4> kEndMarkers = {196, 214, 235, 253};

// Key character and noise: 183..255 outside the marker tables.
constexpr int kFreeLow = 183;
constexpr int kFreeHigh = 255;

// One addend per class of 16 codes (32..47, 48..63, …, 112..127), modulo 256.
// Class j lands in the window starting at 32 + 16 j + addend: 120..136,
// 5..21, 160..176, 44..60, 81..97 and 139..155, the last value of each
// window taken only by the character right after a decoy pair.
constexpr std::array<std::uint8_t, 6> kClassAddends = {88, 213, 96, 220, 241, 27};

// Decoy seeds: outside every window and below 183; their residues modulo 7
// differ, so that no seed can stand in for another.
constexpr std::array<std::uint8_t, 5> kDecoySeeds = {3, 29, 67, 104, 180};

// Key string k supplies the second byte of every decoy pair of a copy with
// key k: its character at (seed mod 7). Seven different characters each, none
// of them in a marker table.
constexpr std::array<std::array<char, 7>, 7> kKeyStrings = {{
    {'m', 'R', 'b', '4', 'T', 'x', 'Q'},
    {'Z', 'p', '9', 'd', 'L', 'w', 'E'},
    {'h', '2', 'K', 'f', 'V', 'n', '8'},
    {'y', 'C', '6', 's', 'G', 'j', 'U'},
    {'t', 'W', '3', 'e', 'N', 'k', '5'},
    {'X', 'a', '7', 'u', 'B', 'r', 'H'},
    {'J', 'g', '1', 'o', 'P', 'i', 'S'},
}};

// A character 128..255 is written as high marker i (1..4) and the character
// lowered by i steps; with this step the lowered byte stays above 11.
constexpr int kHighStep = 29;
// The length marker is the text's length plus this offset (at most 173 + 3,
// below every marker table), followed by a length-marker pick.
constexpr int kLengthOffset = 3;
// Added to the check character.
constexpr int kCountAddend = 37;

// The parts of a copy apart from its characters: key character, the first
// decoy pair, the length marker with its pick, the check character with the
// end-marker pick.
constexpr int kCopyOverhead = 1 + 2 + 2 + 2;

// What a byte can be in a copy, worked out once from the constants above.
struct ByteKinds {
    std::array<bool, 256> free{};          // key character or noise
    std::array<std::int8_t, 256> high{};   // 1..4: high marker i; 0 otherwise
    std::array<bool, 256> length{};        // a length-marker pick
    std::array<bool, 256> end{};           // an end-marker pick
    std::array<bool, 256> seed{};          // a decoy seed
    std::array<std::int8_t, 256> window{}; // 0..5: the class whose window holds it; -1 none
    // The free bytes, all and by residue modulo 7.
    std::array<std::uint8_t, 256> frees{};
    int freeCount = 0;
    std::array<std::array<std::uint8_t, 256>, 7> keys{};
    std::array<int, 7> keyCount{};
};

constexpr int windowStart(int cls) {
    return (32 + 16 * cls + kClassAddends[static_cast<size_t>(cls)]) & 0xFF;
}

constexpr ByteKinds makeByteKinds() {
    ByteKinds k;
    for (auto& w : k.window) w = -1;
    for (size_t i = 0; i < 4; ++i) {
        k.high[kHighMarkers[i]] = static_cast<std::int8_t>(i + 1);
        k.length[kLengthMarkers[i]] = true;
        k.end[kEndMarkers[i]] = true;
    }
    for (std::uint8_t b : kDecoySeeds) k.seed[b] = true;
    for (int cls = 0; cls < 6; ++cls)
        for (int b = windowStart(cls); b <= windowStart(cls) + 16; ++b)
            k.window[static_cast<size_t>(b)] = static_cast<std::int8_t>(cls);
    for (int b = kFreeLow; b <= kFreeHigh; ++b) {
        const auto u = static_cast<size_t>(b);
        if (k.high[u] || k.length[u] || k.end[u]) continue;
        k.free[u] = true;
        k.frees[static_cast<size_t>(k.freeCount++)] = static_cast<std::uint8_t>(b);
        const auto residue = static_cast<size_t>(b % 7);
        k.keys[residue][static_cast<size_t>(k.keyCount[residue]++)] = static_cast<std::uint8_t>(b);
    }
    return k;
}

constexpr ByteKinds kBytes = makeByteKinds();

// The constants must keep every kind of byte apart, or a copy could be read
// two ways.
constexpr bool constantsAreSound() {
    int markers = 0;
    for (int b = 0; b < 256; ++b) {
        const auto u = static_cast<size_t>(b);
        const int kinds = (kBytes.high[u] != 0) + kBytes.length[u] + kBytes.end[u] +
                          kBytes.seed[u] + (kBytes.window[u] >= 0) + kBytes.free[u];
        if (kinds > 1) return false;
        markers += (kBytes.high[u] != 0) + kBytes.length[u] + kBytes.end[u];
        // Marker picks lie in 183..255; windows and seeds below, never 0.
        if ((kBytes.high[u] || kBytes.length[u] || kBytes.end[u]) && b < kFreeLow) return false;
        if ((kBytes.seed[u] || kBytes.window[u] >= 0) && (b == 0 || b >= kFreeLow)) return false;
    }
    if (markers != 12) return false; // three tables of four different characters
    // The six windows of 17 values do not overlap.
    int windowBytes = 0;
    for (auto w : kBytes.window) windowBytes += w >= 0;
    if (windowBytes != 6 * 17) return false;
    // No two seeds stand for the same key-string character.
    for (size_t i = 0; i < 5; ++i)
        for (size_t j = i + 1; j < 5; ++j)
            if (kDecoySeeds[i] % 7 == kDecoySeeds[j] % 7) return false;
    // Key strings: seven different characters, none a place marker or 0.
    for (const auto& keyString : kKeyStrings)
        for (size_t i = 0; i < 7; ++i) {
            const auto c = static_cast<std::uint8_t>(keyString[i]);
            if (c == 0 || kBytes.length[c] || kBytes.end[c]) return false;
            for (size_t j = i + 1; j < 7; ++j)
                if (keyString[i] == keyString[j]) return false;
        }
    // Every key has key characters.
    for (int count : kBytes.keyCount)
        if (count == 0) return false;
    // Marker 4 always lowers a high character to a byte that is no place
    // marker, and never to 0.
    for (int c = 128; c <= 255; ++c) {
        const int lowered = c - 4 * kHighStep;
        if (lowered < 1 || kBytes.length[static_cast<size_t>(lowered)] ||
            kBytes.end[static_cast<size_t>(lowered)])
            return false;
    }
    // The length marker of the longest text stays below the marker tables.
    return kScrambledCopyLimit - kCopyOverhead + kLengthOffset < kFreeLow;
}
static_assert(constantsAreSound());

bool isFree(int b) {
    return kBytes.free[static_cast<size_t>(b)];
}

// The bytes a lowered high character must not take: the length and end
// markers are found by their value.
bool isPlaceMarker(int b) {
    return kBytes.length[static_cast<size_t>(b)] || kBytes.end[static_cast<size_t>(b)];
}

// A random key character of the key, or a random noise character.
std::uint8_t randomKeyCharacter(sys::RandomSource& random, int key) {
    const auto k = static_cast<size_t>(key);
    return kBytes.keys[k][static_cast<size_t>(random.below(kBytes.keyCount[k]))];
}
std::uint8_t randomNoise(sys::RandomSource& random) {
    return kBytes.frees[static_cast<size_t>(random.below(kBytes.freeCount))];
}

int byteCost(std::uint8_t c) {
    return c < 128 ? 1 : 2;
}

std::uint8_t at(QByteArrayView bytes, qsizetype i) {
    return static_cast<std::uint8_t>(bytes[i]);
}

int byteSum(QByteArrayView bytes) {
    int sum = 0;
    for (char c : bytes) sum += static_cast<std::uint8_t>(c);
    return sum;
}

// The check character before the end-marker pick: the bytes written before
// it, plus the key and the addend, plus every other byte of the copy (the
// end-marker pick included), so that a change of any one byte shows.
std::uint8_t checkCharacter(qsizetype written, int key, int otherBytesSum) {
    return static_cast<std::uint8_t>((written + key + kCountAddend + otherBytesSum) & 0xFF);
}

} // namespace

std::optional<QByteArray> scrambleText(QByteArrayView text, int key, sys::RandomSource& random) {
    if (key < 0 || key > 6) return std::nullopt;
    if (text.isEmpty()) return QByteArray();
    int textBytes = 0;
    for (char ch : text) {
        const auto c = static_cast<std::uint8_t>(ch);
        if (c < 32) return std::nullopt;
        textBytes += byteCost(c);
    }
    if (kCopyOverhead + textBytes > kScrambledCopyLimit) return std::nullopt;

    const auto n = static_cast<int>(text.size());
    const auto& keyString = kKeyStrings[static_cast<size_t>(key)];
    QByteArray out;
    out.reserve(kScrambledCopyLimit);
    out.append(static_cast<char>(randomKeyCharacter(random, key)));

    bool lengthWritten = false;
    bool afterDecoy = false;
    // Decoys and noise are written only while the rest still fits the limit.
    auto fits = [&](int extra) {
        const int reserve = textBytes + (lengthWritten ? 0 : 2) + 2;
        return out.size() + extra + reserve <= kScrambledCopyLimit;
    };
    const int lengthAt = std::max(4, n / 2 + 3);
    auto writeLengthMarker = [&] {
        out.append(static_cast<char>(n + kLengthOffset));
        out.append(static_cast<char>(kLengthMarkers[static_cast<size_t>(random.below(4))]));
        lengthWritten = true;
        afterDecoy = false;
    };

    int next = 0;
    bool first = true;
    while (next < n) {
        if (!lengthWritten && out.size() >= lengthAt) writeLengthMarker();
        // Right after the key character always a decoy pair.
        const int action = first ? 2 : 1 + random.below(3);
        first = false;
        if (action == 1) {
            const auto c = static_cast<std::uint8_t>(text[next++]);
            textBytes -= byteCost(c);
            if (c < 128) {
                const int cls = (c - 32) / 16;
                out.append(static_cast<char>(
                    (c + kClassAddends[static_cast<size_t>(cls)] + (afterDecoy ? 1 : 0)) & 0xFF));
            } else {
                int marker;
                int lowered;
                do {
                    marker = 1 + random.below(4);
                    lowered = c - marker * kHighStep;
                } while (isPlaceMarker(lowered));
                out.append(static_cast<char>(kHighMarkers[static_cast<size_t>(marker - 1)]));
                out.append(static_cast<char>(lowered));
            }
            afterDecoy = false;
        } else if (action == 2) {
            if (afterDecoy || !fits(2)) continue;
            const std::uint8_t seed = kDecoySeeds[static_cast<size_t>(random.below(5))];
            out.append(static_cast<char>(seed));
            out.append(keyString[seed % 7]);
            afterDecoy = true;
        } else if (random.below(10) == 0 && fits(1)) {
            out.append(static_cast<char>(randomNoise(random)));
            afterDecoy = false;
        }
    }
    if (!lengthWritten) writeLengthMarker();

    // The check character must not be a 0 byte, which would end the copy:
    // at most one of the four end-marker picks gives one.
    const qsizetype written = out.size();
    const int sum = byteSum(out);
    const int start = random.below(4);
    for (int i = 0; i < 4; ++i) {
        const std::uint8_t end = kEndMarkers[static_cast<size_t>((start + i) % 4)];
        const std::uint8_t check = checkCharacter(written, key, sum + end);
        if (check == 0) continue;
        out.append(static_cast<char>(check));
        out.append(static_cast<char>(end));
        break;
    }
    return out;
}

std::optional<QByteArray> decodeScrambledText(QByteArrayView copy) {
    const qsizetype length = copy.size();
    if (length == 0) return QByteArray();
    if (length < kCopyOverhead + 1 || length > kScrambledCopyLimit) return std::nullopt;

    const std::uint8_t keyCharacter = at(copy, 0);
    if (!isFree(keyCharacter)) return std::nullopt;
    const int key = keyCharacter % 7;
    const auto& keyString = kKeyStrings[static_cast<size_t>(key)];

    // The end: the check character, then an end-marker pick.
    if (!kBytes.end[at(copy, length - 1)]) return std::nullopt;
    const qsizetype checkAt = length - 2;
    const int otherBytes = byteSum(copy) - at(copy, checkAt);
    if (at(copy, checkAt) != checkCharacter(checkAt, key, otherBytes)) return std::nullopt;

    QByteArray text;
    int declaredLength = -1;
    bool afterDecoy = false;
    bool first = true;
    qsizetype p = 1;
    while (p < checkAt) {
        const std::uint8_t b = at(copy, p);
        const bool pairFits = p + 1 < checkAt;
        if (pairFits && kBytes.length[at(copy, p + 1)]) {
            if (first || declaredLength >= 0) return std::nullopt;
            declaredLength = b - kLengthOffset;
            if (declaredLength < 1) return std::nullopt;
            p += 2;
            afterDecoy = false;
            continue;
        }
        if (kBytes.seed[b]) {
            if (afterDecoy || !pairFits) return std::nullopt;
            if (at(copy, p + 1) != static_cast<std::uint8_t>(keyString[b % 7])) return std::nullopt;
            p += 2;
            afterDecoy = true;
            first = false;
            continue;
        }
        // Right after the key character there must be a decoy pair.
        if (first) return std::nullopt;
        if (const int marker = kBytes.high[b]; marker > 0) {
            if (!pairFits) return std::nullopt;
            const int lowered = at(copy, p + 1);
            const int c = lowered + marker * kHighStep;
            if (isPlaceMarker(lowered) || c < 128 || c > 255) return std::nullopt;
            text.append(static_cast<char>(c));
            p += 2;
        } else if (const int cls = kBytes.window[b]; cls >= 0) {
            const int c =
                (b - kClassAddends[static_cast<size_t>(cls)] - (afterDecoy ? 1 : 0)) & 0xFF;
            if (c < 32 + 16 * cls || c > 47 + 16 * cls) return std::nullopt;
            text.append(static_cast<char>(c));
            p += 1;
        } else if (isFree(b)) {
            p += 1; // noise
        } else {
            return std::nullopt;
        }
        afterDecoy = false;
    }
    if (declaredLength != text.size()) return std::nullopt;
    return text;
}

QByteArray unscrambleText(QByteArrayView copy) {
    return decodeScrambledText(copy).value_or(QByteArray("0"));
}
