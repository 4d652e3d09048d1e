// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Setup.h"

#include "dialogs/DialogDesign.h"
#include "platform/Panel.h"
#include "platform/RadioGroup.h"
#include "platform/TextFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>

namespace {

// The pages end at x 493 and y 308, and the buttons under them at y 343, so a change of size here
// needs the design table's rectangles changed too.
constexpr QSize kClientSize{503, 351};

// The Info box's word beside the game number.
const QColor kFuchsia{255, 0, 255};
// Blue marks the Easy badge and red the Gold one; showChoices() does the matching.
const QColor kBlue{0, 0, 255};
const QColor kRed{255, 0, 0};

// The cube counts of "Počet kociek" and the position counts of "Počet
// pozícií", item by item.
constexpr std::array<int, 3> kCubeItems = {11, 19, 25};
// Item i of rgPozicie stands for i + 5 positions, so its four items mean 5 to 8. The group's
// texts, rgPozicieClick() and the range check in showChoices() all rest on this.
constexpr int kFirstPositionItem = 5;

// A check box or radio button whose text would be cut at its place gets a
// slightly smaller font: the text's room is the button's width less what its
// mark and margins take.
void fitButtonText(QAbstractButton* b) {
    // Each fitting starts from the design font, so that a shorter text of
    // another language is shown at full size again.
    const char* designFont = "setupDesignFont";
    // The font is stored on the button itself, and only at the first call, while it is still the
    // design font. Later calls find the property valid and leave it, or a font already made
    // smaller would be taken for the design's.
    if (!b->property(designFont).isValid()) b->setProperty(designFont, b->font());
    // Must come before the measuring below, since the size hint and the font metrics both follow
    // the font in force.
    b->setFont(b->property(designFont).value<QFont>());
    // What the hint needs beyond the text is the mark with its margins. With a hint of 130 and a
    // text of 110 that is 20, which leaves 138 for the text in a button 158 wide.
    const int marks = b->sizeHint().width() - b->fontMetrics().horizontalAdvance(b->text());
    platform::fitFontToRoom(b, b->text(), b->width() - marks);
}


using form::control;
using form::in;
using C = LanguageComponent;
using S = Tfrm_Setup;
using B = platform::Panel::Bevel;

// The dialog's design: the buttons under the pages, then the pages with
// their controls.
const form::Control<S> design[] = {
    {.name = "btnOk",
     .make = control<&S::btnOk>,
     .rect = {341, 318, 72, 25},
     .text = "OK",
     .flags = form::Default},
    {.name = "btnCancel",
     .make = control<&S::btnCancel>,
     .rect = {421, 318, 72, 25},
     .text = "Storno",
     .language = C::Setup_btnCancel},
    {.name = "btnPomoc",
     .make = control<&S::btnPomoc>,
     .rect = {12, 318, 72, 25},
     .text = "Pomoc",
     .language = C::Setup_btnPomoc,
     .flags = form::Hidden | form::Disabled},
    {.name = "pgctPlocha", .make = control<&S::pgctPlocha>, .rect = {12, 8, 481, 300}},
    {.name = "tbshSet_01",
     .make = control<&S::tbshSet_01>,
     .parent = in<&S::pgctPlocha>,
     .text = "Nastavenie hier",
     .language = C::Setup_tbshSet_01},
    {.name = "tbshSet_02",
     .make = control<&S::tbshSet_02>,
     .parent = in<&S::pgctPlocha>,
     .text = "Základné nastavenie",
     .language = C::Setup_tbshSet_02},

    // --- page 1: the game ---------------------------------------------------------
    {.name = "rgKocky",
     .make = control<&S::rgKocky>,
     .parent = in<&S::tbshSet_01>,
     .rect = {4, 8, 145, 81},
     .text = "  Počet kociek  ",
     .language = C::Setup_rgKocky,
     .items = "11 kociek\n19 kociek\n25 kociek"},
    // The list stands inside the group's frame, beside its last item.
    {.name = "cobxKockyAll",
     .make = control<&S::cobxKockyAll>,
     .parent = in<&S::tbshSet_01>,
     .rect = {94, 63, 49, 21},
     .flags = form::OnTop,
     .first = minCubes,
     .last = maxCubes},
    {.name = "rgPozicie",
     .make = control<&S::rgPozicie>,
     .parent = in<&S::tbshSet_01>,
     .rect = {160, 8, 151, 102},
     .text = "  Počet pozícií  ",
     .language = C::Setup_rgPozicie,
     .items = "5 pozícií\n6 pozícií\n7 pozícií\n8 pozícií"},
    {.name = "cobxPozicieAll",
     .make = control<&S::cobxPozicieAll>,
     .parent = in<&S::tbshSet_01>,
     .rect = {256, 84, 49, 21},
     .flags = form::OnTop,
     .first = minPositions,
     .last = maxPositions},
    {.name = "rgObtiaznost",
     .make = control<&S::rgObtiaznost>,
     .parent = in<&S::tbshSet_01>,
     .rect = {4, 117, 307, 61},
     .text = "  Obtiažnosť  ",
     .language = C::Setup_rgObtiaznost,
     .items = "Kocka len raz\nKocka viackrát"},
    {.name = "cbxSpravPoz",
     .make = control<&S::cbxSpravPoz>,
     .parent = in<&S::tbshSet_01>,
     .rect = {147, 133, 158, 17},
     .text = "Aktivácia správnej pozície",
     .language = C::Setup_cbxSpravPoz,
     .flags = form::OnTop},
    {.name = "cbxBlok",
     .make = control<&S::cbxBlok>,
     .parent = in<&S::tbshSet_01>,
     .rect = {147, 154, 142, 17},
     .text = "Blokovanie kociek",
     .language = C::Setup_cbxBlok,
     .flags = form::OnTop},
    {.name = "gbxForma",
     .make = control<&S::gbxForma>,
     .parent = in<&S::tbshSet_01>,
     .rect = {322, 8, 147, 149},
     .text = "  Forma hry  ",
     .language = C::Setup_gbxForma},
    {.name = "rgForma",
     .make = control<&S::rgForma>,
     .parent = in<&S::tbshSet_01>,
     .rect = {332, 24, 127, 81},
     .language = C::Setup_rgForma,
     .flags = form::OnTop,
     .items = "Najľahšia   (Archív)\nŠtandardná\nNajťažšia   (Archív)"},
    {.name = "cbxUI",
     .make = control<&S::cbxUI>,
     .parent = in<&S::tbshSet_01>,
     .rect = {338, 123, 119, 17},
     .text = "Umelá inteligencia",
     .language = C::Setup_cbxUI,
     .flags = form::OnTop},
    {.name = "btnPDF",
     .make = control<&S::btnPDF>,
     .parent = in<&S::tbshSet_01>,
     .rect = {418, 163, 50, 20},
     .text = "Info",
     .hint = "Otvoriť súbor - Mastermind_struktura_SK.pdf",
     .language = C::Setup_btnPDF,
     .flags = form::OnTop},
    {.name = "rgFarbyK",
     .make = control<&S::rgFarbyK>,
     .parent = in<&S::tbshSet_01>,
     .rect = {212, 185, 257, 81},
     .text = "  Farby kociek  ",
     .language = C::Setup_rgFarbyK,
     .items = "Sivé kocky s číslami\nFarebné kocky\nMix"},
    {.name = "cbxOdNuly",
     .make = control<&S::cbxOdNuly>,
     .parent = in<&S::tbshSet_01>,
     .rect = {352, 222, 112, 17},
     .text = "Čísla od nuly",
     .language = C::Setup_cbxOdNuly,
     .flags = form::OnTop},
    {.name = "cbxNahodFlek",
     .make = control<&S::cbxNahodFlek>,
     .parent = in<&S::tbshSet_01>,
     .rect = {352, 241, 112, 21},
     .text = "Náhodné čísla",
     .language = C::Setup_cbxNahodFlek,
     .flags = form::OnTop},
    // The Info box.
    {.name = "gbxInfo",
     .make = control<&S::gbxInfo>,
     .parent = in<&S::tbshSet_01>,
     .rect = {5, 185, 197, 81},
     .text = "  Info  "},
    {.name = "edtCislo",
     .make = control<&S::edtCislo>,
     .parent = in<&S::gbxInfo>,
     .rect = {8, 16, 41, 21},
     .flags = form::ReadOnly},
    {.name = "lblCislo",
     .make = control<&S::lblCislo>,
     .parent = in<&S::gbxInfo>,
     .rect = {54, 18, 0, 0},
     .text = "Číslo hry",
     .language = C::Setup_lblCislo},
    {.name = "edtObtiaz",
     .make = control<&S::edtObtiaz>,
     .parent = in<&S::gbxInfo>,
     .rect = {8, 36, 41, 21},
     .flags = form::ReadOnly},
    {.name = "lblObtiaz",
     .make = control<&S::lblObtiaz>,
     .parent = in<&S::gbxInfo>,
     .rect = {54, 38, 0, 0},
     .text = "Obtiažnosť hry",
     .language = C::Setup_lblObtiaz},
    {.name = "edtRekord",
     .make = control<&S::edtRekord>,
     .parent = in<&S::gbxInfo>,
     .rect = {8, 56, 41, 21},
     .flags = form::ReadOnly},
    {.name = "lblRekord",
     .make = control<&S::lblRekord>,
     .parent = in<&S::gbxInfo>,
     .rect = {54, 58, 0, 0},
     .text = "Rekord hry",
     .language = C::Setup_lblRekord},
    // EASY, GOLD or the sizes beside the game number, in its colour.
    {.name = "lblGoldEasy",
     .make = control<&S::lblGoldEasy>,
     .parent = in<&S::gbxInfo>,
     .rect = {111, 18, 0, 0},
     .flags = form::Bold | form::Hidden},
    // The option letters of the configuration.
    {.name = "pnlPodklad",
     .make = control<&S::pnlPodklad>,
     .parent = in<&S::gbxInfo>,
     .rect = {147, 57, 45, 19},
     .outer = B::Lowered},
    {.name = "lblA",
     .make = control<&S::lblA>,
     .parent = in<&S::pnlPodklad>,
     .rect = {5, 3, 0, 0},
     .text = "A"},
    {.name = "lblK",
     .make = control<&S::lblK>,
     .parent = in<&S::pnlPodklad>,
     .rect = {14, 3, 0, 0},
     .text = "K"},
    {.name = "lblN",
     .make = control<&S::lblN>,
     .parent = in<&S::pnlPodklad>,
     .rect = {23, 3, 0, 0},
     .text = "N"},
    {.name = "lblB",
     .make = control<&S::lblB>,
     .parent = in<&S::pnlPodklad>,
     .rect = {33, 3, 0, 0},
     .text = "B"},

    // --- page 2: the application --------------------------------------------------
    // The frame's caption is the check box that lies on it.
    {.name = "rgProstredie",
     .make = control<&S::rgProstredie>,
     .parent = in<&S::tbshSet_02>,
     .rect = {4, 8, 133, 102},
     .text = "                    ",
     .language = C::Setup_rgProstredie,
     .items = "Textúra - 1\nTextúra - 2\nFoto - 1\nFoto - 2"},
    {.name = "cbxProstredie",
     .make = control<&S::cbxProstredie>,
     .parent = in<&S::tbshSet_02>,
     .rect = {18, 6, 71, 17},
     .text = "Prostredie",
     .language = C::Setup_cbxProstredie,
     .flags = form::OnTop | form::FillBackground | form::WidthOfCaption},
    {.name = "gbxRozne",
     .make = control<&S::gbxRozne>,
     .parent = in<&S::tbshSet_02>,
     .rect = {148, 8, 197, 102},
     .text = "  Rôzne  ",
     .language = C::Setup_gbxRozne},
    {.name = "cbxCas",
     .make = control<&S::cbxCas>,
     .parent = in<&S::gbxRozne>,
     .rect = {16, 20, 56, 17},
     .text = "Čas",
     .language = C::Setup_cbxCas},
    {.name = "cbxSkore",
     .make = control<&S::cbxSkore>,
     .parent = in<&S::gbxRozne>,
     .rect = {16, 40, 62, 17},
     .text = "Skóre",
     .language = C::Setup_cbxSkore},
    {.name = "cbxPopisky",
     .make = control<&S::cbxPopisky>,
     .parent = in<&S::gbxRozne>,
     .rect = {16, 60, 61, 17},
     .text = "Popisky",
     .language = C::Setup_cbxPopisky},
    {.name = "cbxZnacRiad",
     .make = control<&S::cbxZnacRiad>,
     .parent = in<&S::gbxRozne>,
     .rect = {16, 80, 113, 17},
     .text = "Značenie riadkov",
     .hint = "Len pre Tréning a Chaos",
     .language = C::Setup_cbxZnacRiad},
    {.name = "cbxTestovat",
     .make = control<&S::cbxTestovat>,
     .parent = in<&S::gbxRozne>,
     .rect = {117, 20, 73, 17},
     .text = "Testovať",
     .language = C::Setup_cbxTestovat},
    {.name = "rgJazyk",
     .make = control<&S::rgJazyk>,
     .parent = in<&S::tbshSet_02>,
     .rect = {356, 8, 113, 85},
     .text = "  Jazyk  ",
     .language = C::Setup_rgJazyk,
     .items = "Anglický\nSlovenský\nČeský"},
    {.name = "cbxKCas",
     .make = control<&S::cbxKCas>,
     .parent = in<&S::tbshSet_02>,
     .rect = {13, 124, 188, 17},
     .text = "Celkový čas aplikácie",
     .language = C::Setup_cbxKCas},
    {.name = "cbxAutoUloz",
     .make = control<&S::cbxAutoUloz>,
     .parent = in<&S::tbshSet_02>,
     .rect = {13, 144, 185, 17},
     .text = "Automatické uloženie nastavenia",
     .language = C::Setup_cbxAutoUloz},
    {.name = "cbxUpozExit",
     .make = control<&S::cbxUpozExit>,
     .parent = in<&S::tbshSet_02>,
     .rect = {13, 178, 201, 17},
     .text = "Upozornenie - ukončenie aplikácie",
     .language = C::Setup_cbxUpozExit},
    {.name = "cbxChaosZnac",
     .make = control<&S::cbxChaosZnac>,
     .parent = in<&S::tbshSet_02>,
     .rect = {224, 124, 153, 17},
     .text = "Značenie hry Chaos ... - C -",
     .language = C::Setup_cbxChaosZnac},
    {.name = "cbxSynchroStart",
     .make = control<&S::cbxSynchroStart>,
     .parent = in<&S::tbshSet_02>,
     .rect = {224, 144, 241, 17},
     .text = "Synchronizácia rekordov pri štarte aplikácie",
     .hint = "Zdieľanie rekordov s ostatnými užívateľmi",
     .language = C::Setup_cbxSynchroStart},
};

} // namespace

// Centres the dialog over the main window, 8 pixels lower, with neither coordinate below 10. A
// window at (200, 100) of 800 x 600 and a dialog of 509 x 380 give (200 + 400 - 254, 100 + 300 -
// 190 + 8) = (346, 218).
QPoint setupDialogPosition(const QRect& main, const QSize& dialogSize) {
    // Over a window of 400 x 300 at (0, 0) the same dialog would get -54 and -32, and both are
    // raised to 10.
    return {std::max(main.left() + main.width() / 2 - dialogSize.width() / 2, 10),
            std::max(main.top() + main.height() / 2 - dialogSize.height() / 2 + 8, 10)};
}

// The dialog's state lives in choices_, not in the controls. A click runs a handler that changes
// choices_, and showChoices() then writes the whole state back to the controls, so an effect of
// one setting on another becomes visible at once. build() has to come first, because the other
// three steps use the controls it makes.
Tfrm_Setup::Tfrm_Setup(QWidget* parent)
    : platform::FixedDialog(QStringLiteral("frm_Setup"), QStringLiteral("  Nastavenie"),
                            kClientSize, parent) {
    build();
    fitTexts();
    connectHandlers();
    showChoices();
}

// Can be run any number of times, as fitButtonText() starts from the stored design font each time.
// It works on the captions present at the call, so it has to follow every change of texts.
void Tfrm_Setup::fitTexts() {
    for (QCheckBox* box : std::as_const(checkBoxes_)) fitButtonText(box);
    // A group's buttons are fitted one by one, so items of the same group may end up with
    // different font sizes.
    for (platform::RadioGroup* group : std::as_const(radioGroups_))
        for (int i = 0; i < group->count(); ++i) fitButtonText(group->button(i));
    // The Info box's labels take the width of their texts.
    for (QLabel* l : {lblCislo, lblObtiaz, lblRekord}) l->adjustSize();
}

// The captions are replaced first and measured afterwards; the other way round the fonts would
// suit the previous language. The choices aren't touched.
void Tfrm_Setup::showTexts(const LanguageTexts& texts) {
    languageView_.show(texts);
    fitTexts();
}

// Creates the controls and gathers the check boxes and radio groups for fitTexts(), so that one
// added to the design table is fitted without further code.
void Tfrm_Setup::build() {
    languageView_.addWindow(LanguageComponent::frm_Setup, this);
    // The table names parents that are controls themselves: the page control, its pages, gbxInfo,
    // pnlPodklad and gbxRozne. Each stands ahead of its children, an order to keep for new
    // entries.
    for (QWidget* control : form::buildDialog<Tfrm_Setup>(*this, design, languageView_)) {
        // qobject_cast gives null for a control of another kind, which is then left out of the
        // list.
        if (auto* box = qobject_cast<QCheckBox*>(control)) checkBoxes_.append(box);
        if (auto* group = qobject_cast<platform::RadioGroup*>(control)) radioGroups_.append(group);
    }
}

// Check boxes are connected by clicked and the lists by activated, which only the player's action
// raises. The setChecked() and setCurrentIndex() calls of showChoices() therefore don't come back
// here as new choices.
void Tfrm_Setup::connectHandlers() {
    // Goes through this class's done(), which stores the outcome before the dialog closes.
    connect(btnOk, &QPushButton::clicked, this, [this] { done(Accepted); });
    // The document opens beside the dialog, which then waits for its OK.
    connect(btnPDF, &QPushButton::clicked, this, [this] {
        // Receivers connected directly have finished when emit returns, so the focus moves to OK
        // after the request was handled.
        emit structureDocumentRequested();
        btnOk->setFocus();
    });
    // The choices aren't put back on Cancel; the result code is what tells the caller that they
    // were refused.
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(Rejected); });

    // The handler takes no argument and asks the group for its item itself.
    connect(rgKocky, &platform::RadioGroup::itemIndexChanged, this, [this] { rgKockyClick(); });
    connect(rgPozicie, &platform::RadioGroup::itemIndexChanged, this,
            [this] { rgPozicieClick(); });
    // The lists answer the player's choice only.
    for (QComboBox* list : {cobxKockyAll, cobxPozicieAll})
        connect(list, &QComboBox::activated, this,
                [this, list] { cobxPozicieKockyAllChange(list); });
    // These controls share one handler, which tells them apart by the pointer passed to it.
    connect(rgObtiaznost, &platform::RadioGroup::itemIndexChanged, this,
            [this] { UpravInfo(rgObtiaznost); });
    for (QCheckBox* box : {cbxSpravPoz, cbxBlok, cbxNahodFlek, cbxOdNuly})
        connect(box, &QCheckBox::clicked, this, [this, box] { UpravInfo(box); });
    // The game's form and the look of the cubes have handlers of their own, which check the item
    // before turning it into an enumerator.
    connect(rgForma, &platform::RadioGroup::itemIndexChanged, this, [this] { rgFormaClick(); });
    connect(rgFarbyK, &platform::RadioGroup::itemIndexChanged, this,
            [this] { rgFarbyKClick(); });
    connect(cbxChaosZnac, &QCheckBox::clicked, this, [this] { cbxChaosZnacClick(); });
    connect(cbxProstredie, &QCheckBox::clicked, this, [this] { cbxProstredieClick(); });
    // Takes the item from the signal and lets choices_ apply it; the redraw then shows what
    // choices_ made of it.
    connect(rgProstredie, &platform::RadioGroup::itemIndexChanged, this, [this](int item) {
        choices_.chooseEnvironment(item);
        showChoices();
    });
    // Goes through a method of choices_, unlike the plain settings below, since row marking is one
    // of the settings whose control can be disabled.
    connect(cbxZnacRiad, &QCheckBox::clicked, this, [this](bool on) {
        choices_.chooseRowMarking(on);
        showChoices();
    });
    connect(rgJazyk, &platform::RadioGroup::itemIndexChanged, this, [this](int item) {
        // The items must stand in the order of the values of settings::Language, as the index is
        // cast directly. The check keeps an index of -1, no item, from becoming a language.
        if (item >= 0 && item <= 2)
            choices_.language = static_cast<settings::Language>(item);
        showChoices();
    });
    // The settings that nothing else depends on.
    const std::array<std::pair<QCheckBox*, bool SetupChoices::*>, 5> plain = {{
        {cbxPopisky, &SetupChoices::hintsShown},
        {cbxKCas, &SetupChoices::totalTimeShown},
        {cbxAutoUloz, &SetupChoices::autoSave},
        {cbxUpozExit, &SetupChoices::exitWarning},
        {cbxSynchroStart, &SetupChoices::synchroAtStart},
    }};
    // One loop serves five check boxes by pointer to member. The pointer is copied into the
    // lambda, which outlives the local array. A further setting of this kind needs a row here, a
    // larger array size and a setChecked() in showChoices().
    for (const auto& [box, member] : plain)
        connect(box, &QCheckBox::clicked, this, [this, member = member](bool on) {
            // The state comes with the signal and is stored as it is; no other choice changes with
            // it.
            choices_.*member = on;
            showChoices();
        });
}

// Loads the dialog for a showing. It has to run before the dialog is opened, or the choices and
// the state that done() compares them with would be those of the last time.
void Tfrm_Setup::copySettingsToDialog(const SetupChoices& choices, const RecordTable& records) {
    // Only the address is kept, so the table has to outlive the dialog's use of it; in return each
    // redraw reads the table's present content.
    records_ = &records;
    choices_ = choices;
    // The state at opening, left alone by the handlers; done() measures the change against it.
    opening_ = choices;
    showChoices();
}

// Call it after copySettingsToDialog(), which replaces all the choices and with them the one
// cleared here.
void Tfrm_Setup::setSynchroAvailable(bool available) {
    synchroAvailable_ = available;
    // One way only: when synchronization becomes available again, the box can be used but stays
    // off until it is set anew.
    if (!available) choices_.synchroAtStart = false;
    showChoices();
}

// --- handlers ---------------------------------------------------------------------------

void Tfrm_Setup::rgKockyClick() {
    // -1 when no button is checked, as for a cube count chosen from the list that isn't 11, 19 or
    // 25; then the cube count is left alone.
    const int item = rgKocky->itemIndex();
    if (item >= 0 && item < static_cast<int>(kCubeItems.size()))
        choices_.chooseCubes(kCubeItems[static_cast<size_t>(item)]);
    // Runs even when nothing was changed, so the controls again agree with choices_.
    updateGameInfo();
}

// Turns the item into a count by adding the first one: item 2 gives 5 + 2 = 7 positions.
void Tfrm_Setup::rgPozicieClick() {
    const int item = rgPozicie->itemIndex();
    // Only the lower bound is tested; the upper one follows from the group's four items, 5 to 8
    // positions.
    if (item >= 0) choices_.choosePositions(kFirstPositionItem + item);
    updateGameInfo();
}

// Serves both lists, which offer counts the radio buttons lack. Choosing one of the buttons'
// counts in a list also checks that button, through the redraw.
void Tfrm_Setup::cobxPozicieKockyAllChange(QComboBox* sender) {
    // The value is the number stored with the item, not its index, which counts from the list's
    // smallest entry.
    const int value = sender->currentData().toInt();
    if (sender == cobxKockyAll)
        choices_.chooseCubes(value);
    else if (sender == cobxPozicieAll)
        choices_.choosePositions(value);
    updateGameInfo();
}

// Passes the new state of the sending control to the matching method of choices_. A sender that
// isn't listed changes nothing, and the dialog is merely redrawn. A check box has already switched
// when clicked arrives, so isChecked() gives the new state.
void Tfrm_Setup::UpravInfo(QObject* sender) {
    if (sender == rgObtiaznost)
        choices_.chooseCubeOnce(rgObtiaznost->itemIndex() == 0);
    else if (sender == cbxSpravPoz)
        choices_.chooseRevealHits(cbxSpravPoz->isChecked());
    else if (sender == cbxBlok)
        choices_.chooseCubeBlocking(cbxBlok->isChecked());
    else if (sender == cbxNahodFlek)
        choices_.chooseRandomNumbers(cbxNahodFlek->isChecked());
    else if (sender == cbxOdNuly)
        choices_.chooseNumbersFromZero(cbxOdNuly->isChecked());
    // A choice here can alter the Info box and which controls are enabled, so everything is shown
    // again.
    updateGameInfo();
}

// Reads the state after the click and lets choices_ apply it, then redraws the game's number and
// record together with the rest.
void Tfrm_Setup::cbxChaosZnacClick() {
    choices_.chooseChaosMarking(cbxChaosZnac->isChecked());
    updateGameInfo();
}

// Stores the state directly; the redraw asks choices_ again whether the list of environments is
// enabled.
void Tfrm_Setup::cbxProstredieClick() {
    choices_.environmentShown = cbxProstredie->isChecked();
    showChoices();
}

void Tfrm_Setup::rgFarbyKClick() {
    const int item = rgFarbyK->itemIndex();
    // The group's items must follow the order of CubeLook, because the index is cast.
    // showChoices() makes the opposite cast, so a reordering would have to change all three
    // together.
    if (item >= 0 && item <= 2) choices_.chooseCubeLook(static_cast<CubeLook>(item));
    showChoices();
}

void Tfrm_Setup::rgFormaClick() {
    // As with the cube look, the item's index is the enumerator's value; an index outside 0 to 2
    // leaves the form as it was.
    const int item = rgForma->itemIndex();
    if (item >= 0 && item <= 2) choices_.chooseForm(static_cast<GameForm>(item));
    updateGameInfo();
}

// Redraws the whole dialog and not just the Info box, since a change of the game may also enable
// or disable controls on both pages.
void Tfrm_Setup::updateGameInfo() {
    showChoices();
}

// --- drawing the choices ----------------------------------------------------------------

void Tfrm_Setup::showChoices() {
    // From here on the controls are written from choices_, records_ and synchroAvailable_ and none
    // of them is read. A state that a control holds but choices_ doesn't is overwritten.
    const SetupChoices& c = choices_;
    const GameConfig& g = c.config;
    // The rules for what can be chosen at the moment belong to choices_; this only shortens the
    // question.
    auto on = [&c](SetupControl control) { return c.enabled(control); };

    // 19 cubes check item 1. A count such as 20 isn't among the items, so find() returns end() and
    // -1 leaves the group without a checked button, while the list beside it shows the count.
    const auto cubeItem = std::find(kCubeItems.begin(), kCubeItems.end(), g.cubeCount);
    rgKocky->setItemIndex(cubeItem == kCubeItems.end()
                              ? -1
                              : static_cast<int>(cubeItem - kCubeItems.begin()));
    // 7 positions give item 2; 4 and 9 give -1 and 4, both outside 0 to 3, so no button is
    // checked.
    const int positionItem = g.positionCount - kFirstPositionItem;
    rgPozicie->setItemIndex(positionItem >= 0 && positionItem <= 3 ? positionItem : -1);
    // The lists run in steps of one from their smallest count, so the index is the distance from
    // it.
    cobxKockyAll->setCurrentIndex(g.cubeCount - minCubes);
    cobxPozicieAll->setCurrentIndex(g.positionCount - minPositions);
    // Group and list are two ways to the same setting and have to be enabled or disabled together.
    for (QWidget* w : std::initializer_list<QWidget*>{rgKocky, cobxKockyAll})
        w->setEnabled(on(SetupControl::Cubes));
    for (QWidget* w : std::initializer_list<QWidget*>{rgPozicie, cobxPozicieAll})
        w->setEnabled(on(SetupControl::Positions));

    // The reverse of UpravInfo(), where item 0 means that a cube is used only once.
    rgObtiaznost->setItemIndex(g.cubeOnce ? 0 : 1);
    rgObtiaznost->setEnabled(on(SetupControl::CubeOnce));
    cbxSpravPoz->setChecked(g.revealHits);
    cbxSpravPoz->setEnabled(on(SetupControl::RevealHits));
    cbxBlok->setChecked(g.cubeBlocking);
    cbxBlok->setEnabled(on(SetupControl::CubeBlocking));
    // Needs the items in the order of GameForm's values, just as rgFormaClick() does.
    rgForma->setItemIndex(static_cast<int>(g.gameForm));
    cbxUI->setChecked(c.aiOption);
    cbxUI->setEnabled(on(SetupControl::AiOption));
    rgFarbyK->setItemIndex(static_cast<int>(g.cubeLook));
    rgFarbyK->setEnabled(on(SetupControl::CubeLook));
    cbxOdNuly->setChecked(g.numbersFromZero);
    cbxOdNuly->setEnabled(on(SetupControl::NumbersFromZero));
    cbxNahodFlek->setChecked(g.randomNumbers);
    cbxNahodFlek->setEnabled(on(SetupControl::RandomNumbers));

    // The Info box.
    const SetupInfo info = c.info(records_ ? *records_ : RecordTable{});
    // Each field is greyed together with its label. The texts are written below in either case.
    for (QWidget* w : std::initializer_list<QWidget*>{edtCislo, lblCislo, edtObtiaz, lblObtiaz,
                                                      edtRekord, lblRekord})
        w->setEnabled(info.fieldsEnabled);
    edtCislo->setText(info.number);
    edtObtiaz->setText(info.difficulty);
    edtRekord->setText(info.record);
    lblGoldEasy->setText(info.badgeText);
    // The label has no width of its own in the design, so it must be resized to the new text.
    lblGoldEasy->adjustSize();
    lblGoldEasy->setVisible(info.badge != InfoBadge::None);
    // The colour tells the kinds of badge apart. None needs no colour, as the label was hidden
    // just above.
    switch (info.badge) {
    case InfoBadge::Sizes:
        platform::setDesignTextColour(lblGoldEasy, kFuchsia);
        break;
    case InfoBadge::Easy:
        platform::setDesignTextColour(lblGoldEasy, kBlue);
        break;
    case InfoBadge::Gold:
        platform::setDesignTextColour(lblGoldEasy, kRed);
        break;
    case InfoBadge::None:
        break;
    }
    // The letters have fixed places on the panel, so a hidden one leaves its gap and the others
    // don't move.
    lblA->setVisible(info.letterA);
    lblK->setVisible(info.letterK);
    lblN->setVisible(info.letterN);
    lblB->setVisible(info.letterB);

    // Page 2.
    cbxProstredie->setChecked(c.environmentShown);
    // The chosen item is shown even while the group is disabled, so switching the environment off
    // doesn't lose it.
    rgProstredie->setItemIndex(c.environmentItem);
    rgProstredie->setEnabled(on(SetupControl::Environment));
    // Check boxes whose use depends on other choices: each row joins the box, its value and the
    // question that decides whether it is enabled.
    const std::array<std::tuple<QCheckBox*, bool, SetupControl>, 5> governed = {{
        {cbxCas, c.timeMeasured, SetupControl::TimeMeasured},
        {cbxSkore, c.scoreShown, SetupControl::ScoreShown},
        {cbxZnacRiad, c.rowMarking, SetupControl::RowMarking},
        {cbxTestovat, c.testOption, SetupControl::TestOption},
        {cbxChaosZnac, c.chaosMarking, SetupControl::ChaosMarking},
    }};
    for (const auto& [box, value, control] : governed) {
        // A disabled box still shows its stored value, so the player sees what is in force.
        box->setChecked(value);
        box->setEnabled(on(control));
    }
    // These boxes aren't disabled by other choices, except cbxSynchroStart, which follows below.
    cbxPopisky->setChecked(c.hintsShown);
    cbxKCas->setChecked(c.totalTimeShown);
    cbxAutoUloz->setChecked(c.autoSave);
    cbxUpozExit->setChecked(c.exitWarning);
    cbxSynchroStart->setChecked(c.synchroAtStart);
    // Depends on what setSynchroAvailable() was told, not on the player's other choices, hence no
    // question to choices_.
    cbxSynchroStart->setEnabled(synchroAvailable_);
    // The reverse of the cast in the rgJazyk connection.
    rgJazyk->setItemIndex(static_cast<int>(c.language));
}

// --- showing and closing ------------------------------------------------------------------

void Tfrm_Setup::showEvent(QShowEvent* event) {
    // The base class goes first; the fonts are then fitted and the dialog is placed for this
    // showing.
    platform::FixedDialog::showEvent(event);
    // The texts may have changed since the last showing.
    fitTexts();
    FormActivate();
}

// Prepares one showing: the place over the main window, the result of the previous showing
// cleared, and the page and focus that setupMode_ asks for.
void Tfrm_Setup::FormActivate() {
    // Measures the top-level window with its frame, even if the parent is a widget inside it;
    // without a parent the dialog isn't moved.
    if (QWidget* main = parentWidget())
        move(setupDialogPosition(main->window()->frameGeometry(), frameGeometry().size()));
    // Keeps the answer of an earlier showing from being taken for this one's while the dialog is
    // open.
    configChanged_ = false;
    // The normal mode leaves the page and the focus as they are.
    if (setupMode_ == Normal) return;
    // The first page has to be in front before the focus is set, because both lists stand on it
    // and a hidden control can't take the focus.
    pgctPlocha->setCurrentWidget(tbshSet_01);
    (setupMode_ == FocusCubes ? cobxKockyAll : cobxPozicieAll)->setFocus(Qt::OtherFocusReason);
}

// Stores the outcome before the base class closes the dialog, so that whoever reacts to the
// closing finds closed_ and configChanged_ already set.
void Tfrm_Setup::done(int result) {
    // Taken for Cancel as well as for OK; only the result code tells whether the choices count.
    closed_ = choices_;
    // Compares with the state that copySettingsToDialog() stored, so a setting changed and then
    // changed back compares as equal to the opening one.
    configChanged_ = changesGame(opening_, choices_);
    // A request to focus one of the lists holds for a single showing; the next one is normal
    // unless the mode is set again.
    setupMode_ = Normal;
    platform::FixedDialog::done(result);
}
