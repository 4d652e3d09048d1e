// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/LanguageFile.h"
#include "settings/LanguageTargets.h"

#include "support/Files.h"
#include "system/Cp1250.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::writeFile;
using C = LanguageComponent;

// Handwritten lines and bytes follow the path of a language file: splitting into lines, reading a
// line into a key with one or two texts, finding the target the key names, and decorating the text
// for it. The first half covers the file and its lines, the second the table of targets and the
// collecting of item lists. ItemListCollector is the one stage with a memory, so there the order
// of the lines decides the result. Texts are compared as UTF-8 std::string, which a failing check
// prints readably.
std::string utf8(const QString& s) {
    return s.toStdString();
}

// A file of `lines` lines in all: the given entries first, then comment lines.
QByteArray fileOf(const QStringList& entries, int lines, const char* lineEnd = "\r\n") {
    // Every line gets its line end, the last one too, so the file has exactly `lines` lines.
    // Entries beyond that number are left out.
    QString text;
    for (int i = 0; i < lines; ++i) {
        text += i < entries.size() ? entries[i] : QStringLiteral("; comment");
        text += QString::fromLatin1(lineEnd);
    }
    return sys::toCp1250(text);
}

LanguageEntry entryOf(const QString& line) {
    const auto entry = readLanguageLine(line);
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. After a
    // failure the empty entry lets the test go on without touching an empty optional.
    EXPECT_TRUE(entry.has_value()) << utf8(line);
    return entry.value_or(LanguageEntry{});
}

TEST(LanguageFile, NeedsAtLeast191Lines) {
    const QStringList entries = {QStringLiteral("<201xxx>\"Nová hra - počítač\"")};
    // The entry counts as a line: with it and 189 comments the file is one line short, with 190
    // comments it is accepted.
    EXPECT_FALSE(readLanguageFile(fileOf(entries, 190)).has_value());
    const auto read = readLanguageFile(fileOf(entries, 191));
    ASSERT_TRUE(read.has_value());
    // Comment lines count towards the minimum but give no entries. Line numbers start at 1.
    ASSERT_EQ(read->size(), 1);
    EXPECT_EQ(utf8(read->front().text), "Nová hra - počítač");
    EXPECT_EQ(read->front().lineNumber, 1);

    // Blank lines count; a line end at the very end begins no line, a last
    // line without one is a line.
    QByteArray blank(190, '\n');
    EXPECT_FALSE(readLanguageFile(blank).has_value());
    EXPECT_TRUE(readLanguageFile(blank + "x").has_value());
    EXPECT_TRUE(readLanguageFile(blank + "\n").has_value());
}

TEST(LanguageFile, LinesEndWithCrLfLoneCrOrLoneLf) {
    // LF CR is two line ends, not one.
    const QStringList expected = {QStringLiteral("a"), QString(), QStringLiteral("b"),
                                  QStringLiteral("c"), QString(), QString(),
                                  QStringLiteral("d")};
    // CR LF is taken as a pair first: "a", an empty line, "b" ended by CR, "c" ended by LF, an
    // empty line ended by LF, another ended by the CR, then "d" without an end. That makes seven
    // lines.
    EXPECT_EQ(splitLanguageLines(u"a\r\n\r\nb\rc\n\n\rd"), expected);
    // The CR LF at the end closes "d" and adds no eighth line.
    EXPECT_EQ(splitLanguageLines(u"a\r\n\r\nb\rc\n\n\rd\r\n"), expected);
    EXPECT_TRUE(splitLanguageLines(u"").isEmpty());
    // 191 lines whatever the line ends: the count is the same for each.
    for (const char* end : {"\r\n", "\r", "\n"})
        EXPECT_TRUE(readLanguageFile(fileOf({}, 191, end)).has_value()) << end;
}

TEST(LanguageFile, TextsAreWindows1250) {
    QByteArray bytes = fileOf({}, 191);
    // In Windows-1250 FD is ý and E8 is č. The literal is broken after \xE8 because the a that
    // follows is a hex digit and would otherwise be read as part of the escape.
    bytes.prepend("<5230xx>\"Celkov\xFD \xE8"
                  "as\"\r\n");
    const auto read = readLanguageFile(bytes);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), 1);
    EXPECT_EQ(utf8(read->front().text), "Celkový čas");
    // The key still finds its control, so the conversion of the bytes left the part in front of
    // the text intact.
    EXPECT_EQ(languageTarget(read->front().key).component, C::Setup_cbxKCas);
}

TEST(LanguageFile, TextRunsToBeforeTheLastCharacter) {
    EXPECT_EQ(utf8(entryOf(QStringLiteral("<5230xx>\"Celkový čas\"")).text), "Celkový čas");
    // Without its closing quote the text loses its last letter.
    EXPECT_EQ(utf8(entryOf(QStringLiteral("<5230xx>\"Celkový čas")).text), "Celkový ča");
    // The first quote after the key opens the text wherever it stands; a
    // quote inside the text is part of it.
    EXPECT_EQ(utf8(entryOf(QStringLiteral("<5230xx> any words \"say \"yes\" \"")).text),
              "say \"yes\" ");
    // The opening quote is also the last character. The text is then empty, and the line is still
    // an entry.
    EXPECT_EQ(utf8(entryOf(QStringLiteral("<5230xx>\"")).text), "");
    EXPECT_EQ(utf8(entryOf(QStringLiteral("<5230xx>\"\"")).text), "");
}

TEST(LanguageFile, SlashNBecomesALineBreak) {
    const LanguageEntry e =
        entryOf(QStringLiteral("<A21xxx>\"Ľutujem!/n/nTúto hru ste nezvládli.\""));
    // Each "/n" becomes one line feed, so two in a row leave a blank line between the sentences.
    EXPECT_EQ(utf8(e.text), "Ľutujem!\n\nTúto hru ste nezvládli.");
    const LanguageTarget t = languageTarget(e.key);
    EXPECT_EQ(t.kind, TargetKind::Message);
    // The third key character is the number of the message, counted from 0.
    EXPECT_EQ(t.index, 1);
}

TEST(LanguageFile, SecondTextAfterDoubleSlash) {
    const LanguageEntry button =
        entryOf(QStringLiteral("<201xxx>\"New game//The computer sets it\""));
    EXPECT_EQ(utf8(button.text), "New game");
    ASSERT_TRUE(button.secondText.has_value());
    EXPECT_EQ(utf8(*button.secondText), "The computer sets it");
    // The line itself does not say what its second text is for. The target decides: a button shows
    // it as a hint, while a menu item below takes it as its shortcut.
    EXPECT_EQ(languageTarget(button.key).secondText, SecondTextUse::Hint);

    const LanguageEntry menu = entryOf(QStringLiteral("<10010x>\"Computer//F2\""));
    EXPECT_EQ(utf8(menu.text), "Computer");
    EXPECT_EQ(menu.secondText, QStringLiteral("F2"));
    EXPECT_EQ(languageTarget(menu.key).secondText, SecondTextUse::Shortcut);

    // Without "//" there is no second text, so the item keeps its shortcut;
    // "//" with nothing after it is an empty one.
    EXPECT_FALSE(entryOf(QStringLiteral("<10010x>\"Computer\"")).secondText.has_value());
    // An optional without a value is not equal to any QString, so this check demands that the
    // second text is present and empty. The difference matters, because an absent one leaves the
    // shortcut alone.
    EXPECT_EQ(entryOf(QStringLiteral("<10010x>\"Computer//\"")).secondText, QString());
    // Only the first "//" divides; the rest belongs to the second text.
    const LanguageEntry twice = entryOf(QStringLiteral("<201xxx>\"a//b//c\""));
    // The search stops at the first "//", so the first text can never contain one, while the
    // second may.
    EXPECT_EQ(utf8(twice.text), "a");
    EXPECT_EQ(twice.secondText, QStringLiteral("b//c"));
}

TEST(LanguageFile, LinesThatAreNoEntries) {
    // An entry needs "<" as its very first character, six key characters after it, and a quote
    // somewhere behind the key. Each line here breaks one of these conditions, and such lines are
    // skipped without an error.
    const char16_t* skipped[] = {
        u"",
        u"; a comment <201xxx>\"text\"",
        u" <201xxx>\"text\"",
        u"<",
        u"<20\"xx",
        u"<201xx", // too short for the key
        u"<201xxx",
        u"<201xxx> no quote", // no text
        u"<20\"xxx>x",        // a quote inside the key opens no text
    };
    for (const char16_t* line : skipped)
        EXPECT_FALSE(readLanguageLine(QString::fromUtf16(line)).has_value())
            << utf8(QString::fromUtf16(line));
    // "/n" counts as one character when the key's length is checked.
    EXPECT_FALSE(readLanguageLine(QStringLiteral("<20/n1x")).has_value());
}

TEST(LanguageFile, KeyCharacters) {
    // Digits stand for themselves and capital letters go on from 10, so A is 10, J is 19 and Z is
    // 35. A given 0 stays apart from -1, which means that no index was given.
    EXPECT_EQ(readLanguageKey(u"A2J0xZ"), (LanguageKey{10, 2, 19, 0, -1, 35}));
    // Lower-case letters and other characters give no index, as x does.
    EXPECT_EQ(readLanguageKey(u"a-Xx9 "), (LanguageKey{-1, -1, 33, -1, 9, -1}));
    // A key shorter than six characters is refused as a whole: even its valid 1 and 2 are not
    // read.
    EXPECT_EQ(readLanguageKey(u"12"), (LanguageKey{-1, -1, -1, -1, -1, -1}));
}

TEST(LanguageFile, LoadFromDisk) {
    QTemporaryDir dir;
    const QString path = dir.filePath(languageFileName(settings::Language::Czech));
    EXPECT_EQ(utf8(languageFileName(settings::Language::English)), "Dorvanta_EN.lng");
    EXPECT_EQ(utf8(languageFileName(settings::Language::Slovak)), "Dorvanta_SK.lng");
    EXPECT_EQ(utf8(languageFileName(settings::Language::Czech)), "Dorvanta_CZ.lng");

    // Nothing has been written to the path yet. A directory in place of a file, checked next,
    // gives the same status.
    EXPECT_EQ(loadLanguageFile(path).status, LanguageFileStatus::OpenFailed);
    EXPECT_EQ(loadLanguageFile(dir.path()).status, LanguageFileStatus::OpenFailed);

    // This file opens without trouble, so a failure over its 190 lines is reported as ReadFailed
    // and not as OpenFailed.
    writeFile(path, fileOf({QStringLiteral("<400xxx>\"Číslo hry\"")}, 190));
    EXPECT_EQ(loadLanguageFile(path).status, LanguageFileStatus::ReadFailed);

    // One more comment line in the same file is all that separates Read from the failure above.
    writeFile(path, fileOf({QStringLiteral("<400xxx>\"Číslo hry\"")}, 191));
    const LanguageFileResult read = loadLanguageFile(path);
    ASSERT_EQ(read.status, LanguageFileStatus::Read);
    ASSERT_EQ(read.entries.size(), 1);
    EXPECT_EQ(utf8(read.entries.front().text), "Číslo hry");
}

// --- targets --------------------------------------------------------------------------

struct TargetCase {
    // Only the key and the kind are required. The defaults below describe a target with no
    // control, no index, no decoration and an ignored second text, so a row names just what
    // differs from that.
    const char16_t* key;
    TargetKind kind;
    LanguageComponent component = C::None;
    int index = -1;
    TextDecoration decoration = TextDecoration::None;
    SecondTextUse second = SecondTextUse::Ignored;
    SizeMenu sizeMenu = SizeMenu::None;
};

TEST(LanguageTargets, KeysNameTheirTargets) {
    using K = TargetKind;
    using D = TextDecoration;
    using S = SecondTextUse;
    // The rows go by the first key character and favour the ends of each range, where an index is
    // most easily off by one. Where the numbering starts depends on the group: list column 911 has
    // index 0 and 917 has 6, but question A125 has index 5 and message A2J has 19. Missing and
    // None are different results: 910, A126 and A2K lie right beside used keys of their groups and
    // give Missing, while keys that no table names give None.
    const TargetCase cases[] = {
        {u"100xxx", K::MainMenuItem, C::None, -1, D::None, S::Shortcut},
        {u"10204x", K::MainMenuItem, C::None, -1, D::None, S::Shortcut, SizeMenu::Cubes},
        {u"10215x", K::MainMenuItem, C::None, -1, D::None, S::Shortcut, SizeMenu::Positions},
        {u"11Axxx", K::PopupMenuItem, C::None, 10, D::None, S::Shortcut},
        {u"201xxx", K::Caption, C::btnNovaP, -1, D::None, S::Hint},
        {u"20Fxxx", K::Caption, C::btnZnacRiad, -1, D::None, S::Hint},
        {u"20Gxxx", K::Caption, C::pnl1, -1, D::None, S::HintAndBaseHint},
        {u"20Jxxx", K::Caption, C::pnl4, -1, D::None, S::HintAndBaseHint},
        {u"200xxx", K::GameTypeStatus},
        {u"20Kxxx", K::GameTypeStatus},
        {u"20xxxx", K::GameTypeStatus},
        {u"212xxx", K::Caption, C::Setup_btnPDF, -1, D::None, S::Hint},
        {u"222xxx", K::Caption, C::Synchro_btnZavriet},
        {u"304xxx", K::Caption, C::lblNeprekon, -1, D::None, S::Hint},
        {u"400xxx", K::StatusPanel, C::None, 0, D::SpaceBeforeColonAfter},
        {u"40Cxxx", K::StatusPanel, C::None, 12},
        {u"500xxx", K::Caption, C::frm_Setup, -1, D::TwoSpacesBefore},
        {u"502xxx", K::Caption, C::Setup_tbshSet_02},
        {u"5100xx", K::Caption, C::Setup_rgPozicie, -1, D::TwoSpacesAround},
        {u"5124xx", K::Caption, C::Setup_cbxUI},
        {u"5145xx", K::Caption, C::Setup_cbxNahodFlek},
        {u"5200xx", K::Caption, C::Setup_cbxProstredie},
        {u"5210xx", K::Caption, C::Setup_gbxRozne, -1, D::TwoSpacesAround},
        {u"5213xx", K::Caption, C::Setup_cbxPopisky},
        {u"5214xx", K::Caption, C::Setup_cbxZnacRiad, -1, D::None, S::Hint},
        {u"5230xx", K::Caption, C::Setup_cbxKCas, -1, D::None, S::Hint},
        {u"5270xx", K::Caption, C::Setup_cbxSynchroStart, -1, D::None, S::Hint},
        {u"532xxx", K::Caption, C::Setup_lblRekord},
        {u"60xxxx", K::Caption, C::frm_About, -1, D::TwoSpacesBefore},
        {u"611xxx", K::VersionBase},
        {u"710xxx", K::RecordAnnouncement},
        {u"711xxx", K::Caption, C::Rekord_gbxOldRekord, -1, D::TwoSpacesAround},
        {u"717xxx", K::Caption, C::Rekord_lblMeno},
        {u"719xxx", K::Caption, C::Rekord_cbxSynchro},
        {u"90xxxx", K::Caption, C::lblHSkore},
        {u"911xxx", K::ListColumn, C::None, 0},
        {u"917xxx", K::ListColumn, C::None, 6},
        {u"910xxx", K::Missing},
        {u"A01xxx", K::Caption, C::lblInform},
        {u"A02xxx", K::TimePlaceholder},
        {u"A125xx", K::Question, C::None, 5, D::TwoSpacesAround},
        {u"A126xx", K::Missing},
        {u"A2Jxxx", K::Message, C::None, 19},
        {u"A2Kxxx", K::Missing},
        {u"B0xxxx", K::Caption, C::frm_Heslo, -1, D::TwoSpacesBefore},
        {u"B10xxx", K::Caption, C::Heslo_lblATX, -1, D::ColonAfter},
        {u"B13xxx", K::Caption, C::Heslo_lblHSL, -1, D::ColonAfter},
        {u"B21xxx", K::EditHint, C::Heslo_edtHSL},
        {u"C11xxx", K::Caption, C::Synchro_rgPriebeh, -1, D::TwoSpacesAround},
        {u"C15xxx", K::Caption, C::Synchro_lblText04},
        // The key the game adds for its own text.
        {u"C16xxx", K::Caption, C::Synchro_lblChyba},
        // The program's own texts.
        {u"D01xxx", K::Caption, C::Setup_btnCancel},
        {u"D02xxx", K::Caption, C::Rekord_btnCancel},
        {u"D03xxx", K::Caption, C::Heslo_btnCancel},
        {u"D10xxx", K::ArchiveStatus},
        {u"D20xxx", K::SavedGameFilter},
        // Kind 0, kinds without a table and indices no table names.
        {u"0xxxxx", K::None},
        {u"000000", K::None},
        {u"8xxxxx", K::None},
        {u"D0xxxx", K::None},
        {u"Zxxxxx", K::None},
        {u"xxxxxx", K::None},
        {u"10xxxx", K::None},
        {u"12xxxx", K::None},
        {u"213xxx", K::None},
        {u"305xxx", K::None},
        {u"41xxxx", K::None},
        {u"5105xx", K::None},
        {u"5231xx", K::None},
        {u"612xxx", K::None},
        {u"72xxxx", K::None},
        {u"A03xxx", K::None},
        {u"A13xxx", K::None},
        {u"B22xxx", K::None},
        {u"C17xxx", K::None},
        {u"D04xxx", K::None},
        {u"D11xxx", K::None},
        {u"D3xxxx", K::None},
        {u"Exxxxx", K::None},
    };
    for (const TargetCase& c : cases) {
        // The key goes through readLanguageKey() as it would from a file, so the table also covers
        // the letters as indices. Menu paths are not compared here; they have a test of their own.
        const LanguageTarget t = languageTarget(readLanguageKey(c.key));
        // All rows share the same checks, so the key is added to each message to show which row
        // failed.
        const std::string key = utf8(QString::fromUtf16(c.key));
        EXPECT_EQ(t.kind, c.kind) << key;
        EXPECT_EQ(t.component, c.component) << key;
        EXPECT_EQ(t.index, c.index) << key;
        EXPECT_EQ(t.decoration, c.decoration) << key;
        EXPECT_EQ(t.secondText, c.second) << key;
        EXPECT_EQ(t.sizeMenu, c.sizeMenu) << key;
    }
}

TEST(LanguageTargets, MenuPathGoesAsDeepAsIndicesAreGiven) {
    const auto path = [](const char16_t* key) {
        return languageTarget(readLanguageKey(key)).menuPath;
    };
    // The leading 10 only selects the main menu. The path starts with the third character, and
    // each index goes one level deeper.
    EXPECT_EQ(path(u"104xxx"), (QList<int>{4}));
    // Letters count on from 10 here as well, so B is item 11. The next line swaps the two levels
    // to show that their order is kept.
    EXPECT_EQ(path(u"100Bxx"), (QList<int>{0, 11}));
    EXPECT_EQ(path(u"10B0xx"), (QList<int>{11, 0}));
    EXPECT_EQ(path(u"10210x"), (QList<int>{2, 1, 0}));
    // Four levels are the deepest a key can name, since six characters less the two of the group
    // leave four. The closing 0 is a real index, not an end mark.
    EXPECT_EQ(path(u"1028E0"), (QList<int>{2, 8, 14, 0}));
    // The first x ends the path; what follows it is not read.
    EXPECT_EQ(path(u"102x45"), (QList<int>{2}));
}

TEST(LanguageTargets, TimePlaceholderFollowsEveryLineOfGroupA0) {
    // The first two characters alone decide. A0Z names no control of its own and still shows the
    // placeholder.
    for (const char16_t* key : {u"A00xxx", u"A01xxx", u"A02xxx", u"A0Zxxx"})
        EXPECT_TRUE(languageTarget(readLanguageKey(key)).showsTimePlaceholder)
            << utf8(QString::fromUtf16(key));
    // A120 and A20 share the A but not the 0 after it, so the first character is not enough.
    for (const char16_t* key : {u"A120xx", u"A20xxx", u"90xxxx"})
        EXPECT_FALSE(languageTarget(readLanguageKey(key)).showsTimePlaceholder)
            << utf8(QString::fromUtf16(key));
}

TEST(LanguageTargets, DecoratedTexts) {
    // The text is decorated by its target, so each line below runs from the key to the finished
    // caption.
    const auto decorated = [](const char16_t* key, const char* text) {
        return utf8(decoratedText(languageTarget(readLanguageKey(key)), QString::fromUtf8(text)));
    };
    EXPECT_EQ(decorated(u"400xxx", "Číslo hry"), " Číslo hry:");
    // This key belongs to the same group as 400 above but gets neither space nor colon: the
    // decoration is set for single keys, not for a whole group.
    EXPECT_EQ(decorated(u"408xxx", "Čas"), "Čas");
    EXPECT_EQ(decorated(u"500xxx", "Nastavenie"), "  Nastavenie");
    EXPECT_EQ(decorated(u"5140xx", "Farby kociek"), "  Farby kociek  ");
    // Only frame captions such as 5140 get spaces on both sides. This key names a check box, so
    // its text stays bare.
    EXPECT_EQ(decorated(u"5200xx", "Prostredie"), "Prostredie");
    EXPECT_EQ(decorated(u"A120xx", "Ukončiť?"), "  Ukončiť?  ");
    EXPECT_EQ(decorated(u"B13xxx", "Heslo"), "Heslo:");
    // A text with a format directive is stored as it stands.
    EXPECT_EQ(decorated(u"A21xxx", "%s%n%i"), "%s%n%i");

    EXPECT_EQ(environmentBoxWidth(QStringLiteral("Prostredie")), 82);
    // The caption keeps its own dots, and the count follows in brackets after five spaces.
    EXPECT_EQ(utf8(menuCaptionWithCount(QStringLiteral("Voľba kociek..."), 19)),
              "Voľba kociek...     ( 19 )");
}

// Runs lines through a collector as the window does, and returns what each
// commit gave.
QList<QStringList> commits(ItemListCollector& list, const QStringList& lines) {
    QList<QStringList> out;
    for (const QString& line : lines) {
        const LanguageEntry e = entryOf(line);
        // take() returns a list only for a line that commits its group; for the others it just
        // changes what has been collected. The collector comes in by reference, so leftovers of
        // one call are still there in the next.
        if (auto items = list.take(languageTarget(e.key), e.text)) out.append(*items);
    }
    return out;
}

TEST(LanguageTargets, ItemListsAreCollectedInFileOrder) {
    {
        // A whole group: its caption, then its items in file order, whatever
        // the item keys' own order.
        ItemListCollector list;
        const auto got = commits(
            list, {QStringLiteral("<5110xx>\"Cubes\""), QStringLiteral("<5112xx>\"11 cubes\""),
                   QStringLiteral("<5111xx>\"19 cubes\""), QStringLiteral("<5113xx>\"25 cubes\"")});
        // Only 5113 commits in this group, so four lines give a single list. The caption 5110 is
        // not among its items.
        ASSERT_EQ(got.size(), 1);
        EXPECT_EQ(got[0], (QStringList{"11 cubes", "19 cubes", "25 cubes"}));
    }
    {
        // Item lines without their committing line change no group.
        ItemListCollector list;
        // This group is committed by 5104, which does not appear here, so the three items stay in
        // the collector and no list comes out.
        EXPECT_TRUE(
            commits(list, {QStringLiteral("<5100xx>\"Positions\""), QStringLiteral("<5101xx>\"5\""),
                           QStringLiteral("<5102xx>\"6\""), QStringLiteral("<5103xx>\"7\"")})
                .isEmpty());
        // The committing line alone after a caption makes one item.
        const auto alone = commits(
            list, {QStringLiteral("<5100xx>\"Positions\""), QStringLiteral("<5104xx>\"8\"")});
        ASSERT_EQ(alone.size(), 1);
        // 5, 6 and 7 from the call before are gone because the caption 5100 emptied the collector
        // before "8" was added.
        EXPECT_EQ(alone[0], QStringList{"8"});
    }
    {
        // Without a caption between them, the lines collected for one group
        // go on into the next; a line feed in a text makes two items.
        ItemListCollector list;
        const auto got =
            commits(list, {QStringLiteral("<5220xx>\"Language\""),
                           QStringLiteral("<5221xx>\"English/nSlovak\""),
                           QStringLiteral("<5223xx>\"Czech\""), QStringLiteral("<5131xx>\"Once\""),
                           QStringLiteral("<5132xx>\"Repeated\"")});
        // 5223 and 5132 are the committing lines, one for each group.
        ASSERT_EQ(got.size(), 2);
        EXPECT_EQ(got[0], (QStringList{"English", "Slovak", "Czech"}));
        // A commit hands out the list without emptying it, so the three languages stand in front
        // of the two items of the second group. In a complete file the caption in between prevents
        // this.
        EXPECT_EQ(got[1], (QStringList{"English", "Slovak", "Czech", "Once", "Repeated"}));
        // The commit says which group takes them.
        EXPECT_EQ(languageTarget(readLanguageKey(u"5132xx")).commitsTo, C::Setup_rgObtiaznost);
        EXPECT_EQ(languageTarget(readLanguageKey(u"5123xx")).commitsTo, C::Setup_rgForma);
        EXPECT_EQ(languageTarget(readLanguageKey(u"5204xx")).commitsTo, C::Setup_rgProstredie);
    }
    {
        // Every group caption empties the list, the environment check box
        // and the "Rôzne" frame among them; a check box line does not.
        for (const char16_t* captionKey : {u"5200xx", u"5210xx", u"5120xx"}) {
            // Each caption needs a fresh collector with one item in it; otherwise an earlier
            // caption could already have emptied the list.
            ItemListCollector list;
            commits(list, {QStringLiteral("<5101xx>\"left over\"")});
            const LanguageTarget caption = languageTarget(readLanguageKey(captionKey));
            list.take(caption, QStringLiteral("caption"));
            // The caption's own text is not collected either, so the list is empty and does not
            // hold "caption".
            EXPECT_TRUE(list.items().isEmpty()) << utf8(QString::fromUtf16(captionKey));
        }
        ItemListCollector list;
        // 5124 lies within the numbers of a group but names a single check box. It neither empties
        // the list nor adds "AI" to it.
        commits(list, {QStringLiteral("<5101xx>\"kept\""), QStringLiteral("<5124xx>\"AI\"")});
        EXPECT_EQ(list.items(), QStringList{"kept"});
    }
}

TEST(LanguageFailureReport, NamesTheFileInBothLanguages) {
    using settings::Language;
    const QString file = QStringLiteral("Dorvanta_SK.lng");
    // The report comes first in the first language given and then in the second, which in these
    // cases is the language of the file. A line of dashes separates the two, and both name the
    // file.
    EXPECT_EQ(utf8(languageFailureReport(languageFailureOf(LanguageFileStatus::OpenFailed),
                                         Language::English, Language::Slovak, file)),
              "Could not open the file - Dorvanta_SK.lng!\n\n--------\n\n"
              "Nepodarilo sa otvoriť súbor - Dorvanta_SK.lng!");
    // The order follows the arguments and not a fixed ranking of languages: Czech comes before
    // English here, while English came first above.
    EXPECT_EQ(utf8(languageFailureReport(languageFailureOf(LanguageFileStatus::ReadFailed),
                                         Language::Czech, Language::English,
                                         QStringLiteral("Dorvanta_EN.lng"))),
              "Nastala chyba při čtení ze souboru - Dorvanta_EN.lng!\n\n--------\n\n"
              "Error while reading the file - Dorvanta_EN.lng!");
    // ApplyFailed is passed directly, without going through languageFailureOf(), since it comes
    // after the file was read. Its text repeats the reading error and adds, in both languages,
    // that the program must be restarted.
    EXPECT_EQ(utf8(languageFailureReport(LanguageFailure::ApplyFailed, Language::Slovak,
                                         Language::Czech, QStringLiteral("Dorvanta_CZ.lng"))),
              "Nastala chyba pri čítaní zo súboru - Dorvanta_CZ.lng!\n\nJe nutný reštart "
              "aplikácie!\n\n--------\n\nNastala chyba při čtení ze souboru - "
              "Dorvanta_CZ.lng!\n\nJe nutnej restart aplikace!");
}

} // namespace
