// SPDX-License-Identifier: GPL-3.0-or-later
// The texts a load keeps for the windows: where each entry's text goes, the
// built-in texts before any load, a key naming a place that is not there,
// and texts that stay from one load to the next.
#include "settings/LanguageTexts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using C = LanguageComponent;

std::string utf8(const std::optional<QString>& s) {
    return s ? s->toStdString() : "<none>";
}

QList<LanguageEntry> entries(const QStringList& lines) {
    QList<LanguageEntry> out;
    for (const QString& line : lines) {
        const auto e = readLanguageLine(line);
        EXPECT_TRUE(e.has_value()) << line.toStdString();
        if (e) out.append(*e);
    }
    return out;
}

// A window of two top-level menus, the first with three items and a
// submenu, a pop-up menu of two items, four status panels and two columns.
TextPlaces smallWindow() {
    TextPlaces p;
    for (const QList<int>& path : {QList<int>{0}, QList<int>{0, 0}, QList<int>{0, 1},
                                   QList<int>{0, 2}, QList<int>{0, 2, 0}, QList<int>{1}})
        p.mainMenuItems.insert(path);
    p.popupItems = 2;
    p.statusPanels = 4;
    p.listColumns = 2;
    return p;
}

TEST(LanguageTexts, BeforeAnyLoadTheTextsAreTheBuiltInOnes) {
    const LanguageTexts texts;
    MessageTables builtIn;
    installBuiltInTexts(builtIn);
    EXPECT_EQ(texts.messageTables().messages, builtIn.messages);
    EXPECT_EQ(texts.messageTables().questions, builtIn.questions);
    EXPECT_EQ(texts.timePlaceholder(), QStringLiteral("! Čas !"));
    EXPECT_EQ(texts.archiveStatus(), QStringLiteral("Archív"));
    EXPECT_EQ(texts.recordAnnouncement(), builtInRecordAnnouncement());
    // The rest is the design's until a load gives it.
    EXPECT_FALSE(texts.of(C::btnNovaP).caption);
    EXPECT_FALSE(texts.mainMenuItem({0}).text);
    EXPECT_FALSE(texts.statusPanel(0));
    EXPECT_FALSE(texts.versionBase());
    EXPECT_FALSE(texts.savedGameFilter());
    EXPECT_FALSE(texts.favouriteBaseHint(1));
}

TEST(LanguageTexts, EachEntryReachesItsTarget) {
    LanguageTexts texts;
    ASSERT_TRUE(texts.apply(entries({
                                "<201xxx>\"New game//Starts a game\"",
                                "<20Hxxx>\"2//Store game 2\"",
                                "<500xxx>\"Settings\"",
                                "<B21xxx>\"At most 20 characters\"",
                                "<100xxx>\"File\"",
                                "<1001xx>\"Open//Ctrl+O\"",
                                "<10020x>\"Cubes...//F9\"",
                                "<8xxxxx>\"kind 8 names nothing: skipped\"",
                                "<111xxx>\"Archive//A\"",
                                "<400xxx>\"Game\"",
                                "<403xxx>\"Rows\"",
                                "<912xxx>\"Time\"",
                                "<A01xxx>\"INFORMATION\"",
                                "<A02xxx>\"! Time !\"",
                                "<A125xx>\"Quit?\"",
                                "<A21xxx>\"Lost %s\"",
                                "<611xxx>\"Version\"",
                                "<710xxx>\"Game %i: %i points\"",
                                "<D10xxx>\"Archive\"",
                                "<D20xxx>\"Dorvanta game\"",
                            }),
                            smallWindow()));

    EXPECT_EQ(utf8(texts.of(C::btnNovaP).caption), "New game");
    EXPECT_EQ(utf8(texts.of(C::btnNovaP).hint), "Starts a game");
    EXPECT_EQ(utf8(texts.of(C::pnl2).caption), "2");
    EXPECT_EQ(utf8(texts.favouriteBaseHint(2)), "Store game 2");
    EXPECT_EQ(utf8(texts.of(C::frm_Setup).caption), "  Settings");
    // An edit field's hint is the entry's main text.
    EXPECT_EQ(utf8(texts.of(C::Heslo_edtHSL).hint), "At most 20 characters");
    EXPECT_FALSE(texts.of(C::Heslo_edtHSL).caption);

    EXPECT_EQ(utf8(texts.mainMenuItem({0}).text), "File");
    EXPECT_FALSE(texts.mainMenuItem({0}).shortcut); // no "//": the item keeps its own
    EXPECT_EQ(utf8(texts.mainMenuItem({0, 1}).text), "Open");
    EXPECT_EQ(utf8(texts.mainMenuItem({0, 1}).shortcut), "Ctrl+O");
    EXPECT_EQ(utf8(texts.mainMenuItem({0, 2, 0}).text), "Cubes...");
    EXPECT_EQ(utf8(texts.popupItem(1).text), "Archive");
    EXPECT_EQ(utf8(texts.popupItem(1).shortcut), "A");

    EXPECT_EQ(utf8(texts.statusPanel(0)), " Game:");
    EXPECT_EQ(utf8(texts.statusPanel(3)), "Rows");
    EXPECT_FALSE(texts.statusPanel(1));
    EXPECT_EQ(utf8(texts.listColumn(1)), "Time");
    EXPECT_EQ(utf8(texts.of(C::lblInform).caption), "INFORMATION");
    EXPECT_EQ(texts.timePlaceholder(), QStringLiteral("! Time !"));
    EXPECT_EQ(texts.messageTables().questions[5], QStringLiteral("  Quit?  "));
    EXPECT_EQ(texts.messageTables().messages[1], QStringLiteral("Lost %s"));
    EXPECT_EQ(utf8(texts.versionBase()), "Version");
    EXPECT_EQ(texts.recordAnnouncement(), QStringLiteral("Game %i: %i points"));
    EXPECT_EQ(texts.archiveStatus(), QStringLiteral("Archive"));
    EXPECT_EQ(utf8(texts.savedGameFilter()), "Dorvanta game");
}

// "Voľba kociek..." and "Voľba pozícií..." keep the text as their base
// caption, which the window shows with the number after it; the item's own
// text is not set.
TEST(LanguageTexts, TheSizeMenusKeepABaseCaption) {
    TextPlaces places;
    places.mainMenuItems = {{2, 0, 4}, {2, 1, 5}};
    LanguageTexts texts;
    ASSERT_TRUE(texts.apply(
        entries({"<10204x>\"Choose cubes...//Ctrl+K\"", "<10215x>\"Choose positions...\""}),
        places));
    EXPECT_EQ(utf8(texts.sizeMenuBase(SizeMenu::Cubes)), "Choose cubes...");
    EXPECT_EQ(utf8(texts.sizeMenuBase(SizeMenu::Positions)), "Choose positions...");
    EXPECT_FALSE(texts.mainMenuItem({2, 0, 4}).text);
    EXPECT_EQ(utf8(texts.mainMenuItem({2, 0, 4}).shortcut), "Ctrl+K");
}

TEST(LanguageTexts, ItemListsBecomeTheItemsOfTheirGroup) {
    LanguageTexts texts;
    ASSERT_TRUE(texts.apply(entries({"<5220xx>\"Language\"", "<5221xx>\"English\"",
                                     "<5222xx>\"Slovak\"", "<5223xx>\"Czech\""}),
                            {}));
    EXPECT_EQ(utf8(texts.of(C::Setup_rgJazyk).caption), "  Language  ");
    EXPECT_EQ(texts.of(C::Setup_rgJazyk).items, QStringList({"English", "Slovak", "Czech"}));
}

// A key naming a menu item, panel, column, message or question that is not
// there stops the load; what came before it stays, what follows is not read.
TEST(LanguageTexts, AKeyNamingAPlaceThatIsNotThereStopsTheLoad) {
    for (const char* missing : {"<103xxx>\"no such menu\"", "<10000x>\"below an item\"",
                                "<1002x0>\"x ends the path: item 0, 2 has its submenu\"",
                                "<112xxx>\"no such pop-up item\"", "<404xxx>\"no such panel\"",
                                "<913xxx>\"no such column\"", "<910xxx>\"column 0\"",
                                "<A2Kxxx>\"no such message\"", "<A126xx>\"no such question\""}) {
        SCOPED_TRACE(missing);
        LanguageTexts texts;
        const bool whole = texts.apply(
            entries({"<201xxx>\"New game\"", missing, "<202xxx>\"Second player\""}), smallWindow());
        const bool exists = QString::fromLatin1(missing).startsWith(QStringLiteral("<1002x0>"));
        EXPECT_EQ(whole, exists);
        EXPECT_EQ(utf8(texts.of(C::btnNovaP).caption), "New game");
        EXPECT_EQ(texts.of(C::btnNovaH).caption.has_value(), exists);
    }
}

TEST(LanguageTexts, ALaterLoadKeepsWhatItDoesNotName) {
    LanguageTexts texts;
    ASSERT_TRUE(texts.apply(entries({"<201xxx>\"New game//Starts a game\"", "<400xxx>\"Game\""}),
                            smallWindow()));
    ASSERT_TRUE(texts.apply(entries({"<201xxx>\"Nová hra\""}), smallWindow()));
    EXPECT_EQ(utf8(texts.of(C::btnNovaP).caption), "Nová hra");
    // No second text: the hint of the first load stays.
    EXPECT_EQ(utf8(texts.of(C::btnNovaP).hint), "Starts a game");
    EXPECT_EQ(utf8(texts.statusPanel(0)), " Game:");
}

} // namespace
