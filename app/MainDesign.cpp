// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainDesign.h"

#include "board/BoardLayout.h"

#include <array>
#include <string>
#include <vector>

namespace design {

using B = platform::Panel::Bevel;

namespace {

constexpr QRgb maroon = 0x800000;
constexpr QRgb grey = platform::greyCaption;

// Components in stacking order: later entries lie above earlier ones.
const PanelDesign fixedPanels[] = {
    {"bevPlocha",
     {widget<&MainWidgets::bevPlocha>},
     Parent::Client,
     {2, 0, 779, 492},
     B::Raised,
     B::None,
     1,
     "",
     "",
     0},
    {"pnlVysledok",
     {widget<&MainWidgets::pnlVysledok>},
     Parent::Client,
     {54, 8, 364, 32},
     B::Lowered,
     B::None,
     2,
     "",
     "",
     0},
    {"pnlCisla",
     {widget<&MainWidgets::pnlCisla>},
     Parent::Client,
     {8, 52, 38, 428},
     B::Raised,
     B::None,
     2,
     "",
     "",
     0},
    {"pnlPrac",
     {widget<&MainWidgets::pnlPrac>},
     Parent::Client,
     {54, 52, 364, 428},
     B::Lowered,
     B::None,
     2,
     "",
     "",
     0},
    {"pnlHodnotenie",
     {widget<&MainWidgets::pnlHodnotenie>},
     Parent::Client,
     {426, 52, 108, 428},
     B::Raised,
     B::None,
     2,
     "",
     "",
     0},
    {"pnlHra_1",
     {widgetAt<&MainWidgets::pnlHra>, 1},
     Parent::Client,
     {542, 132, 58, 18},
     B::Raised,
     B::None,
     1,
     "Klasika",
     "Klasika - klasický Mastermind  (F4)",
     HandCursor,
     LanguageComponent::pnlHra_1},
    {"pnlHra_2",
     {widgetAt<&MainWidgets::pnlHra>, 2},
     Parent::Client,
     {600, 132, 58, 18},
     B::Raised,
     B::None,
     1,
     "Tréning",
     "Tréning - ďalší typ hry  (F4)",
     HandCursor,
     LanguageComponent::pnlHra_2},
    {"pnlHra_3",
     {widgetAt<&MainWidgets::pnlHra>, 3},
     Parent::Client,
     {658, 132, 57, 18},
     B::Raised,
     B::None,
     1,
     "Chaos",
     "Chaos - nový typ hry  (F4)",
     HandCursor,
     LanguageComponent::pnlHra_3},
    {"pnl1",
     {widgetAt<&MainWidgets::pnlFavourite>, 1},
     Parent::Client,
     {720, 132, 13, 18},
     B::Raised,
     B::None,
     1,
     "1",
     "Uložiť obľúbenú hru č. 1  (pravý klik)",
     GreyFont | HandCursor,
     LanguageComponent::pnl1},
    {"pnl2",
     {widgetAt<&MainWidgets::pnlFavourite>, 2},
     Parent::Client,
     {733, 132, 13, 18},
     B::Raised,
     B::None,
     1,
     "2",
     "Uložiť obľúbenú hru č. 2  (pravý klik)",
     GreyFont | HandCursor,
     LanguageComponent::pnl2},
    {"pnl3",
     {widgetAt<&MainWidgets::pnlFavourite>, 3},
     Parent::Client,
     {746, 132, 13, 18},
     B::Raised,
     B::None,
     1,
     "3",
     "Uložiť obľúbenú hru č. 3  (pravý klik)",
     GreyFont | HandCursor,
     LanguageComponent::pnl3},
    {"pnl4",
     {widgetAt<&MainWidgets::pnlFavourite>, 4},
     Parent::Client,
     {759, 132, 13, 18},
     B::Raised,
     B::None,
     1,
     "4",
     "Uložiť obľúbenú hru č. 4  (pravý klik)",
     GreyFont | HandCursor,
     LanguageComponent::pnl4},
    {"pnlTlacitka",
     {widget<&MainWidgets::pnlTlacitka>},
     Parent::Client,
     {542, 160, 230, 97},
     B::Lowered,
     B::None,
     2,
     "",
     "",
     0},
    {"pnlZasah",
     {widget<&MainWidgets::pnlZasah>},
     Parent::Client,
     {686, 264, 9, 22},
     B::Raised,
     B::Lowered,
     1,
     "",
     "Kocka je na správnom mieste",
     0},
    {"pnlMimo",
     {widget<&MainWidgets::pnlMimo>},
     Parent::Client,
     {756, 264, 9, 22},
     B::Raised,
     B::Lowered,
     1,
     "",
     "Kocka je na nesprávnom mieste",
     0},
    {"pnlKocky",
     {widget<&MainWidgets::pnlKocky>},
     Parent::Client,
     {542, 332, 230, 148},
     B::Lowered,
     B::None,
     2,
     "",
     "",
     0},
    {"pnlKCas",
     {widget<&MainWidgets::pnlKCas>},
     Parent::Client,
     {4, 9, 49, 17},
     B::None,
     B::None,
     1,
     "0:00:00",
     "",
     Hidden | GreyFont},
};

// Panels laid over the board: the palette cubes with their placeholder, the
// placed-cube copies, the panels of the best scores and of the information
// text, and the covers, which must lie above everything when shown.
std::vector<PanelDesign> makePanels() {
    std::vector<PanelDesign> all(std::begin(fixedPanels), std::end(fixedPanels));
    static const std::array<std::string, 26> cubeNames = [] {
        std::array<std::string, 26> n;
        for (int i = 0; i <= 25; ++i) n[i] = "pnlK_" + std::to_string(i);
        return n;
    }();
    static const std::array<std::string, 9> copyNames = [] {
        std::array<std::string, 9> n;
        for (int i = 1; i <= 8; ++i) n[i] = "pnlKP_" + std::to_string(i);
        return n;
    }();
    for (int n = 1; n <= 25; ++n)
        all.push_back({cubeNames[n].c_str(),
                       {widgetAt<&MainWidgets::pnlK>, n},
                       Parent::Client,
                       board::cubeHome(n),
                       B::Raised,
                       B::None,
                       3,
                       "",
                       "",
                       Hidden | Disabled | Bold | HandCursor});
    all.push_back({cubeNames[0].c_str(),
                   {widgetAt<&MainWidgets::pnlK>, 0},
                   Parent::Client,
                   {460, 253, 40, 22},
                   B::Raised,
                   B::None,
                   3,
                   "",
                   "",
                   Hidden | Bold});
    for (int n = 1; n <= 8; ++n)
        all.push_back({copyNames[n].c_str(),
                       {widgetAt<&MainWidgets::pnlKP>, n},
                       Parent::Client,
                       {board::cellX(n - 1), board::rowOneTop, 40, 22},
                       B::Raised,
                       B::None,
                       3,
                       "",
                       "",
                       Hidden | Bold | HandCursor});
    all.push_back({"pnlHSkore",
                   {widget<&MainWidgets::pnlHSkore>},
                   Parent::Client,
                   {56, 54, 360, 424},
                   B::None,
                   B::None,
                   1,
                   "",
                   "",
                   Hidden});
    all.push_back({"pnlInform",
                   {widget<&MainWidgets::pnlInform>},
                   Parent::Client,
                   {56, 54, 360, 424},
                   B::None,
                   B::None,
                   1,
                   "",
                   "",
                   Hidden});
    const std::array<PanelDesign, 5> covers{{
        {"pnlKryt1",
         {widgetAt<&MainWidgets::pnlKryt>, 1},
         Parent::Client,
         {56, 54, 359, 423},
         B::None,
         B::None,
         1,
         "",
         "",
         Hidden | Disabled},
        {"pnlKryt2",
         {widgetAt<&MainWidgets::pnlKryt>, 2},
         Parent::Client,
         {56, 10, 360, 28},
         B::None,
         B::None,
         1,
         "",
         "",
         Hidden | Disabled},
        {"pnlKryt3",
         {widgetAt<&MainWidgets::pnlKryt>, 3},
         Parent::Client,
         {428, 54, 104, 424},
         B::None,
         B::None,
         1,
         "",
         "",
         Hidden | Disabled},
        {"pnlKryt4",
         {widgetAt<&MainWidgets::pnlKryt>, 4},
         Parent::Client,
         {10, 54, 34, 424},
         B::None,
         B::None,
         1,
         "",
         "",
         Hidden | Disabled},
        {"pnlKryt5",
         {widgetAt<&MainWidgets::pnlKryt>, 5},
         Parent::Client,
         {544, 334, 226, 144},
         B::None,
         B::None,
         1,
         "",
         "",
         Hidden | Disabled},
    }};
    all.insert(all.end(), covers.begin(), covers.end());
    return all;
}

const ButtonDesign buttonTable[] = {
    {"btnPotvrd",
     {widget<&MainWidgets::btnPotvrd>},
     Parent::Client,
     {444, 12, 72, 25},
     "Potvrdiť",
     "Potvrdiť zadanú výsledkovú oblasť",
     Hidden | Disabled,
     Command::ConfirmCode,
     LanguageComponent::btnPotvrd},
    {"btnZnacRiad",
     {widget<&MainWidgets::btnZnacRiad>},
     Parent::Client,
     {15, 36, 24, 12},
     "-----",
     "Zmazať označenie riadkov",
     Hidden | Disabled,
     Command::ClearRowMarks,
     LanguageComponent::btnZnacRiad},
    {"btnNovaP",
     {widget<&MainWidgets::btnNovaP>},
     Parent::Buttons,
     {7, 7, 109, 25},
     "Nová hra - počítač",
     "Novú hru zadá počítač  (F2)",
     0,
     Command::NewComputerGame,
     LanguageComponent::btnNovaP},
    {"btnNovaH",
     {widget<&MainWidgets::btnNovaH>},
     Parent::Buttons,
     {122, 7, 101, 25},
     "Nová hra - hráč",
     "Novú hru zadá druhý hráč  (F3)",
     0,
     Command::NewPlayerGame,
     LanguageComponent::btnNovaH},
    {"btnNastavit",
     {widget<&MainWidgets::btnNastavit>},
     Parent::Buttons,
     {7, 36, 61, 25},
     "Nastaviť",
     "Nastaviť hru  (F8)",
     0,
     Command::Settings,
     LanguageComponent::btnNastavit},
    {"btnVzdat",
     {widget<&MainWidgets::btnVzdat>},
     Parent::Buttons,
     {74, 36, 65, 25},
     "Vzdať hru",
     "Predčasné ukončenie hry s otvorením výsledkovej oblasti  (F10)",
     Disabled,
     Command::GiveUp,
     LanguageComponent::btnVzdat},
    {"btnZrusit",
     {widget<&MainWidgets::btnZrusit>},
     Parent::Buttons,
     {145, 36, 78, 25},
     "Zrušiť riadok",
     "Zrušiť editovaný riadok  (F5)",
     Disabled,
     Command::CancelRow,
     LanguageComponent::btnZrusit},
    {"btnOk",
     {widget<&MainWidgets::btnOk>},
     Parent::Buttons,
     {7, 65, 159, 25},
     "OK",
     "Potvrdenie editovaného riadku",
     Disabled,
     Command::ConfirmRow,
     LanguageComponent::btnOk},
    {"btnArchiv",
     {widget<&MainWidgets::btnArchiv>},
     Parent::Buttons,
     {172, 65, 51, 25},
     "Archív",
     "Zobrazenie rekordnej hry",
     Disabled,
     Command::ShowArchive,
     LanguageComponent::btnArchiv},
    {"btnZasahy",
     {widget<&MainWidgets::btnZasahy>},
     Parent::Client,
     {549, 306, 85, 20},
     "Zadať zásahy",
     "Zadať všetky zásahy  (F6)",
     Hidden,
     Command::EnterHits,
     LanguageComponent::btnZasahy},
    {"btnBeton",
     {widget<&MainWidgets::btnBeton>},
     Parent::Client,
     {642, 306, 30, 20},
     "Btn",
     "Zablokovať všetky istotne nepoužité kocky  (F7)",
     Hidden,
     Command::Concrete,
     LanguageComponent::btnBeton},
    {"btnBloky",
     {widget<&MainWidgets::btnBloky>},
     Parent::Client,
     {680, 306, 85, 20},
     "Zrušiť bloky",
     "Odblokovať všetky blokované kocky",
     Hidden,
     Command::Unblock,
     LanguageComponent::btnBloky},
};

const LabelDesign labelTable[] = {
    {"lblRekord",
     {widget<&MainWidgets::lblRekord>},
     Parent::Client,
     {548, 263, 0, 14},
     Qt::AlignLeft,
     "Rekord",
     "",
     maroon,
     0,
     Bold | Hidden,
     LanguageComponent::lblRekord,
     LabelFit::TextWidth},
    {"lblNeprekon",
     {widget<&MainWidgets::lblNeprekon>},
     Parent::Client,
     {548, 278, 0, 14},
     Qt::AlignLeft,
     "neprekonaný!",
     "",
     maroon,
     0,
     Bold | Hidden,
     LanguageComponent::lblNeprekon,
     LabelFit::TextWidth},
    {"lblZasah",
     {widget<&MainWidgets::lblZasah>},
     Parent::Client,
     {639, 268, 44, 16},
     Qt::AlignRight,
     "Zásah",
     "Kocka je na správnom mieste",
     grey,
     13,
     Bold,
     LanguageComponent::lblZasah},
    {"lblMimo",
     {widget<&MainWidgets::lblMimo>},
     Parent::Client,
     {716, 268, 38, 16},
     Qt::AlignRight,
     "Mimo",
     "Kocka je na nesprávnom mieste",
     grey,
     13,
     Bold,
     LanguageComponent::lblMimo},
    // The headings of the panels over the board.
    {"lblHSkore",
     {widget<&MainWidgets::lblHSkore>},
     Parent::BestScores,
     {0, 8, 0, 0},
     Qt::AlignLeft,
     "NAJLEPŠIE SKÓRE V ARCHÍVE",
     "",
     0,
     13,
     Bold | Centred | PlainText,
     LanguageComponent::lblHSkore,
     LabelFit::Centred},
    {"lblInform",
     {widget<&MainWidgets::lblInform>},
     Parent::Information,
     {133, 8, 0, 0},
     Qt::AlignLeft,
     "INFORMÁCIE",
     "",
     0,
     13,
     Bold | PlainText,
     LanguageComponent::lblInform,
     LabelFit::Centred},
};

// The backgrounds of the board, in the order of the environments.
constexpr std::array<const char*, 4> backgroundPictures = {
    ":/pictures/text1.jpg", ":/pictures/text2.jpg", ":/pictures/foto1.jpg", ":/pictures/foto2.jpg"};

const PictureDesign pictureTable[] = {
    {"imgText1",
     {widgetAt<&MainWidgets::backgrounds>, 0},
     Parent::Board,
     {2, 2, 360, 424},
     backgroundPictures[0],
     Hidden},
    {"imgText2",
     {widgetAt<&MainWidgets::backgrounds>, 1},
     Parent::Board,
     {2, 2, 360, 424},
     backgroundPictures[1],
     Hidden},
    {"imgFoto1",
     {widgetAt<&MainWidgets::backgrounds>, 2},
     Parent::Board,
     {2, 2, 360, 424},
     backgroundPictures[2],
     Hidden},
    {"imgFoto2",
     {widgetAt<&MainWidgets::backgrounds>, 3},
     Parent::Board,
     {2, 2, 360, 424},
     backgroundPictures[3],
     Hidden},
    {"imgLogo",
     {widget<&MainWidgets::imgLogo>},
     Parent::Client,
     {542, 8, 230, 114},
     ":/pictures/logo.jpg",
     0},
    {"imgClipbrd",
     {widget<&MainWidgets::imgClipbrd>},
     Parent::EvaluationCover,
     {0, 0, 49, 57},
     nullptr,
     Hidden},
};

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

std::span<const PanelDesign> panels() {
    static const std::vector<PanelDesign> all = makePanels();
    return all;
}

std::span<const ButtonDesign> buttons() {
    return buttonTable;
}

std::span<const LabelDesign> labels() {
    return labelTable;
}

std::span<const PictureDesign> pictures() {
    return pictureTable;
}

const char* backgroundPicture(int environment) {
    return backgroundPictures[static_cast<size_t>(environment)];
}

const FileDialogDesign openDialog{"dlgOpen", "dvt", "Dorvanta data file", "*.dvt", true, false};
const FileDialogDesign saveDialog{"dlgSave", "dvt", "Dorvanta data file", "*.dvt", false, true};

const ComponentDesign<QTableWidget> bestScoresList{
    "liveHSkore", {widget<&MainWidgets::liveHSkore>}, Parent::BestScores, {1, 36, 357, 387}};
const ComponentDesign<QTextEdit> informationText{
    "reInform", {widget<&MainWidgets::reInform>}, Parent::Information, {1, 36, 357, 387}};
const ComponentDesign<platform::StatusBar> statusBar{"stbrStavRiad",
                                                     {widget<&MainWidgets::stbrStavRiad>},
                                                     Parent::Client,
                                                     {0, 492, clientWidth, 22}};

std::span<const MenuDesign> mainMenu() {
    return mainMenuTable;
}

std::span<const MenuDesign> popupMenu() {
    return popupTable;
}

QList<QList<int>> mainMenuPaths() {
    QList<QList<int>> paths;
    QList<int> path;
    for (const MenuDesign& d : mainMenu()) {
        path.resize(d.depth + 1, -1);
        ++path[d.depth];
        paths.append(path);
    }
    return paths;
}

QList<platform::StatusPanel> statusPanels() {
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

QString captionOf(LanguageComponent component) {
    if (component == LanguageComponent::None) return {};
    for (const PanelDesign& d : panels())
        if (d.text == component) return QString::fromUtf8(d.caption);
    for (const ButtonDesign& d : buttons())
        if (d.text == component) return QString::fromUtf8(d.caption);
    for (const LabelDesign& d : labels())
        if (d.text == component) return QString::fromUtf8(d.caption);
    return {};
}

QString hintOf(LanguageComponent component) {
    if (component == LanguageComponent::None) return {};
    for (const PanelDesign& d : panels())
        if (d.text == component) return QString::fromUtf8(d.hint);
    for (const ButtonDesign& d : buttons())
        if (d.text == component) return QString::fromUtf8(d.hint);
    for (const LabelDesign& d : labels())
        if (d.text == component) return QString::fromUtf8(d.hint);
    return {};
}

QString sizeMenuBase(SizeMenu menu) {
    for (const MenuDesign& d : mainMenu())
        if (menu != SizeMenu::None && d.sizeMenu == menu) return QString::fromUtf8(d.caption);
    return {};
}

} // namespace design
