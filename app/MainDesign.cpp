// SPDX-License-Identifier: GPL-3.0-or-later
// The buttons, labels, pictures and the other components of the main
// window's design (app/MainDesign.h), and the texts the design gives them.
#include "app/MainDesign.h"

#include <array>

namespace design {

using B = platform::Panel::Bevel;

namespace {

// QRgb holds alpha in its top byte, and here that byte is 0. QColor(QRgb) ignores it and gives an
// opaque red of 128, whereas QColor::fromRgba would give a fully transparent colour.
constexpr QRgb maroon = 0x800000;
constexpr QRgb grey = platform::greyCaption;

// Rows are filled by position, so their values must keep the field order of ButtonDesign. The x
// values depend on the widths: in the first row of the button panel 7 + 109 = 116, a gap of 6
// leads to 122, and 122 + 101 = 223. The other two rows also end at 223, so a wider button means
// moving or narrowing its neighbours. The keys named in the hints are plain text; the shortcuts
// themselves stand in the menu table, and a changed key has to be changed in both places.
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

// A width of 0 goes together with a LabelFit other than AsPlaced here; the rows that name no fit
// get AsPlaced from the struct and have a fixed width. Right-aligned text keeps its right edge,
// for lblZasah at 639 + 44 = 683. The colour 0 in the two headings is only a filler, as PlainText
// selects the window's text colour.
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

// The four backgrounds share one rectangle and all start hidden, so the design itself shows none
// of them. The index in the slot and the index into backgroundPictures must be the same number in
// each row; if they differ, an environment gets the picture of another one. A null picture, as in
// imgClipbrd, means that there is no resource to load.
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

} // namespace

// The span refers to a table with static storage, so it stays valid after the call and takes its
// length from the array. A new row needs no count changed anywhere.
std::span<const ButtonDesign> buttons() {
    return buttonTable;
}

std::span<const LabelDesign> labels() {
    return labelTable;
}

std::span<const PictureDesign> pictures() {
    return pictureTable;
}

// The two last values are mustExist and confirmOverwrite: opening demands an existing file, while
// saving accepts a new name and asks before replacing a file. The extern declarations in the
// header give these constants external linkage; without them a const at namespace scope would be
// local to this source.
const FileDialogDesign openDialog{"dlgOpen", "dvt", "Dorvanta data file", "*.dvt", true, false};
const FileDialogDesign saveDialog{"dlgSave", "dvt", "Dorvanta data file", "*.dvt", false, true};

// The list and the information text have the same rectangle, each in its own panel. Both start at
// y = 36 to leave room for the heading placed at y = 8.
const ComponentDesign<QTableWidget> bestScoresList{
    "liveHSkore", {widget<&MainWidgets::liveHSkore>}, Parent::BestScores, {1, 36, 357, 387}};
const ComponentDesign<QTextEdit> informationText{
    "reInform", {widget<&MainWidgets::reInform>}, Parent::Information, {1, 36, 357, 387}};
// The bar ends exactly at the bottom of the client area: 492 + 22 = 514, the value of
// clientHeight. Only the width follows a constant, so a changed clientHeight needs a new y here.
const ComponentDesign<platform::StatusBar> statusBar{"stbrStavRiad",
                                                     {widget<&MainWidgets::stbrStavRiad>},
                                                     Parent::Client,
                                                     {0, 492, clientWidth, 22}};

// Searches the panels, then the buttons, then the labels, and returns the first match. A component
// used by two rows would therefore always give the text of the earlier one.
QString captionOf(LanguageComponent component) {
    // None has to be turned away before the search, because it is the default of the text field:
    // it would match the first row that names no component and return that row's caption.
    if (component == LanguageComponent::None) return {};
    for (const PanelDesign& d : panels())
        if (d.text == component) return QString::fromUtf8(d.caption);
    for (const ButtonDesign& d : buttons())
        if (d.text == component) return QString::fromUtf8(d.caption);
    for (const LabelDesign& d : labels())
        if (d.text == component) return QString::fromUtf8(d.caption);
    // Reached when no row has the component; the caller gets an empty string and no error.
    return {};
}

// Must search the same tables in the same order as captionOf, so that the caption and the hint of
// a component come from the same row. An empty result does not tell whether the row has an empty
// hint or there is no row at all.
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

} // namespace design
