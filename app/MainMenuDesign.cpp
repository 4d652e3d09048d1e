// SPDX-License-Identifier: GPL-3.0-or-later
// The menus and the status bar of the main window's design
// (app/MainDesign.h).
#include "app/MainDesign.h"

namespace design {

using B = platform::Panel::Bevel;

namespace {

// The main menu in design order. Separators are items too, so that every
// item keeps its index for the language file.
const MenuDesign mainMenuTable[] = {
    {0, "mm0_Subor", "Súbor", "", 0},
    {1, "mm1_Typ", "Typ hry", "", 0},
    {2, "mm2_Klasika", "Klasika", "", Checkable | Checked, Command::TypeKlasika},
    {2, "mm2_Trening", "Tréning", "", Checkable, Command::TypeTrening},
    {2, "mm2_Chaos", "Chaos", "", Checkable, Command::TypeChaos},
    {1, "mm1_Nova", "Nová hra", "", 0},
    {2, "mm2_NovaP", "Počítač", "F2", 0, Command::NewComputerGame},
    {2, "mm2_NovaH", "Druhý hráč", "F3", 0, Command::NewPlayerGame},
    {2, "mm2N01", "-", "", Separator},
    {2, "mm2_NovaN", "Náhodná hra z archívu", "Ctrl+F2", 0, Command::RandomArchiveGame},
    {1, "mm1N01", "-", "", Separator},
    {1, "mm1_Otvorit", "Otvoriť...", "Ctrl+O", 0, Command::OpenGame},
    {1, "mm1_Ulozit", "Uložiť ako...", "", Disabled, Command::SaveGame},
    {1, "mm1_UlozAkoObr", "Uložiť ako obrázok...", "", 0, Command::SavePicture},
    {1, "mm1N02", "-", "", Separator},
    {1, "mm1_Tlac", "Tlač", "", 0},
    {2, "mm2_Prostredie", "Prostredie...", "Ctrl+P", 0, Command::PrintWindow},
    {2, "mm2_Informacie", "Informácie...", "", 0, Command::PrintInformation},
    {1, "mm1N03", "-", "", Separator | Hidden},
    {1, "mm1_Minimal", "Minimalizovať", "F12", Hidden, Command::Minimise},
    {1, "mm1N04", "-", "", Separator},
    {1, "mm1_Koniec", "Koniec", "Esc", 0, Command::Quit},
    {0, "mm0_Ovladanie", "Ovládanie", "", 0},
    {1, "mm1_RStart", "Rýchly štart", "Shift+F2", Disabled, Command::QuickStart},
    {1, "mm1N05", "-", "", Separator},
    {1, "mm1_Spat", "Späť", "", Disabled, Command::Undo},
    {1, "mm1_Zrus", "Zrušiť riadok", "F5", Disabled, Command::CancelRow},
    {1, "mm1_Test", "Otestovať riadok", "", Disabled, Command::TestRow},
    {1, "mm1_Zasahy", "Zadať zásahy", "F6", Disabled, Command::EnterHits},
    {1, "mm1_Beton", "Betón - Btn", "F7", Disabled, Command::Concrete},
    {1, "mm1_Obnov", "Obnoviť všetko", "F9", Disabled, Command::RestoreAll},
    {1, "mm1_OK", "OK", "Space", Disabled, Command::ConfirmRow},
    {1, "mm1N06", "-", "", Separator},
    {1, "mm1_Vzdat", "Vzdať hru", "F10", Disabled, Command::GiveUp},
    // The coach's window, the program's own.
    {1, "mm1N15", "-", "", Separator},
    {1, "mm1_Poradca", "Poradca", "Ctrl+H", Checkable, Command::Coach},
    // The keys of the row being edited; the board handles them.
    {1, "mm1N16", "-", "", Separator},
    {1, "mm1_PozVlavo", "Pozícia vľavo", "Left", Disabled | BoardKey, Command::PreviousCell},
    {1, "mm1_PozVpravo", "Pozícia vpravo", "Right", Disabled | BoardKey, Command::NextCell},
    {1, "mm1_KockaDalsia", "Ďalšia kocka", "Up", Disabled | BoardKey, Command::NextCube},
    {1, "mm1_KockaPred", "Predchádzajúca kocka", "Down", Disabled | BoardKey,
     Command::PreviousCube},
    {1, "mm1_KockaVratit", "Vrátiť kocku", "Backspace", Disabled | BoardKey, Command::TakeBackCube},
    {1, "mm1_KockaBlok", "Blokovať kocku číslo", "-", Disabled | BoardKey,
     Command::BlockCubeNumber},
    {0, "mm0_Zobrazenie", "Zobrazenie", "", 0},
    {1, "mm1_Kocky", "Počet kociek", "", 0},
    {2, "mm2_Kocky11", "11 kociek", "", Checkable, Command::Cubes11},
    {2, "mm2_Kocky19", "19 kociek", "", Checkable, Command::Cubes19},
    {2, "mm2_Kocky25", "25 kociek", "", Checkable, Command::Cubes25},
    {2, "mm2N02", "-", "", Separator},
    {2, "mm2_KockyAll", "Voľba kociek...", "", 0, Command::ChooseCubes, SizeMenu::Cubes},
    {1, "mm1_Pozicie", "Počet pozícií", "", 0},
    {2, "mm2_Pozic5", "5 pozícií", "", Checkable, Command::Positions5},
    {2, "mm2_Pozic6", "6 pozícií", "", Checkable, Command::Positions6},
    {2, "mm2_Pozic7", "7 pozícií", "", Checkable | Checked, Command::Positions7},
    {2, "mm2_Pozic8", "8 pozícií", "", Checkable, Command::Positions8},
    {2, "mm2N03", "-", "", Separator},
    {2, "mm2_PozicAll", "Voľba pozícií...", "", 0, Command::ChoosePositions, SizeMenu::Positions},
    {1, "mm1N07", "-", "", Separator},
    {1, "mm1_Prostredie", "Prostredie", "", 0},
    {2, "mm2_Textura1", "Textúra - 1", "", Checkable, Command::Texture1},
    {2, "mm2_Textura2", "Textúra - 2", "", Checkable, Command::Texture2},
    {2, "mm2_Foto1", "Foto - 1", "", Checkable | Checked, Command::Photo1},
    {2, "mm2_Foto2", "Foto - 2", "", Checkable, Command::Photo2},
    {1, "mm1_StavRiad", "Stavový riadok", "", Disabled, Command::StatusBarParts},
    {2, "mm2_Info", "Info", "", Checkable | Checked | Disabled, Command::StatusInfo},
    {2, "mm2_Cas", "Čas", "Ctrl+T", Checkable | Checked | Disabled, Command::StatusTime},
    {2, "mm2_Skore", "Skóre", "", Checkable | Checked | Disabled, Command::StatusScore},
    {1, "mm1N08", "-", "", Separator},
    {1, "mm1_NajSkore", "Najlepšie skóre v archíve", "Ctrl+K", Checkable, Command::BestScores},
    {1, "mm1N09", "-", "", Separator},
    {1, "mm1_Oblubene", "Obľúbené hry", "", 0},
    {2, "mm2_OblubHra1", "Obľúbená hra č. 1", "Ctrl+1", Checkable | Disabled, Command::Favourite1},
    {2, "mm2_OblubHra2", "Obľúbená hra č. 2", "Ctrl+2", Checkable | Disabled, Command::Favourite2},
    {2, "mm2_OblubHra3", "Obľúbená hra č. 3", "Ctrl+3", Checkable | Disabled, Command::Favourite3},
    {2, "mm2_OblubHra4", "Obľúbená hra č. 4", "Ctrl+4", Checkable | Disabled, Command::Favourite4},
    {2, "mm2N04", "-", "", Separator},
    {2, "mm2_SetOblubHra1", "Uložiť obľúbenú hru č. 1", "", 0, Command::SetFavourite1},
    {2, "mm2_DelOblubHra1", "Zrušiť obľúbenú hru č. 1", "", Hidden, Command::DeleteFavourite1},
    {2, "mm2_SetOblubHra2", "Uložiť obľúbenú hru č. 2", "", 0, Command::SetFavourite2},
    {2, "mm2_DelOblubHra2", "Zrušiť obľúbenú hru č. 2", "", Hidden, Command::DeleteFavourite2},
    {2, "mm2_SetOblubHra3", "Uložiť obľúbenú hru č. 3", "", 0, Command::SetFavourite3},
    {2, "mm2_DelOblubHra3", "Zrušiť obľúbenú hru č. 3", "", Hidden, Command::DeleteFavourite3},
    {2, "mm2_SetOblubHra4", "Uložiť obľúbenú hru č. 4", "", 0, Command::SetFavourite4},
    {2, "mm2_DelOblubHra4", "Zrušiť obľúbenú hru č. 4", "", Hidden, Command::DeleteFavourite4},
    {2, "mm2N05", "-", "", Separator},
    {2, "mm2_ZrusOblubHry", "Zrušiť všetky obľúbené hry", "Ctrl+0", 0, Command::ClearFavourites},
    // The program's own: the statistics window.
    {1, "mm1N15", "-", "", Separator},
    {1, "mm1_Statistika", "Štatistika...", "Ctrl+I", 0, Command::Statistics},
    {0, "mm0_Nastavenie", "Nastavenie", "", 0},
    {1, "mm1_KCas", "Celkový čas aplikácie", "Ctrl+Q", Checkable, Command::TotalTime},
    {1, "mm1N10", "-", "", Separator},
    {1, "mm1_Nastav", "Nastaviť...", "F8", 0, Command::Settings},
    {1, "mm1N11", "-", "", Separator},
    {1, "mm1_Synchro", "Synchronizovať...", "", Disabled, Command::Synchronise},
    {1, "mm1_SynchroStart", "Synchronizácia pri štarte", "", Checkable | Disabled,
     Command::SynchroniseAtStart},
    {1, "mm1N12", "-", "", Separator},
    {1, "mm1_UlozNastavenie", "Uložiť nastavenie", "Ctrl+S", 0, Command::SaveSettings},
    {1, "mm1_AutoUloz", "Automatické uloženie nastavenia", "", Checkable | Checked,
     Command::AutoSaveSettings},
    {1, "mm1_UpozExit", "Upozornenie - ukončenie aplikácie", "", Checkable, Command::ExitWarning},
    {1, "mm1N13", "-", "", Separator},
    {1, "mm1_Jazyk", "Jazyk", "", 0},
    {2, "mm2_Ang", "English", "", Checkable, Command::English},
    {2, "mm2_Slo", "Slovenský", "", Checkable | Checked, Command::Slovak},
    {2, "mm2_Ces", "Český", "", Checkable, Command::Czech},
    {0, "mm0_Pomoc", "Pomoc", "", 0},
    {1, "mm1_Inform", "Informácie", "F1", Checkable, Command::Information},
    {1, "mm1_Refer", "Referenčná príručka", "", 0, Command::ReferenceGuide},
    {1, "mm1_KombinacieHier", "Kombinácie hier v archíve", "", 0, Command::GameCombinations},
    {1, "mm1N14", "-", "", Separator},
    {1, "mm1_Oprograme", "O programe", "", 0, Command::About},
};

// The pop-up menu is flat, so every depth is 0. Best scores, game combinations and synchronising
// are also commands of the main menu, with the same initial flags there; a change to the shortcut
// or the state of one of them belongs in both tables. ShowArchive is shared with the button
// btnArchiv instead, which starts disabled as well. The remaining commands, for activating a game
// and deleting records, have no item in the main menu.
const MenuDesign popupTable[] = {
    {0, "pm1_NajSkore", "Najlepšie skóre", "Ctrl+K", Checkable, Command::BestScores},
    {0, "pm1N01", "-", "", Separator},
    {0, "pm1_Aktivovat", "Aktivovať hru", "Enter", 0, Command::ActivateGame},
    {0, "pm1_Archiv", "Archív", "A", Disabled, Command::ShowArchive},
    {0, "pm1N02", "-", "", Separator},
    {0, "pm1_Vymazat", "Vymazať rekord", "Del", Disabled, Command::DeleteRecord},
    {0, "pm1_VymazatAll", "Vymazať všetky rekordy", "Ctrl+Del", 0, Command::DeleteAllRecords},
    {0, "pm1N03", "-", "", Separator},
    {0, "pm1_KombinacieHier", "Kombinácie hier", "", 0, Command::GameCombinations},
    {0, "pm1N04", "-", "", Separator},
    {0, "pm1_Synchro", "Synchronizovať...", "", Disabled, Command::Synchronise},
};

} // namespace

// The rows list the tree from the top down: an item's children follow it directly, one level
// deeper, and the next row of the same or a smaller depth ends them. Moving a row can therefore
// give it another parent although its own values stay the same.
std::span<const MenuDesign> mainMenu() {
    return mainMenuTable;
}

// These rows get no paths from mainMenuPaths, which walks the main menu only.
std::span<const MenuDesign> popupMenu() {
    return popupTable;
}

// Walks the table once and keeps in path the index reached at each level. Súbor gives [0], Typ hry
// [0,0], and Klasika, Tréning and Chaos [0,0,0] to [0,0,2]; Nová hra, one level up again, gives
// [0,1], and its first child Počítač [0,1,0]. Hidden items count too: Koniec is [0,11] because the
// hidden separator and Minimalizovať before it take 8 and 9. Inserting or removing any row thus
// shifts the paths of its later siblings and of everything below them, and with them the places a
// language file aims at.
QList<QList<int>> mainMenuPaths() {
    QList<QList<int>> paths;
    QList<int> path;
    for (const MenuDesign& d : mainMenu()) {
        // A deeper row adds a level that starts at -1, so that the increment below makes its first
        // item 0. A shallower row cuts off the deeper levels, so that the next submenu counts from
        // 0 again. The depth may grow by one at most from row to row, and the first row must have
        // depth 0; a jump would leave -1 in the skipped level.
        path.resize(d.depth + 1, -1);
        ++path[d.depth];
        // The list receives a copy, which later changes to path do not touch. Each row adds one
        // entry, so entry i belongs to row i of mainMenu().
        paths.append(path);
    }
    return paths;
}

// Builds a new list on each call. The widths add up to 779, which fits the 782 of clientWidth with
// 3 to spare; a wider panel has to take its room from another. The order counts as well, since a
// status panel is addressed by its index: an entry put in the middle would move the target of
// every later one.
QList<platform::StatusPanel> statusPanels() {
    // AlignLeft and AlignRight settle only the horizontal direction, so the vertical centring is
    // added to both. AlignCenter below already includes it.
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignCenter;
    return {
        {58, B::None, left, " Číslo hry:"},
        {60, B::None, left, "EASY"},
        {20, B::Lowered, centre, "12"},
        {10, B::None, left, ""},
        {20, B::Lowered, centre, "A"},
        {20, B::Lowered, centre, "K"},
        {20, B::Lowered, centre, "N"},
        {20, B::Lowered, centre, "B"},
        {50, B::None, right, "Čas"},
        {60, B::Lowered, centre, "0:00:00"},
        {47, B::None, right, "Skóre"},
        {56, B::Lowered, centre, "10000"},
        {65, B::None, right, "Rekord"},
        {56, B::Lowered, centre, "0"},
        {30, B::None, left, ""},
        {187, B::Lowered, centre, "www.dorvanta.example"},
    };
}

// Finds the row marked with the size menu and returns its caption without a number:
// SizeMenu::Cubes gives "Voľba kociek...", SizeMenu::Positions "Voľba pozícií...". Each of the two
// marks stands in one row; if a second row had the same mark, it would never be reached.
QString sizeMenuBase(SizeMenu menu) {
    // The test against None is needed because ordinary rows carry None by default. Without it a
    // call with None would match the very first row and return "Súbor" as the base caption.
    for (const MenuDesign& d : mainMenu())
        if (menu != SizeMenu::None && d.sizeMenu == menu) return QString::fromUtf8(d.caption);
    // A call with None goes through the whole table without a match and ends here with an empty
    // string, as would a size menu that no row is marked with.
    return {};
}

} // namespace design
