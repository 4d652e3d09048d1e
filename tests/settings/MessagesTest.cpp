// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Messages.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

namespace {

using sys::MessageButton;

// Compared as UTF-8 so that a failure prints readable text.
std::string utf8(const QString& s) {
    return s.toStdString();
}

// Returns its own filled copy on each call, so one test can't disturb the tables of another.
MessageTables builtIn() {
    MessageTables tables;
    installBuiltInTexts(tables);
    return tables;
}

TEST(BuiltInTexts, HoldTheSlovakTextsExactly) {
    const MessageTables t = builtIn();
    EXPECT_EQ(utf8(t.messages[1]), "Ľutujem!\n\nTúto hru ste nezvládli.");
    EXPECT_EQ(utf8(t.messages[7]), "Upozornenie!\n\nKonfiguračný súbor 'Dorvanta.lcf'\nje "
                                   "narušený!\n\nNastavenie hry bude štandardné.");
    EXPECT_EQ(utf8(t.messages[8]), "Upozornenie!\n\nV hre č.192 (GOLD) nie je možné použiť "
                                   "farebné kocky!\nHra bude nastavená so sivými kockami!");
    EXPECT_EQ(utf8(t.messages[13]), "Upozornenie!\n\nSúbor 'Mastermind_struktura_SK.pdf' sa v "
                                    "aktuálnom adresári nenachádza!");
    EXPECT_EQ(utf8(t.messages[16]), "Upozornenie!\n\nHru nie je možné uložiť!");
    EXPECT_EQ(utf8(t.messages[19]), "Heslo je nekorektné!!!");
    // Messages 14 and 15 have no built-in text and stay empty, so a loop over all twenty numbers
    // must expect empty strings.
    EXPECT_TRUE(t.messages[14].isEmpty());
    EXPECT_TRUE(t.messages[15].isEmpty());

    EXPECT_EQ(utf8(t.questions[2]),
              "Rekord tejto hry bol prekonaný!\n\nAvšak hra nebola zadaná počítačom, ale "
              "hráčom.\nZ tohto dôvodu nie je možné nový rekord hry zapísať!  ");
    EXPECT_EQ(utf8(t.questions[5]), "Želáte si Dorvanta ukončiť?  ");
    for (const QString& q : t.questions) {
        // Exactly two trailing spaces: the text ends with two but not with three.
        EXPECT_TRUE(q.endsWith(QStringLiteral("  ")) && !q.endsWith(QStringLiteral("   ")))
            << utf8(q);
        // Built-in questions have no spaces in front, unlike questions from a language file, which
        // are decorated on both sides.
        EXPECT_FALSE(q.startsWith(u' ')) << utf8(q);
    }
}

TEST(BuiltInTexts, ReplaceWhatALanguageLeftBehind) {
    MessageTables t;
    // Stands for a text that a language file put in place earlier. Installing must overwrite it;
    // filling just the empty places would leave two languages mixed.
    t.messages[3] = QStringLiteral("Warning!");
    t.questions[0] = QStringLiteral("  End the game?  ");
    installBuiltInTexts(t);
    EXPECT_EQ(utf8(t.messages[3]), "Upozornenie!\n\nSúbor 'Dorvanta.lar' má atribút 'Len na "
                                   "čítanie'!\nZáznam hry nie je možné zapísať!");
    // The old question began with two spaces, and these must disappear along with its words.
    EXPECT_EQ(utf8(t.questions[0]),
              "Tento proces ukončí rozohratú hru! Želáte si rozohratú hru ukončiť?  ");
}

TEST(FormatMessage, WinningRowTakesThePlaceOfTheNumber) {
    // Message 0 uses the number and ignores the file name, although the call passes both.
    EXPECT_EQ(utf8(formatMessage(builtIn(), 0, 7, QStringLiteral("Dorvanta_SK.rtf"))),
              "Blahoželám!\n\nTúto hru ste zvládli na 7. pokus.");
}

TEST(FormatMessage, MissingInformationFileIsNamed) {
    // Message 6 is the reverse case: the file name is filled in and the 7 is not used.
    EXPECT_EQ(utf8(formatMessage(builtIn(), 6, 7, QStringLiteral("Dorvanta_EN.rtf"))),
              "Upozornenie!\n\nSúbor 'Dorvanta_EN.rtf' sa nenachádza v koreňovom "
              "adresári!\nInformácie nie je možné zobraziť!");
}

TEST(FormatMessage, BuiltInTextsWithoutArgumentPassUnchanged) {
    const MessageTables t = builtIn();
    for (int n = 1; n < 20; ++n) {
        // Messages 0 and 6 take an argument and have their own tests above. The loop starts at 1
        // and skips 6, so the rest must come back unchanged, the empty texts 14 and 15 included.
        if (n == 6) continue;
        EXPECT_EQ(utf8(formatMessage(t, n, 3, QStringLiteral("x"))),
                  utf8(t.messages[static_cast<std::size_t>(n)]))
            << "message " << n;
    }
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(utf8(formatQuestion(t, n)), utf8(t.questions[static_cast<std::size_t>(n)]))
            << "question " << n;
}

TEST(FormatMessage, EachNumberGetsOnlyItsOwnArgument) {
    // Language texts that ask for the wrong argument are shown as written.
    MessageTables t;
    // The directives of the other kind come first, so the test shows that they are passed over
    // without using up the argument.
    t.messages[0] = QStringLiteral("row %s / %i / %i");
    t.messages[6] = QStringLiteral("file %i / %s / %s");
    t.messages[1] = QStringLiteral("lost %i %s %d");
    t.questions[3] = QStringLiteral("  delete %i%% %s?  ");
    // The 12 goes to the first %i. The second finds no number left and is shown as written.
    EXPECT_EQ(utf8(formatMessage(t, 0, 12, QStringLiteral("F.rtf"))), "row %s / 12 / %i");
    EXPECT_EQ(utf8(formatMessage(t, 6, 12, QStringLiteral("F.rtf"))), "file %i / F.rtf / %s");
    EXPECT_EQ(utf8(formatMessage(t, 1, 12, QStringLiteral("F.rtf"))), "lost %i %s %d");
    // Questions have no arguments, yet the text is still formatted: "%%" becomes one percent sign
    // while %i and %s stay.
    EXPECT_EQ(utf8(formatQuestion(t, 3)), "  delete %i% %s?  ");
}

TEST(FormatMessage, UnsetOrUnknownNumbersGiveEmptyText) {
    const MessageTables empty;
    EXPECT_TRUE(formatMessage(empty, 0, 7, QStringLiteral("F.rtf")).isEmpty());
    EXPECT_TRUE(formatQuestion(empty, 1).isEmpty());
    const MessageTables t = builtIn();
    // Valid message numbers run from 0 to 19, so -1 and 20 are the nearest ones outside; the
    // extreme values catch a range check that overflows.
    for (int n : {-1, 20, INT_MIN, INT_MAX})
        EXPECT_TRUE(formatMessage(t, n, 7, QStringLiteral("F.rtf")).isEmpty()) << n;
    // The same for questions, which run from 0 to 5.
    for (int n : {-1, 6, INT_MAX}) EXPECT_TRUE(formatQuestion(t, n).isEmpty()) << n;
}

// An empty optional means that there is no argument of that kind, and directives asking for it
// must then appear as written.
struct FormatCase {
    const char* format;
    std::optional<int> number;
    std::optional<QString> text;
    std::string expected;
};

TEST(FormatTableText, HostileFormatsAreShownLiterally) {
    const std::optional<QString> file = QStringLiteral("Dorvanta_EN.rtf");
    const std::optional<QString> ab = QStringLiteral("ab");
    // Numbers accept %i and %d with a width and the flags minus, plus, space and zero; texts
    // accept %s with a width and minus. Anything else is copied, including precision, "*" and
    // length letters. The sign counts in the width, so %05d with -7 gives "-0007", and minus beats
    // zero, so %-05d pads with blanks. After a sequence that is no directive, reading goes on at
    // the next percent sign: "%5%i" with 7 keeps "%5" and fills %i, giving "%57".
    const FormatCase cases[] = {
        // The integer argument.
        {"%s%n%x%i%i", 7, {}, "%s%n%x7%i"},
        {"%", 7, {}, "%"},
        {"100%", 7, {}, "100%"},
        {"%%i", 7, {}, "%i"},
        {"%d%%", 7, {}, "7%"},
        {"%5i", 7, {}, "    7"},
        {"%-5i|", 7, {}, "7    |"},
        {"%05d", -7, {}, "-0007"},
        {"%-05d|", 7, {}, "7    |"},
        {"%+i % i", 7, {}, "+7 % i"},
        {"% i", 7, {}, " 7"},
        {"%i", INT_MIN, {}, "-2147483648"},
        {"%-3s|", 7, {}, "%-3s|"},
        {"%i%i", 7, {}, "7%i"},
        {"%*d", 7, {}, "%*d"},
        {"%.2d", 7, {}, "%.2d"},
        {"%li %hd %lld", 7, {}, "%li %hd %lld"},
        {"%.9999999999s", 7, {}, "%.9999999999s"},
        {"%5%i", 7, {}, "%57"},
        // The text argument; it is never read for directives itself.
        {"%s%n%x%i%i", {}, file, "Dorvanta_EN.rtf%n%x%i%i"},
        {"%-3s|", {}, ab, "ab |"},
        {"%4s|", {}, ab, "  ab|"},
        {"%-3s|", {}, file, "Dorvanta_EN.rtf|"},
        {"%05s %+s", {}, ab, "%05s %+s"},
        {"%s%s", {}, ab, "ab%s"},
        {"%i %d", {}, ab, "%i %d"},
        {"%.9999999999s", {}, file, "%.9999999999s"},
        {"<%s>", {}, QStringLiteral("%n%s%%"), "<%n%s%%>"},
        {"100%", {}, file, "100%"},
        // No argument at all.
        {"%s%n%x%i%i", {}, {}, "%s%n%x%i%i"},
        {"%", {}, {}, "%"},
        {"50%% off %d%", {}, {}, "50% off %d%"},
        {"%%%%%", {}, {}, "%%%"},
        {"", {}, {}, ""},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(utf8(formatTableText(QString::fromUtf8(c.format), c.number, c.text)), c.expected)
            << "format \"" << c.format << "\"";
}

TEST(FormatTableText, ResultNeverExceedsTheBuffer) {
    const QString longText(1000, u'x');
    const QString percents300(300, u'%');
    const QString percents600(600, u'%');
    // The result holds at most 255 UTF-16 units, and fixed text counts too: after "ab" there is
    // room for 253 more. The twenty-digit widths are too large for an integer and must not wrap.
    // The padding then fills the whole result, so the right-aligned 7 falls beyond the cut and is
    // not seen.
    const FormatCase cases[] = {
        {"%s", {}, longText, std::string(255, 'x')},
        {"ab%s", {}, longText, "ab" + std::string(253, 'x')},
        {"%-999s", {}, QStringLiteral("y"), "y" + std::string(254, ' ')},
        {"%99999999999999999999i", 7, {}, std::string(255, ' ')},
        {"%099999999999999999999i", 7, {}, std::string(255, '0')},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(utf8(formatTableText(QString::fromUtf8(c.format), c.number, c.text)), c.expected)
            << "format \"" << c.format << "\"";

    // A format that is itself long: a plain text and runs of percent signs.
    EXPECT_EQ(utf8(formatTableText(longText, 7, std::nullopt)), std::string(255, 'x'));
    // The limit applies to the result, not to the format: 300 percent signs are 150 pairs and give
    // 150. Cutting the format to 255 first would leave 127 pairs and a single sign, 128 in all.
    EXPECT_EQ(utf8(formatTableText(percents300, 7, std::nullopt)), std::string(150, '%'));
    EXPECT_EQ(utf8(formatTableText(percents300, std::nullopt, longText)), std::string(150, '%'));
    // 600 signs would give 300, so here the cut does take effect.
    EXPECT_EQ(utf8(formatTableText(percents600, std::nullopt, std::nullopt)),
              std::string(255, '%'));
    // An odd sign at the end has no partner and is shown as it is: 150 pairs and one more make
    // 151.
    EXPECT_EQ(utf8(formatTableText(percents300 + u'%', std::nullopt, std::nullopt)),
              std::string(151, '%'));
}

TEST(FormatTableText, CutDoesNotSplitACharacterOutsideTheBasicPlane) {
    // U+1F600 takes two UTF-16 units; they would stand at places 255 and 256.
    const QString format = QString(254, u'a') + QString::fromUtf8("\xF0\x9F\x98\x80") + u'b';
    const QString result = formatTableText(format, std::nullopt, std::nullopt);
    // Both halves are dropped, since half a pair is no valid character. The "b" after it does not
    // move up into the free place, so the result has 254 units.
    EXPECT_EQ(utf8(result), std::string(254, 'a'));

    // One letter fewer in front: 253 + 2 = 255, so the pair just fits and only the "b" is cut.
    const QString fits = QString(253, u'a') + QString::fromUtf8("\xF0\x9F\x98\x80") + u'b';
    EXPECT_EQ(formatTableText(fits, std::nullopt, std::nullopt).size(), 255);
}

// Several arguments: each directive takes the next argument of its own kind,
// in the order the directives stand; once they are used up, the rest is
// shown as written. An argument is never read for directives itself.
TEST(FormatTableText, ArgumentsFillTheirDirectivesInOrder) {
    struct Case {
        const char* format;
        // Holds the numbers first and the texts second; each list is used up separately.
        TableTextArguments arguments;
        std::string expected;
    };
    // In the first row the numbers 7 and 9248 go to %i and %d, and the texts "a" and "%i" to the
    // two %s, whatever their mixture. A sequence that is not accepted uses up nothing: "%.2i" is
    // copied and the 5 is still there for the following %i.
    const Case cases[] = {
        {"%i/%s/%d/%s", {{7, 9248}, {"a", "%i"}}, "7/a/9248/%i"},
        {"%s %i %i %i", {{1, 2}, {}}, "%s 1 2 %i"},
        {"%-4i|%05d", {{-3, 42}, {}}, "-3  |00042"},
        {"%s%s%s", {{}, {"%s", "%%"}}, "%s%%%s"},
        {"%.2i %i", {{5}, {}}, "%.2i 5"},
        {"", {{1}, {"x"}}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8(formatTableText(QString::fromUtf8(c.format), c.arguments)), c.expected)
            << "format \"" << c.format << "\"";
}

TEST(QuestionButtonsTable, FollowsTheFixedButtonSets) {
    using B = MessageButton;
    struct Row {
        int n;
        QList<B> buttons;
        // The default and the escape button must be among `buttons`, as they are in all rows
        // below.
        B defaultButton;
        B escapeButton;
    };
    // Yes is the default wherever it is offered. Escape picks the mildest answer of the set:
    // Cancel if there is one, otherwise No, otherwise Ok. Question 2 only tells the player that a
    // record can't be entered, so Ok is its single button.
    const Row rows[] = {
        {0, {B::Yes, B::No}, B::Yes, B::No},
        {1, {B::Yes, B::No, B::Cancel}, B::Yes, B::Cancel},
        {2, {B::Ok}, B::Ok, B::Ok},
        {3, {B::Yes, B::No, B::Cancel}, B::Yes, B::Cancel},
        {4, {B::Yes, B::No, B::Cancel}, B::Yes, B::Cancel},
        {5, {B::Yes, B::No}, B::Yes, B::No},
        // An unknown number can never be answered Yes.
        {-1, {B::Ok}, B::Ok, B::Ok},
        {6, {B::Ok}, B::Ok, B::Ok},
    };
    for (const Row& r : rows) {
        const QuestionButtons q = questionButtons(r.n);
        EXPECT_EQ(q.buttons, r.buttons) << "question " << r.n;
        EXPECT_EQ(q.defaultButton, r.defaultButton) << "question " << r.n;
        EXPECT_EQ(q.escapeButton, r.escapeButton) << "question " << r.n;
    }
}

TEST(FixedTexts, ComeInTheChosenLanguage) {
    struct Row {
        FixedText text;
        // Kept as a plain int so that a row can hold values with no language behind them, such as
        // -1.
        int language;
        const char* expected;
    };
    // 0 is English, 1 Slovak and 2 Czech. The texts about opening and reading end in " - " because
    // a file name follows, and the restart notice begins with two line feeds because it is
    // appended to another text.
    const Row rows[] = {
        {FixedText::ScreenTooSmall, 0,
         "I am sorry, minimum resolution of screen is 800x600 pixels."},
        {FixedText::ScreenTooSmall, 1,
         "Ľutujem, ale hra je spustiteľná v minimálnom rozlíšení obrazovky 800x600 bodov."},
        {FixedText::ScreenTooSmall, 2,
         "Lituji, ale hra je spustitelná v minimálním rozlíšení obrazovky 800x600 bodů."},
        {FixedText::NoPrinter, 0, "There is no default printer currently selected."},
        {FixedText::NoPrinter, 1, "Tlačiareň nie je k dispozícii."},
        {FixedText::NoPrinter, 2, "Tiskárna není k dispozici."},
        {FixedText::LanguageOpenFailed, 0, "Could not open the file - "},
        {FixedText::LanguageOpenFailed, 2, "Nepodařilo se otevřít soubor - "},
        {FixedText::LanguageReadFailed, 1, "Nastala chyba pri čítaní zo súboru - "},
        {FixedText::LanguageReadFailed, 2, "Nastala chyba při čtení ze souboru - "},
        {FixedText::LanguageRestartNeeded, 0, "\n\nApplication restart is needed!"},
        {FixedText::LanguageRestartNeeded, 1, "\n\nJe nutný reštart aplikácie!"},
        {FixedText::LanguageRestartNeeded, 2, "\n\nJe nutnej restart aplikace!"},
        // The configuration accepts a language 3; that and anything else is Slovak.
        {FixedText::LanguageOpenFailed, 3, "Nepodarilo sa otvoriť súbor - "},
        {FixedText::NoPrinter, -1, "Tlačiareň nie je k dispozícii."},
        {FixedText::ScreenTooSmall, INT_MAX,
         "Ľutujem, ale hra je spustiteľná v minimálnom rozlíšení obrazovky 800x600 bodov."},
    };
    for (const Row& r : rows)
        EXPECT_EQ(utf8(fixedText(r.text, static_cast<settings::Language>(r.language))), r.expected)
            << "text " << static_cast<int>(r.text) << ", language " << r.language;
}

} // namespace
