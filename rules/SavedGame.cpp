// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/SavedGame.h"

#include "game/Identity.h"
#include "records/FileReading.h"
#include "records/FileWriting.h"
#include "system/Cp1250.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdint>

namespace {

// --- integers and the other record contents -------------------------------

// A decimal integer as writeIntRecord writes it: an optional minus sign and
// 1..9 digits, nothing else.
std::optional<int> parseInteger(const QString& text) {
    const qsizetype sign = text.startsWith(u'-') ? 1 : 0;
    const qsizetype digits = text.size() - sign;
    if (digits < 1 || digits > 9) return std::nullopt;
    int value = 0;
    for (qsizetype i = sign; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9') return std::nullopt;
        value = value * 10 + (text[i].unicode() - u'0');
    }
    return sign ? -value : value;
}

// Record 1: the password with 1..n random characters inserted among its first
// n, or 8..15 random characters without a password.
QString decoyOf(const QString& password, sys::RandomSource& random) {
    auto randomCharacter = [&random] { return QChar(32 + random.below(90)); };
    QString decoy;
    if (password.isEmpty()) {
        const int length = 8 + random.below(8);
        for (int i = 0; i < length; ++i) decoy += randomCharacter();
        return decoy;
    }
    const int n = static_cast<int>(password.size());
    decoy = password;
    const int inserted = 1 + random.below(n);
    for (int i = 0; i < inserted; ++i) decoy.insert(random.below(n), randomCharacter());
    return decoy;
}

// A cube shows a number unless it is coloured: every cube of the coloured
// look, the even cubes of the mix.
bool showsNumber(int cubeLook, int cube) {
    return cubeLook == 0 || (cubeLook == 2 && cube % 2 == 1);
}

// The cube-number records (option N only), cube by cube: a filler 1..999
// before every third cube counted from the first, then the cube's number.
// With the mix look only the odd cubes carry numbers; the count advances by
// two at each of them, so fillers stand before cubes 1, 7, 13, 19 and 25, and
// each even cube is represented by one filler, the value drawn for its step.
// `step(cube, fillerBefore, evenFillerAfter)` is called once per step.
template <typename Step>
bool forEachCubeNumberStep(int cubeCount, int cubeLook, Step step) {
    if (cubeLook == 2) {
        for (int cube = 1; cube <= cubeCount; cube += 2)
            if (!step(cube, (cube - 1) % 3 == 0, cube + 1 <= cubeCount)) return false;
    } else {
        for (int cube = 1; cube <= cubeCount; ++cube)
            if (!step(cube, (cube - 1) % 3 == 0, false)) return false;
    }
    return true;
}

// The configuration a combination number (current layout) or game number
// (earlier layout) stands for; nothing out of range.
std::optional<GameConfig> configOfNumber(SavedGameLayout layout, int number) {
    GameConfig config;
    if (layout == SavedGameLayout::Current) {
        if (number < 1 || number > combinationCount) return std::nullopt;
        decodeCombination(number, config);
    } else {
        if (!isStandardGame(number)) return std::nullopt;
        applyGameCode(number - 1, config);
    }
    return config;
}

// The code holds cube 1..cubeCount at each position, distinct with "Kocka len
// raz", and nothing beyond the positions.
bool validCode(const CodeCubes& code, const GameConfig& config) {
    const auto first = code.begin();
    const auto end = first + config.positionCount;
    for (auto it = first; it != end; ++it) {
        if (*it < 1 || *it > config.cubeCount) return false;
        if (config.cubeOnce && std::find(first, it, *it) != it) return false;
    }
    return std::all_of(end, code.end(), [](int c) { return c == 0; });
}

bool validCubeNumbers(const SavedGame& game) {
    for (int cube = 1; cube <= maxCubes; ++cube) {
        const int number = game.cubeNumbers[static_cast<size_t>(cube)];
        const bool carries =
            game.randomNumbers && cube <= game.cubeCount && showsNumber(game.cubeLook, cube);
        if (carries ? (number < 0 || number > 999) : number != 0) return false;
    }
    return true;
}

// The password and the authorisation text are no longer than the password
// dialog takes them: a longer password could never be typed to reveal the
// code, and a longer text would not be shown whole.
bool fitsTheDialogs(const QString& password, const QString& authText) {
    return password.size() <= maxPasswordLength && authText.size() <= maxAuthTextLength;
}

} // namespace

// --- records --------------------------------------------------------------

bool writeTextRecord(QByteArray& out, const QString& text, sys::RandomSource& random) {
    const QByteArray bytes = sys::toCp1250(text);
    if (sys::fromCp1250(bytes) != text) return false;
    // The second copy never shares the first one's key.
    const int key0 = random.below(7);
    int key1 = random.below(7);
    if (key1 == key0) key1 = (key1 + 1) % 7;
    const auto copy0 = scrambleText(bytes, key0, random);
    const auto copy1 = scrambleText(bytes, key1, random);
    if (!copy0 || !copy1) return false;
    out.append(*copy0).append('\0').append(*copy1).append('\0');
    return true;
}

bool writeIntRecord(QByteArray& out, int value, sys::RandomSource& random) {
    return writeTextRecord(out, QString::number(value), random);
}

std::optional<QString> readRecord(QByteArrayView file, qsizetype& offset) {
    std::array<QByteArray, 2> texts;
    qsizetype p = offset;
    for (QByteArray& text : texts) {
        if (p > file.size()) return std::nullopt;
        const qsizetype zero = file.indexOf('\0', p);
        if (zero < 0) return std::nullopt;
        const auto decoded = decodeScrambledText(file.sliced(p, zero - p));
        if (!decoded) return std::nullopt;
        text = *decoded;
        p = zero + 1;
    }
    if (texts[0] != texts[1]) return std::nullopt;
    offset = p;
    return sys::fromCp1250(texts[0]);
}

// --- the saved game -------------------------------------------------------

SavedGame savedGameOf(const GameConfig& config, const GameState& state,
                      const settings::Settings& settings) {
    SavedGame game;
    game.combinationNumber = combinationNumber(config);
    game.cubeLook = static_cast<int>(config.cubeLook);
    game.positionCount = config.positionCount;
    game.cubeCount = config.cubeCount;
    game.randomNumbers = config.randomNumbers;
    game.timeMeasured = settings.timeMeasured;
    game.numbersFromZero = config.numbersFromZero;
    game.rowMarking = settings.rowMarking;
    game.chaosMarking = settings.chaosMarking;
    game.password = state.password;
    game.authText = state.authText;
    const int positions = std::clamp(config.positionCount, 0, maxPositions);
    std::copy_n(state.secretCode.begin(), positions, game.secretCode.begin());
    if (config.randomNumbers) {
        for (int cube = 1; cube <= std::clamp(config.cubeCount, 0, maxCubes); ++cube)
            if (showsNumber(static_cast<int>(config.cubeLook), cube))
                game.cubeNumbers[static_cast<size_t>(cube)] =
                    state.cubeLabels[static_cast<size_t>(cube)];
    }
    return game;
}

std::optional<QByteArray> encodeSavedGame(const SavedGame& game, sys::RandomSource& random) {
    if (game.layout != SavedGameLayout::Current) return std::nullopt;
    const auto config = configOfNumber(game.layout, game.combinationNumber);
    if (!config || config->positionCount != game.positionCount ||
        config->cubeCount != game.cubeCount || config->randomNumbers != game.randomNumbers)
        return std::nullopt;
    if (game.cubeLook < 0 || game.cubeLook > 2 || (game.randomNumbers && game.cubeLook == 1))
        return std::nullopt;
    if (!validCode(game.secretCode, *config) || !validCubeNumbers(game)) return std::nullopt;
    if (!fitsTheDialogs(game.password, game.authText)) return std::nullopt;

    QByteArray out;
    bool ok = true;
    auto text = [&](const QString& t) { ok = ok && writeTextRecord(out, t, random); };
    auto integer = [&](int v) { ok = ok && writeIntRecord(out, v, random); };
    auto filler = [&](int most) { integer(1 + random.below(most)); };

    const QString decoy = decoyOf(game.password, random);
    const QString marker = QString::fromLatin1(kSavedGameMarker);
    text(decoy);
    text(marker);
    integer(game.combinationNumber);
    integer(game.cubeLook);
    integer(game.positionCount);
    filler(999);
    integer(game.cubeCount);
    integer(game.randomNumbers ? 1 : 0);
    integer(game.timeMeasured ? 1 : 0);
    integer(game.numbersFromZero ? 1 : 0);
    integer(game.rowMarking ? 1 : 0);
    integer(game.chaosMarking ? 1 : 0);
    text(game.password);
    text(marker);
    for (int position = 1; position <= game.positionCount; ++position) {
        if (position == 1 || position == 5) filler(25);
        integer(game.secretCode[static_cast<size_t>(position - 1)]);
    }
    text(decoy);
    text(game.authText);
    if (game.randomNumbers) {
        forEachCubeNumberStep(game.cubeCount, game.cubeLook,
                              [&](int cube, bool fillerBefore, bool evenAfter) {
                                  const int value = 1 + random.below(999);
                                  if (fillerBefore) integer(value);
                                  integer(game.cubeNumbers[static_cast<size_t>(cube)]);
                                  if (evenAfter) integer(value);
                                  return true;
                              });
    }
    const int trailing = 11 + random.below(25);
    for (int i = 0; i < trailing; ++i) filler(999);
    if (!ok) return std::nullopt;
    return out;
}

std::optional<SavedGame> decodeSavedGame(QByteArrayView bytes) {
    qsizetype offset = 0;
    auto text = [&] { return readRecord(bytes, offset); };
    auto integer = [&](int lowest, int highest) -> std::optional<int> {
        const auto t = readRecord(bytes, offset);
        if (!t) return std::nullopt;
        const auto value = parseInteger(*t);
        if (!value || *value < lowest || *value > highest) return std::nullopt;
        return value;
    };
    constexpr int anyLow = -999'999'999;
    constexpr int anyHigh = 999'999'999;
    auto flag = [&]() -> std::optional<bool> {
        const auto value = integer(anyLow, anyHigh);
        if (!value) return std::nullopt;
        return *value != 0;
    };

    SavedGame game;
    if (!text()) return std::nullopt; // the decoy
    const auto marker = text();
    if (!marker) return std::nullopt;
    game.layout = *marker == QLatin1String(kSavedGameMarker) ? SavedGameLayout::Current
                                                             : SavedGameLayout::Earlier;
    const bool current = game.layout == SavedGameLayout::Current;

    const auto number = integer(1, current ? combinationCount : standardGameCount);
    if (!number) return std::nullopt;
    (current ? game.combinationNumber : game.gameNumber) = *number;
    const GameConfig config = *configOfNumber(game.layout, *number);

    const auto look = integer(0, 2);
    const auto positions = integer(0, maxPositions);
    if (!look || !positions || !text()) return std::nullopt; // text(): the filler
    const auto cubes = integer(0, maxCubes);
    const auto randomNumbers = flag();
    const auto timeMeasured = flag();
    if (!cubes || !randomNumbers || !timeMeasured) return std::nullopt;
    game.cubeLook = *look;
    game.positionCount = *positions;
    game.cubeCount = *cubes;
    game.randomNumbers = *randomNumbers;
    game.timeMeasured = *timeMeasured;
    // The configuration comes from record 3; records 5, 7 and 8 only say how
    // many values follow, and a file where they disagree with it is damaged.
    if (game.positionCount != config.positionCount || game.cubeCount != config.cubeCount ||
        game.randomNumbers != config.randomNumbers)
        return std::nullopt;
    // Coloured cubes carry no numbers.
    if (game.randomNumbers && game.cubeLook == 1) return std::nullopt;

    if (current) {
        const auto fromZero = flag();
        const auto rowMarking = flag();
        const auto chaosMarking = flag();
        if (!fromZero || !rowMarking || !chaosMarking) return std::nullopt;
        game.numbersFromZero = *fromZero;
        game.rowMarking = *rowMarking;
        game.chaosMarking = *chaosMarking;
    }

    const auto password = text();
    if (!password || !text()) return std::nullopt; // text(): the marker again
    if (!fitsTheDialogs(*password, {})) return std::nullopt;
    game.password = *password;

    for (int position = 1; position <= game.positionCount; ++position) {
        if ((position == 1 || position == 5) && !text()) return std::nullopt;
        const auto cube = integer(1, game.cubeCount);
        if (!cube) return std::nullopt;
        game.secretCode[static_cast<size_t>(position - 1)] = *cube;
    }
    if (!validCode(game.secretCode, config)) return std::nullopt;

    const auto decoy = text();
    const auto authText = text();
    if (!decoy || !authText || !fitsTheDialogs({}, *authText)) return std::nullopt;
    game.authText = *authText;

    if (game.randomNumbers) {
        const bool read = forEachCubeNumberStep(
            game.cubeCount, game.cubeLook, [&](int cube, bool fillerBefore, bool evenAfter) {
                if (fillerBefore && !text()) return false;
                const auto value = integer(0, 999);
                if (!value) return false;
                game.cubeNumbers[static_cast<size_t>(cube)] = *value;
                return !evenAfter || text().has_value();
            });
        if (!read) return std::nullopt;
    }
    // The trailing fillers are not read.
    return game;
}

GameConfig configOfSavedGame(const SavedGame& game, GameConfig current) {
    if (game.layout == SavedGameLayout::Current) {
        decodeCombination(game.combinationNumber, current);
        current.numbersFromZero = game.numbersFromZero;
    } else {
        applyGameCode(game.gameNumber - 1, current);
    }
    current.cubeLook = static_cast<CubeLook>(game.cubeLook);
    return current;
}

std::array<int, maxCubes + 1> cubeLabelsOfSavedGame(const SavedGame& game,
                                                    const GameConfig& config) {
    std::array<int, maxCubes + 1> labels{};
    const int first = config.numbersFromZero ? 0 : 1;
    for (int cube = 1; cube <= std::clamp(config.cubeCount, 0, maxCubes); ++cube) {
        auto& label = labels[static_cast<size_t>(cube)];
        if (!showsNumber(static_cast<int>(config.cubeLook), cube))
            label = colouredCubeLabel;
        else if (game.randomNumbers)
            label = game.cubeNumbers[static_cast<size_t>(cube)];
        else
            label = cube - 1 + first;
    }
    return labels;
}

// --- files ----------------------------------------------------------------

namespace {
// A saved game holds at most about a hundred records of two copies; anything
// much larger is not one.
constexpr qint64 kLargestSavedGame = 1 << 20;
} // namespace

bool isSavedGameFileName(const QString& fileName) {
    return fileName.endsWith(QLatin1String(".dvt"), Qt::CaseInsensitive);
}

QString savedGameCaptionName(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    return name.left(std::max<qsizetype>(0, name.size() - 4)).left(70);
}

bool writeSavedGameFile(const QString& path, const SavedGame& game, sys::RandomSource& random) {
    const auto bytes = encodeSavedGame(game, random);
    if (!bytes) return false;
    return replaceFile(path, *bytes) == FileWrite::Written;
}

std::optional<SavedGame> readSavedGameFile(const QString& path) {
    if (!isSavedGameFileName(path)) return std::nullopt;
    const FileContents read = readRegularFile(path, kLargestSavedGame);
    if (read.status != FileOpen::Opened || read.larger) return std::nullopt;
    return decodeSavedGame(read.bytes);
}
