// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Setup.h"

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

constexpr QSize kClientSize{503, 351};

// The Info box's word beside the game number.
const QColor kFuchsia{255, 0, 255};
const QColor kBlue{0, 0, 255};
const QColor kRed{255, 0, 0};

// The cube counts of "Počet kociek" and the position counts of "Počet
// pozícií", item by item.
constexpr std::array<int, 3> kCubeItems = {11, 19, 25};
constexpr int kFirstPositionItem = 5;

template <typename Widget>
Widget* place(Widget* w, const char* name, const QRect& rect) {
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(rect);
    return w;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const char* text, const QRect& rect,
                    const char* hint = nullptr) {
    auto* box = place(new QCheckBox(QString::fromUtf8(text), parent), name, rect);
    if (hint) box->setToolTip(QString::fromUtf8(hint));
    return box;
}

platform::RadioGroup* radioGroup(QWidget* parent, const char* name, const char* caption,
                                 const QStringList& items, const QRect& rect) {
    auto* group = place(new platform::RadioGroup(QString::fromUtf8(caption), parent), name, rect);
    group->setItems(items);
    return group;
}

QStringList utf8(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* t : texts) list.append(QString::fromUtf8(t));
    return list;
}

QComboBox* numberList(QWidget* parent, const char* name, int first, int last, const QRect& rect) {
    // A list to choose from, never to type in: only its numbers can be chosen.
    auto* list = place(new QComboBox(parent), name, rect);
    list->setEditable(false);
    for (int n = first; n <= last; ++n) list->addItem(QString::number(n), n);
    list->setMaxVisibleItems(last - first + 1);
    return list;
}

QLabel* label(QWidget* parent, const char* name, const char* text, QPoint at) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->adjustSize();
    l->move(at);
    return l;
}

QLineEdit* infoField(QWidget* parent, const char* name, const QRect& rect) {
    auto* edit = place(new QLineEdit(parent), name, rect);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

// A check box or radio button whose text would be cut at its place gets a
// slightly smaller font: the text's room is the button's width less what its
// mark and margins take.
void fitButtonText(QAbstractButton* b) {
    // Each fitting starts from the design font, so that a shorter text of
    // another language is shown at full size again.
    const char* designFont = "setupDesignFont";
    if (!b->property(designFont).isValid()) b->setProperty(designFont, b->font());
    b->setFont(b->property(designFont).value<QFont>());
    const int marks = b->sizeHint().width() - b->fontMetrics().horizontalAdvance(b->text());
    platform::fitFontToRoom(b, b->text(), b->width() - marks);
}

void setColour(QLabel* l, const QColor& colour) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
}

} // namespace

QPoint setupDialogPosition(const QRect& main, const QSize& dialogSize) {
    return {std::max(main.left() + main.width() / 2 - dialogSize.width() / 2, 10),
            std::max(main.top() + main.height() / 2 - dialogSize.height() / 2 + 8, 10)};
}

Tfrm_Setup::Tfrm_Setup(QWidget* parent)
    : platform::FixedDialog(QStringLiteral("frm_Setup"), QStringLiteral("  Nastavenie"),
                            kClientSize, parent) {
    build();
    fitTexts();
    connectHandlers();
    showChoices();
}

void Tfrm_Setup::fitTexts() {
    for (QCheckBox* box : findChildren<QCheckBox*>()) fitButtonText(box);
    for (QRadioButton* b : findChildren<QRadioButton*>()) fitButtonText(b);
    // The Info box's labels take the width of their texts.
    for (QLabel* l : {lblCislo, lblObtiaz, lblRekord}) l->adjustSize();
}

void Tfrm_Setup::showTexts(const LanguageTexts& texts) {
    languageView_.show(texts);
    fitTexts();
}

void Tfrm_Setup::build() {
    btnOk = place(new QPushButton(QStringLiteral("OK"), this), "btnOk", {341, 318, 72, 25});
    btnOk->setDefault(true);
    btnCancel = place(new QPushButton(QStringLiteral("Storno"), this), "btnCancel",
                      {421, 318, 72, 25});
    btnPomoc =
        place(new QPushButton(QStringLiteral("Pomoc"), this), "btnPomoc", {12, 318, 72, 25});
    btnPomoc->hide();
    btnPomoc->setEnabled(false);

    pgctPlocha = place(new QTabWidget(this), "pgctPlocha", {12, 8, 481, 300});
    tbshSet_01 = new QWidget;
    tbshSet_01->setObjectName(QStringLiteral("tbshSet_01"));
    tbshSet_02 = new QWidget;
    tbshSet_02->setObjectName(QStringLiteral("tbshSet_02"));
    pgctPlocha->addTab(tbshSet_01, QStringLiteral("Nastavenie hier"));
    pgctPlocha->addTab(tbshSet_02, QStringLiteral("Základné nastavenie"));

    // --- page 1: the game ---------------------------------------------------------
    QWidget* p1 = tbshSet_01;
    rgKocky = radioGroup(p1, "rgKocky", "  Počet kociek  ",
                         utf8({"11 kociek", "19 kociek", "25 kociek"}), {4, 8, 145, 81});
    // The list stands inside the group's frame, beside its last item.
    cobxKockyAll = numberList(p1, "cobxKockyAll", minCubes, maxCubes, {94, 63, 49, 21});
    rgPozicie = radioGroup(p1, "rgPozicie", "  Počet pozícií  ",
                           utf8({"5 pozícií", "6 pozícií", "7 pozícií", "8 pozícií"}),
                           {160, 8, 151, 102});
    cobxPozicieAll =
        numberList(p1, "cobxPozicieAll", minPositions, maxPositions, {256, 84, 49, 21});
    rgObtiaznost = radioGroup(p1, "rgObtiaznost", "  Obtiažnosť  ",
                              utf8({"Kocka len raz", "Kocka viackrát"}), {4, 117, 307, 61});
    cbxSpravPoz = checkBox(p1, "cbxSpravPoz", "Aktivácia správnej pozície", {147, 133, 158, 17});
    cbxBlok = checkBox(p1, "cbxBlok", "Blokovanie kociek", {147, 154, 142, 17});
    gbxForma = place(new QGroupBox(QStringLiteral("  Forma hry  "), p1), "gbxForma",
                     {322, 8, 147, 149});
    rgForma = radioGroup(p1, "rgForma", "",
                         utf8({"Najľahšia   (Archív)", "Štandardná", "Najťažšia   (Archív)"}),
                         {332, 24, 127, 81});
    cbxUI = checkBox(p1, "cbxUI", "Umelá inteligencia", {338, 123, 119, 17});
    btnPDF = place(new QPushButton(QStringLiteral("Info"), p1), "btnPDF", {418, 163, 50, 20});
    btnPDF->setToolTip(QStringLiteral("Otvoriť súbor - Mastermind_struktura_SK.pdf"));
    rgFarbyK = radioGroup(p1, "rgFarbyK", "  Farby kociek  ",
                          utf8({"Sivé kocky s číslami", "Farebné kocky", "Mix"}),
                          {212, 185, 257, 81});
    cbxOdNuly = checkBox(p1, "cbxOdNuly", "Čísla od nuly", {352, 222, 112, 17});
    cbxNahodFlek = checkBox(p1, "cbxNahodFlek", "Náhodné čísla", {352, 241, 112, 21});

    gbxInfo = place(new QGroupBox(QStringLiteral("  Info  "), p1), "gbxInfo", {5, 185, 197, 81});
    edtCislo = infoField(gbxInfo, "edtCislo", {8, 16, 41, 21});
    lblCislo = label(gbxInfo, "lblCislo", "Číslo hry", {54, 18});
    edtObtiaz = infoField(gbxInfo, "edtObtiaz", {8, 36, 41, 21});
    lblObtiaz = label(gbxInfo, "lblObtiaz", "Obtiažnosť hry", {54, 38});
    edtRekord = infoField(gbxInfo, "edtRekord", {8, 56, 41, 21});
    lblRekord = label(gbxInfo, "lblRekord", "Rekord hry", {54, 58});
    lblGoldEasy = label(gbxInfo, "lblGoldEasy", "", {111, 18});
    QFont bold = lblGoldEasy->font();
    bold.setBold(true);
    lblGoldEasy->setFont(bold);
    lblGoldEasy->hide();
    pnlPodklad = place(new platform::Panel(gbxInfo), "pnlPodklad", {147, 57, 45, 19});
    pnlPodklad->setBevelOuter(platform::Panel::Bevel::Lowered);
    lblA = label(pnlPodklad, "lblA", "A", {5, 3});
    lblK = label(pnlPodklad, "lblK", "K", {14, 3});
    lblN = label(pnlPodklad, "lblN", "N", {23, 3});
    lblB = label(pnlPodklad, "lblB", "B", {33, 3});

    // The lists lie over their groups' frames, and the option boxes over
    // theirs.
    for (QWidget* w : std::initializer_list<QWidget*>{cobxKockyAll, cobxPozicieAll, cbxSpravPoz,
                                                      cbxBlok, rgForma, cbxUI, btnPDF, cbxOdNuly,
                                                      cbxNahodFlek})
        w->raise();

    // --- page 2: the application --------------------------------------------------
    QWidget* p2 = tbshSet_02;
    rgProstredie = radioGroup(p2, "rgProstredie", "                    ",
                              utf8({"Textúra - 1", "Textúra - 2", "Foto - 1", "Foto - 2"}),
                              {4, 8, 133, 102});
    // The box lies on the group's frame, in the place of a caption.
    cbxProstredie = checkBox(p2, "cbxProstredie", "Prostredie", {18, 6, 71, 17});
    cbxProstredie->setAutoFillBackground(true);
    cbxProstredie->raise();
    gbxRozne = place(new QGroupBox(QStringLiteral("  Rôzne  "), p2), "gbxRozne",
                     {148, 8, 197, 102});
    cbxCas = checkBox(gbxRozne, "cbxCas", "Čas", {16, 20, 56, 17});
    cbxSkore = checkBox(gbxRozne, "cbxSkore", "Skóre", {16, 40, 62, 17});
    cbxPopisky = checkBox(gbxRozne, "cbxPopisky", "Popisky", {16, 60, 61, 17});
    cbxZnacRiad = checkBox(gbxRozne, "cbxZnacRiad", "Značenie riadkov", {16, 80, 113, 17},
                           "Len pre Tréning a Chaos");
    cbxTestovat = checkBox(gbxRozne, "cbxTestovat", "Testovať", {117, 20, 73, 17});
    rgJazyk = radioGroup(p2, "rgJazyk", "  Jazyk  ", utf8({"Anglický", "Slovenský", "Český"}),
                         {356, 8, 113, 85});
    cbxKCas = checkBox(p2, "cbxKCas", "Celkový čas aplikácie", {13, 124, 188, 17});
    cbxAutoUloz = checkBox(p2, "cbxAutoUloz", "Automatické uloženie nastavenia", {13, 144, 185, 17});
    cbxUpozExit =
        checkBox(p2, "cbxUpozExit", "Upozornenie - ukončenie aplikácie", {13, 178, 201, 17});
    cbxChaosZnac = checkBox(p2, "cbxChaosZnac", "Značenie hry Chaos ... - C -", {224, 124, 153, 17});
    cbxSynchroStart =
        checkBox(p2, "cbxSynchroStart", "Synchronizácia rekordov pri štarte aplikácie",
                 {224, 144, 241, 17}, "Zdieľanie rekordov s ostatnými užívateľmi");

    using C = LanguageComponent;
    LanguageView& v = languageView_;
    v.addWindow(C::frm_Setup, this);
    v.add(C::Setup_btnCancel, btnCancel);
    v.add(C::Setup_btnPomoc, btnPomoc);
    v.addTab(C::Setup_tbshSet_01, pgctPlocha, tbshSet_01);
    v.addTab(C::Setup_tbshSet_02, pgctPlocha, tbshSet_02);
    v.add(C::Setup_rgKocky, rgKocky);
    v.add(C::Setup_rgPozicie, rgPozicie);
    v.add(C::Setup_rgObtiaznost, rgObtiaznost);
    v.add(C::Setup_cbxSpravPoz, cbxSpravPoz);
    v.add(C::Setup_cbxBlok, cbxBlok);
    v.add(C::Setup_gbxForma, gbxForma);
    v.add(C::Setup_rgForma, rgForma);
    v.add(C::Setup_cbxUI, cbxUI);
    v.add(C::Setup_btnPDF, btnPDF);
    v.add(C::Setup_rgFarbyK, rgFarbyK);
    v.add(C::Setup_cbxOdNuly, cbxOdNuly);
    v.add(C::Setup_cbxNahodFlek, cbxNahodFlek);
    v.add(C::Setup_lblCislo, lblCislo);
    v.add(C::Setup_lblObtiaz, lblObtiaz);
    v.add(C::Setup_lblRekord, lblRekord);
    v.add(C::Setup_rgProstredie, rgProstredie);
    v.add(C::Setup_cbxProstredie, cbxProstredie, true);
    v.add(C::Setup_gbxRozne, gbxRozne);
    v.add(C::Setup_cbxCas, cbxCas);
    v.add(C::Setup_cbxSkore, cbxSkore);
    v.add(C::Setup_cbxPopisky, cbxPopisky);
    v.add(C::Setup_cbxZnacRiad, cbxZnacRiad);
    v.add(C::Setup_cbxTestovat, cbxTestovat);
    v.add(C::Setup_rgJazyk, rgJazyk);
    v.add(C::Setup_cbxKCas, cbxKCas);
    v.add(C::Setup_cbxAutoUloz, cbxAutoUloz);
    v.add(C::Setup_cbxUpozExit, cbxUpozExit);
    v.add(C::Setup_cbxChaosZnac, cbxChaosZnac);
    v.add(C::Setup_cbxSynchroStart, cbxSynchroStart);
}

void Tfrm_Setup::connectHandlers() {
    connect(btnOk, &QPushButton::clicked, this, [this] { done(Accepted); });
    // The document opens beside the dialog, which then waits for its OK.
    connect(btnPDF, &QPushButton::clicked, this, [this] {
        emit structureDocumentRequested();
        btnOk->setFocus();
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(Rejected); });

    connect(rgKocky, &platform::RadioGroup::itemIndexChanged, this, [this] { rgKockyClick(); });
    connect(rgPozicie, &platform::RadioGroup::itemIndexChanged, this,
            [this] { rgPozicieClick(); });
    // The lists answer the player's choice only.
    for (QComboBox* list : {cobxKockyAll, cobxPozicieAll})
        connect(list, &QComboBox::activated, this,
                [this, list] { cobxPozicieKockyAllChange(list); });
    connect(rgObtiaznost, &platform::RadioGroup::itemIndexChanged, this,
            [this] { UpravInfo(rgObtiaznost); });
    for (QCheckBox* box : {cbxSpravPoz, cbxBlok, cbxNahodFlek, cbxOdNuly})
        connect(box, &QCheckBox::clicked, this, [this, box] { UpravInfo(box); });
    connect(rgForma, &platform::RadioGroup::itemIndexChanged, this, [this] { rgFormaClick(); });
    connect(rgFarbyK, &platform::RadioGroup::itemIndexChanged, this,
            [this] { rgFarbyKClick(); });
    connect(cbxChaosZnac, &QCheckBox::clicked, this, [this] { cbxChaosZnacClick(); });
    connect(cbxProstredie, &QCheckBox::clicked, this, [this] { cbxProstredieClick(); });
    connect(rgProstredie, &platform::RadioGroup::itemIndexChanged, this, [this](int item) {
        choices_.chooseEnvironment(item);
        showChoices();
    });
    connect(cbxZnacRiad, &QCheckBox::clicked, this, [this](bool on) {
        choices_.chooseRowMarking(on);
        showChoices();
    });
    connect(rgJazyk, &platform::RadioGroup::itemIndexChanged, this, [this](int item) {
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
    for (const auto& [box, member] : plain)
        connect(box, &QCheckBox::clicked, this, [this, member = member](bool on) {
            choices_.*member = on;
            showChoices();
        });
}

void Tfrm_Setup::copySettingsToDialog(const SetupChoices& choices, const RecordTable& records) {
    records_ = &records;
    choices_ = choices;
    opening_ = choices;
    showChoices();
}

void Tfrm_Setup::setSynchroAvailable(bool available) {
    synchroAvailable_ = available;
    if (!available) choices_.synchroAtStart = false;
    showChoices();
}

// --- handlers ---------------------------------------------------------------------------

void Tfrm_Setup::rgKockyClick() {
    const int item = rgKocky->itemIndex();
    if (item >= 0 && item < static_cast<int>(kCubeItems.size()))
        choices_.chooseCubes(kCubeItems[static_cast<size_t>(item)]);
    updateGameInfo();
}

void Tfrm_Setup::rgPozicieClick() {
    const int item = rgPozicie->itemIndex();
    if (item >= 0) choices_.choosePositions(kFirstPositionItem + item);
    updateGameInfo();
}

void Tfrm_Setup::cobxPozicieKockyAllChange(QComboBox* sender) {
    const int value = sender->currentData().toInt();
    if (sender == cobxKockyAll)
        choices_.chooseCubes(value);
    else if (sender == cobxPozicieAll)
        choices_.choosePositions(value);
    updateGameInfo();
}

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
    updateGameInfo();
}

void Tfrm_Setup::cbxChaosZnacClick() {
    choices_.chooseChaosMarking(cbxChaosZnac->isChecked());
    updateGameInfo();
}

void Tfrm_Setup::cbxProstredieClick() {
    choices_.environmentShown = cbxProstredie->isChecked();
    showChoices();
}

void Tfrm_Setup::rgFarbyKClick() {
    const int item = rgFarbyK->itemIndex();
    if (item >= 0 && item <= 2) choices_.chooseCubeLook(static_cast<CubeLook>(item));
    showChoices();
}

void Tfrm_Setup::rgFormaClick() {
    const int item = rgForma->itemIndex();
    if (item >= 0 && item <= 2) choices_.chooseForm(static_cast<GameForm>(item));
    updateGameInfo();
}

void Tfrm_Setup::updateGameInfo() {
    showChoices();
}

// --- drawing the choices ----------------------------------------------------------------

void Tfrm_Setup::showChoices() {
    const SetupChoices& c = choices_;
    const GameConfig& g = c.config;
    auto on = [&c](SetupControl control) { return c.enabled(control); };

    const auto cubeItem = std::find(kCubeItems.begin(), kCubeItems.end(), g.cubeCount);
    rgKocky->setItemIndex(cubeItem == kCubeItems.end()
                              ? -1
                              : static_cast<int>(cubeItem - kCubeItems.begin()));
    const int positionItem = g.positionCount - kFirstPositionItem;
    rgPozicie->setItemIndex(positionItem >= 0 && positionItem <= 3 ? positionItem : -1);
    cobxKockyAll->setCurrentIndex(g.cubeCount - minCubes);
    cobxPozicieAll->setCurrentIndex(g.positionCount - minPositions);
    for (QWidget* w : std::initializer_list<QWidget*>{rgKocky, cobxKockyAll})
        w->setEnabled(on(SetupControl::Cubes));
    for (QWidget* w : std::initializer_list<QWidget*>{rgPozicie, cobxPozicieAll})
        w->setEnabled(on(SetupControl::Positions));

    rgObtiaznost->setItemIndex(g.cubeOnce ? 0 : 1);
    rgObtiaznost->setEnabled(on(SetupControl::CubeOnce));
    cbxSpravPoz->setChecked(g.revealHits);
    cbxSpravPoz->setEnabled(on(SetupControl::RevealHits));
    cbxBlok->setChecked(g.cubeBlocking);
    cbxBlok->setEnabled(on(SetupControl::CubeBlocking));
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
    for (QWidget* w : std::initializer_list<QWidget*>{edtCislo, lblCislo, edtObtiaz, lblObtiaz,
                                                      edtRekord, lblRekord})
        w->setEnabled(info.fieldsEnabled);
    edtCislo->setText(info.number);
    edtObtiaz->setText(info.difficulty);
    edtRekord->setText(info.record);
    lblGoldEasy->setText(info.badgeText);
    lblGoldEasy->adjustSize();
    lblGoldEasy->setVisible(info.badge != InfoBadge::None);
    switch (info.badge) {
    case InfoBadge::Sizes:
        setColour(lblGoldEasy, kFuchsia);
        break;
    case InfoBadge::Easy:
        setColour(lblGoldEasy, kBlue);
        break;
    case InfoBadge::Gold:
        setColour(lblGoldEasy, kRed);
        break;
    case InfoBadge::None:
        break;
    }
    lblA->setVisible(info.letterA);
    lblK->setVisible(info.letterK);
    lblN->setVisible(info.letterN);
    lblB->setVisible(info.letterB);

    // Page 2.
    cbxProstredie->setChecked(c.environmentShown);
    rgProstredie->setItemIndex(c.environmentItem);
    rgProstredie->setEnabled(on(SetupControl::Environment));
    const std::array<std::tuple<QCheckBox*, bool, SetupControl>, 5> governed = {{
        {cbxCas, c.timeMeasured, SetupControl::TimeMeasured},
        {cbxSkore, c.scoreShown, SetupControl::ScoreShown},
        {cbxZnacRiad, c.rowMarking, SetupControl::RowMarking},
        {cbxTestovat, c.testOption, SetupControl::TestOption},
        {cbxChaosZnac, c.chaosMarking, SetupControl::ChaosMarking},
    }};
    for (const auto& [box, value, control] : governed) {
        box->setChecked(value);
        box->setEnabled(on(control));
    }
    cbxPopisky->setChecked(c.hintsShown);
    cbxKCas->setChecked(c.totalTimeShown);
    cbxAutoUloz->setChecked(c.autoSave);
    cbxUpozExit->setChecked(c.exitWarning);
    cbxSynchroStart->setChecked(c.synchroAtStart);
    cbxSynchroStart->setEnabled(synchroAvailable_);
    rgJazyk->setItemIndex(static_cast<int>(c.language));
}

// --- showing and closing ------------------------------------------------------------------

void Tfrm_Setup::showEvent(QShowEvent* event) {
    platform::FixedDialog::showEvent(event);
    // The texts may have changed since the last showing.
    fitTexts();
    FormActivate();
}

void Tfrm_Setup::FormActivate() {
    if (QWidget* main = parentWidget())
        move(setupDialogPosition(main->window()->frameGeometry(), frameGeometry().size()));
    configChanged_ = false;
    if (setupMode_ == Normal) return;
    pgctPlocha->setCurrentWidget(tbshSet_01);
    (setupMode_ == FocusCubes ? cobxKockyAll : cobxPozicieAll)->setFocus(Qt::OtherFocusReason);
}

void Tfrm_Setup::done(int result) {
    closed_ = choices_;
    configChanged_ = changesGame(opening_, choices_);
    setupMode_ = Normal;
    platform::FixedDialog::done(result);
}
