// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Messages.h"

#include <QStringView>

#include <algorithm>

namespace {

// The Slovak texts the game shows until a language file replaces them.
// Messages 14 and 15 have no text and no caller.
constexpr std::array<const char16_t*, 20> kBuiltInMessages = {
    u"Blahoželám!\n\nTúto hru ste zvládli na %i. pokus.",
    u"Ľutujem!\n\nTúto hru ste nezvládli.",
    u"Upozornenie!\n\nSúbor 'Dorvanta.ldt' má atribút 'Len na čítanie'!\nRekord nie je možné "
    u"zapísať!",
    u"Upozornenie!\n\nSúbor 'Dorvanta.lar' má atribút 'Len na čítanie'!\nZáznam hry nie je možné "
    u"zapísať!",
    u"Upozornenie!\n\nSúbor 'Dorvanta.lar' nie je korektný!",
    u"Upozornenie!\n\nSúbor 'Dorvanta.lar' sa v aktuálnom adresári nenachádza!",
    u"Upozornenie!\n\nSúbor '%s' sa nenachádza v koreňovom adresári!\nInformácie nie je možné "
    u"zobraziť!",
    u"Upozornenie!\n\nKonfiguračný súbor 'Dorvanta.lcf'\nje narušený!\n\nNastavenie hry bude "
    u"štandardné.",
    u"Upozornenie!\n\nV hre č.192 (GOLD) nie je možné použiť farebné kocky!\nHra bude nastavená so "
    u"sivými kockami!",
    u"Upozornenie!\n\nSúbor 'Dorvanta.ldt' má atribút 'Len na čítanie'!\nRekordy nie je možné "
    u"mazať!",
    u"Blahoželám!\n\nTúto hru ste zvládli.",
    u"Nastavenie aplikácie Dorvanta bolo úspešne uložené.",
    u"Upozornenie!\n\nNastavenie aplikácie Dorvanta nie je možné uložiť!",
    u"Upozornenie!\n\nSúbor 'Mastermind_struktura_SK.pdf' sa v aktuálnom adresári nenachádza!",
    u"",
    u"",
    u"Upozornenie!\n\nHru nie je možné uložiť!",
    u"Upozornenie!\n\nHru nie je možné otvoriť!",
    u"Upozornenie!\n\nSúbor 'Quick_SK.pdf' sa v aktuálnom adresári nenachádza!",
    u"Heslo je nekorektné!!!",
};

// The built-in questions end with two spaces, which keep the text clear of
// the box's edge.
constexpr std::array<const char16_t*, 6> kBuiltInQuestions = {
    u"Tento proces ukončí rozohratú hru! Želáte si rozohratú hru ukončiť?  ",
    u"Rekord tejto hry bol prekonaný! Želáte si nový rekord zapísať?  ",
    u"Rekord tejto hry bol prekonaný!\n\nAvšak hra nebola zadaná počítačom, ale hráčom.\nZ tohto "
    u"dôvodu nie je možné nový rekord hry zapísať!  ",
    u"Tento proces nenávratne vymaže zvolený rekord! Želáte si pokračovať?  ",
    u"Tento proces nenávratne vymaže všetky rekordy! Želáte si pokračovať?  ",
    u"Želáte si Dorvanta ukončiť?  ",
};

// One row per FixedText, in the order English, Slovak, Czech.
constexpr std::array<std::array<const char16_t*, 3>, 6> kFixedTexts = {{
    {u"I am sorry, minimum resolution of screen is 800x600 pixels.",
     u"Ľutujem, ale hra je spustiteľná v minimálnom rozlíšení obrazovky 800x600 bodov.",
     u"Lituji, ale hra je spustitelná v minimálním rozlíšení obrazovky 800x600 bodů."},
    {u"There is no default printer currently selected.", u"Tlačiareň nie je k dispozícii.",
     u"Tiskárna není k dispozici."},
    {u"Could not open the file - ", u"Nepodarilo sa otvoriť súbor - ",
     u"Nepodařilo se otevřít soubor - "},
    {u"Error while reading the file - ", u"Nastala chyba pri čítaní zo súboru - ",
     u"Nastala chyba při čtení ze souboru - "},
    {u"\n\nApplication restart is needed!", u"\n\nJe nutný reštart aplikácie!",
     u"\n\nJe nutnej restart aplikace!"},
    {u"Could not save the picture - ", u"Obrázok sa nepodarilo uložiť - ",
     u"Obrázek se nepodařilo uložit - "},
}};

constexpr int kSlovak = 1;

enum class Conversion { Integer, Text };

// A directive that may take an argument, read from its '%' to its
// conversion character.
struct Directive {
    Conversion conversion = Conversion::Integer;
    bool leftAlign = false;
    bool zeroPad = false;
    bool spaceSign = false;
    bool plusSign = false;
    int width = 0;
    qsizetype length = 0; // characters from the '%' to the conversion, both included
};

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Reads the directive whose '%' stands at format[start]. Only the shapes an
// argument may fill are accepted: "%[-0 +][width]i|d" and "%[-][width]s".
// Anything else (a precision, a '*', a length modifier, another conversion,
// the end of the text) gives nothing, and the caller shows the '%' as it is.
std::optional<Directive> readDirective(QStringView format, qsizetype start) {
    Directive d;
    qsizetype i = start + 1;
    bool zeroPad = false, spaceSign = false, plusSign = false;
    for (; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'-')
            d.leftAlign = true;
        else if (c == u'0')
            zeroPad = true;
        else if (c == u' ')
            spaceSign = true;
        else if (c == u'+')
            plusSign = true;
        else
            break;
    }
    // A width beyond the buffer fills the buffer all the same; holding it
    // just above the limit keeps the arithmetic small.
    for (; i < format.size() && isAsciiDigit(format[i]); ++i)
        d.width = std::min(d.width * 10 + (format[i].unicode() - u'0'), kFormattedTextLimit + 1);
    if (i >= format.size()) return std::nullopt;

    const QChar c = format[i];
    if (c == u'i' || c == u'd') {
        d.conversion = Conversion::Integer;
        d.zeroPad = zeroPad;
        d.spaceSign = spaceSign;
        d.plusSign = plusSign;
    } else if (c == u's' && !zeroPad && !spaceSign && !plusSign) {
        d.conversion = Conversion::Text;
    } else {
        return std::nullopt;
    }
    d.length = i - start + 1;
    return d;
}

QString expandInteger(const Directive& d, int value) {
    const qint64 wide = value;
    QString sign;
    if (wide < 0)
        sign = QStringLiteral("-");
    else if (d.plusSign)
        sign = QStringLiteral("+");
    else if (d.spaceSign)
        sign = QStringLiteral(" ");
    const QString digits = QString::number(wide < 0 ? -wide : wide);

    const qsizetype padding = std::max<qsizetype>(0, d.width - sign.size() - digits.size());
    if (d.leftAlign) return sign + digits + QString(padding, u' ');
    if (d.zeroPad) return sign + QString(padding, u'0') + digits;
    return QString(padding, u' ') + sign + digits;
}

QString expandText(const Directive& d, const QString& text) {
    return d.leftAlign ? text.leftJustified(d.width) : text.rightJustified(d.width);
}

} // namespace

void installBuiltInTexts(MessageTables& tables) {
    for (std::size_t n = 0; n < kBuiltInMessages.size(); ++n)
        tables.messages[n] = QStringView(kBuiltInMessages[n]).toString();
    for (std::size_t n = 0; n < kBuiltInQuestions.size(); ++n)
        tables.questions[n] = QStringView(kBuiltInQuestions[n]).toString();
}

QString formatTableText(const QString& format, const TableTextArguments& arguments) {
    qsizetype nextInteger = 0;
    qsizetype nextText = 0;
    QString result;
    qsizetype i = 0;
    // Stop once the buffer is overfull: the rest could only be cut away.
    while (i < format.size() && result.size() <= kFormattedTextLimit) {
        const QChar c = format[i];
        if (c != u'%') {
            result += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == u'%') {
            result += u'%';
            i += 2;
            continue;
        }
        if (const auto d = readDirective(format, i)) {
            // Each argument fills the next directive of its kind, once.
            if (d->conversion == Conversion::Integer && nextInteger < arguments.integers.size()) {
                result += expandInteger(*d, arguments.integers[nextInteger++]);
                i += d->length;
                continue;
            }
            if (d->conversion == Conversion::Text && nextText < arguments.texts.size()) {
                result += expandText(*d, arguments.texts[nextText++]);
                i += d->length;
                continue;
            }
        }
        // A directive nothing fills is shown as written: its '%' here, the
        // characters after it by the following steps.
        result += c;
        ++i;
    }

    if (result.size() > kFormattedTextLimit) {
        qsizetype cut = kFormattedTextLimit;
        if (result[cut - 1].isHighSurrogate()) --cut;
        result.truncate(cut);
    }
    return result;
}

QString formatTableText(const QString& format, std::optional<int> integerArgument,
                        std::optional<QString> textArgument) {
    TableTextArguments arguments;
    if (integerArgument) arguments.integers.append(*integerArgument);
    if (textArgument) arguments.texts.append(*textArgument);
    return formatTableText(format, arguments);
}

QString formatMessage(const MessageTables& tables, int n, int currentRow,
                      const QString& infoFileName) {
    if (n < 0 || n >= static_cast<int>(tables.messages.size())) return QString();
    const QString& entry = tables.messages[static_cast<std::size_t>(n)];
    // Message 0 names the row that solved the game, message 6 the missing
    // information file; no other message takes an argument.
    if (n == 0) return formatTableText(entry, currentRow, std::nullopt);
    if (n == 6) return formatTableText(entry, std::nullopt, infoFileName);
    return formatTableText(entry, std::nullopt, std::nullopt);
}

QString formatQuestion(const MessageTables& tables, int n) {
    if (n < 0 || n >= static_cast<int>(tables.questions.size())) return QString();
    return formatTableText(tables.questions[static_cast<std::size_t>(n)], std::nullopt,
                           std::nullopt);
}

QuestionButtons questionButtons(int n) {
    using sys::MessageButton;
    switch (n) {
    case 0:
    case 5:
        return {{MessageButton::Yes, MessageButton::No}, MessageButton::Yes, MessageButton::No};
    case 1:
    case 3:
    case 4:
        return {{MessageButton::Yes, MessageButton::No, MessageButton::Cancel},
                MessageButton::Yes,
                MessageButton::Cancel};
    default:
        // Question 2 is a notice that a record cannot be stored; it has no
        // Yes, so asking it never confirms anything.
        return {{MessageButton::Ok}, MessageButton::Ok, MessageButton::Ok};
    }
}

QString fixedText(FixedText text, settings::Language chosen) {
    const int language = static_cast<int>(chosen);
    const auto row = static_cast<std::size_t>(text);
    if (row >= kFixedTexts.size()) return QString();
    const int column = (language >= 0 && language <= 2) ? language : kSlovak;
    return QStringView(kFixedTexts[row][static_cast<std::size_t>(column)]).toString();
}
