// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainView.h"

#include "app/MainDesign.h"
#include "board/StatusDisplay.h"
#include "platform/Accessibility.h"
#include "platform/Panel.h"
#include "platform/StatusBar.h"
#include "rules/Favourites.h"
#include "rules/GameModel.h"
#include "settings/LanguageTexts.h"

#include <QAction>
#include <QLabel>

using platform::Panel;

namespace {

// Draws the parts of the main window around the board from the model's current state. draw() runs
// every drawing step, and drawStatusBar() can also be called alone and then redraws the type tabs
// too. The constructor first keeps the design rectangles of the tabs and favourite buttons,
// because a pressed one is moved and its resting place could not be read back from the widget.
// Model, widgets and commands are held by reference and must outlive the view. Captions come from
// the language texts, with the design's own text as the fallback.
constexpr std::array<std::pair<Command, GameType>, 3> typeCommands = {{
    {Command::TypeKlasika, GameType::Klasika},
    {Command::TypeTrening, GameType::Trening},
    {Command::TypeChaos, GameType::Chaos},
}};

// The face of a pressed tab or favourite button.
const QColor pressedTabColour(0xBE, 0xC8, 0xD4);
// The number of an empty favourite button.
const QColor emptyFavouriteFont(160, 160, 164);

// The place the window's design gives `panel`.
QRect designPlaceOf(const MainWidgets& ui, const Panel* panel) {
    // The search runs on a local copy, so ui stays untouched; the copied pointers still name the
    // same panels, so comparing addresses finds the right design entry.
    MainWidgets widgets = ui;
    for (const design::PanelDesign& d : design::panels())
        if (d.slot.in(widgets) == panel) return d.rect;
    // A panel without a design entry gets a null rectangle, so each tab and favourite button needs
    // its entry in design::panels().
    return {};
}

// A tab, or a favourite button, at its design place: raised, or pressed,
// one pixel lower and one pixel shorter, lowered and in the pressed face.
void drawTab(Panel* tab, const QRect& place, bool pressed) {
    tab->setBevelOuter(pressed ? Panel::Bevel::Lowered : Panel::Bevel::Raised);
    tab->setColor(pressed ? pressedTabColour : Panel::buttonFace());
    // Only the top edge moves: a place at y 5 and 20 high becomes y 6 and 19 high. It is worked
    // out from the design place, so drawing a pressed tab again does not shift it further.
    tab->setGeometry(pressed ? place.adjusted(0, 1, 0, 0) : place);
}

} // namespace

QAction* menuItemOf(const CommandWidgets& commands, Command c) {
    // A command can own several actions; the first one that is also a main-menu item is taken.
    // Callers have to test for nullptr.
    for (QAction* a : commands.actions[static_cast<std::size_t>(c)])
        if (commands.menuItems.contains(a)) return a;
    return nullptr;
}

QString captionOf(const GameModel& model, LanguageComponent component) {
    return model.texts().of(component).caption.value_or(design::captionOf(component));
}

MainView::MainView(const GameModel& model, const MainWidgets& ui, const CommandWidgets& commands)
    : model_(model), ui_(ui), commands_(commands) {
    // Places are stored under the value of the GameType, not under the position in typeCommands;
    // drawGameType() reads them back the same way.
    for (const auto& [command, type] : typeCommands) {
        const auto t = static_cast<std::size_t>(type);
        typeTabPlaces_[t] = designPlaceOf(ui, ui.pnlHra[t]);
        ui.pnlHra[t]->setAccessibleRole(QAccessible::PageTab);
    }
    // Favourites count from 1, so entry 0 of the array stays a null rectangle.
    for (std::size_t n = 1; n <= settings::favouriteCount; ++n) {
        favouritePlaces_[n] = designPlaceOf(ui, ui.pnlFavourite[n]);
        ui.pnlFavourite[n]->setAccessibleRole(QAccessible::Button);
    }
}

QString MainView::menuCaption(Command c) const {
    const auto table = design::mainMenu();
    // The paths run parallel to the table: path i belongs to table entry i, and the language texts
    // look an item up by its path. Both must keep the same order, or a command would get another
    // item's caption.
    const QList<QList<int>> paths = design::mainMenuPaths();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].command == c)
            return model_.texts()
                .mainMenuItem(paths[static_cast<qsizetype>(i)])
                .text.value_or(QString::fromUtf8(table[i].caption));
    return {};
}

void MainView::draw() {
    // Redraws the type tabs as well, which is why drawGameType() is not called here.
    drawStatusBar();
    drawBackground();
    drawSizeMenus();
    ui_.pnlKCas->setVisible(model_.settings().totalTimeShown);
    drawFavourites();
}

void MainView::drawStatusBar() {
    const LanguageTexts& texts = model_.texts();
    // Gathered once, so that the visible panels and the spoken names are built from the same
    // words.
    const StatusWords status{
        captionOf(model_, gameTypeTab(static_cast<int>(model_.config().gameType))),
        texts.timePlaceholder(), texts.archiveStatus(), texts.coachText(CoachText::RecordPanel)};
    for (StatusPanel p : gameStatusPanels)
        ui_.stbrStavRiad->setPanelText(static_cast<int>(p), statusText(model_, p, status));
    describeStatusBar(status);
    const bool outOfReach = model_.state().recordOutOfReach;
    ui_.lblRekord->setVisible(outOfReach);
    ui_.lblNeprekon->setVisible(outOfReach);
    drawGameType();
}

void MainView::describeStatusBar(const StatusWords& words) {
    // The names are worked out only while a screen reader is reading; one started later gets them
    // at the next drawing of the status bar.
    if (!platform::screenReaderReading()) return;
    platform::StatusBar* bar = ui_.stbrStavRiad;
    const LanguageTexts& texts = model_.texts();
    const QList<platform::StatusPanel> design = design::statusPanels();
    const auto label = [&](int i) {
        return texts.statusPanel(i).value_or(design.value(i).text).trimmed();
    };
    const auto value = [&](StatusPanel p) { return statusText(model_, p, words); };
    // Joins label and value with exactly one colon: "Score:" and "Score" both give "Score: 12" for
    // the value 12.
    const auto named = [](const QString& what, const QString& shown) {
        return what.endsWith(u':') ? what + u' ' + shown : what + QStringLiteral(": ") + shown;
    };
    // A value is read with the label before it, which is not read again;
    // the spacers are not read. Each panel's name is worked out first and
    // set once: an area hidden and shown again would ask the window system
    // where the mouse is, every time.
    QList<QString> names(bar->panelCount());
    // Drops an index beyond the bar's panel count, so the fixed numbers below cannot write outside
    // the list. Entries that are not set stay empty.
    const auto name = [&names](int i, const QString& text) {
        if (i >= 0 && i < names.size()) names[i] = text;
    };
    // The label stands in panel 0 and its value in panel 1. The pairs 8 and 9, 10 and 11, 12 and
    // 13 further down follow the same pattern.
    name(1, named(label(0), value(StatusPanel::GameNumber)));
    // Without a difficulty, panel 2 keeps an empty name instead of a label with nothing after it.
    const QString difficulty = value(StatusPanel::Difficulty);
    if (!difficulty.isEmpty())
        name(2, named(texts.spoken(SpokenText::Difficulty), difficulty));
    const std::array<std::pair<StatusPanel, const char*>, 4> options = {{
        {StatusPanel::OptionA, "A"},
        {StatusPanel::OptionK, "K"},
        {StatusPanel::OptionN, "N"},
        {StatusPanel::OptionB, "B"},
    }};
    for (const auto& [panel, letter] : options) {
        QString spoken = formatTableText(texts.spoken(SpokenText::Option), std::nullopt,
                                         QString::fromLatin1(letter));
        // An option that is off shows as an empty panel, which says nothing when read aloud, so
        // the state is put into words.
        if (value(panel).isEmpty())
            spoken += QStringLiteral(", ") + texts.spoken(SpokenText::OptionOff);
        name(static_cast<int>(panel), spoken);
    }
    name(9, named(label(8), value(StatusPanel::Time)));
    name(11, named(label(10), value(StatusPanel::Score)));
    name(13, named(label(12), value(StatusPanel::Record)));
    name(15, design.value(15).text);
    for (int i = 0; i < bar->panelCount(); ++i) bar->setPanelAccessibleName(i, names[i]);
}

void MainView::drawGameType() {
    const GameType type = model_.config().gameType;
    for (const auto& [command, t] : typeCommands) {
        const auto at = static_cast<std::size_t>(t);
        // Every tab is redrawn, not just the new one, so the tab of the previous type rises again.
        drawTab(ui_.pnlHra[at], typeTabPlaces_[at], t == type);
        ui_.pnlHra[at]->setAccessibleChecked(t == type);
    }
    // F4 sits on the next type of the cycle Klasika, Tréning, Chaos.
    const std::size_t current = static_cast<std::size_t>(type) - 1;
    // The types count from 1 in the order of typeCommands, so the value less 1 is the position in
    // the table. For Chaos, current is 2 and (2 + 1) % 3 = 0 leads back to Klasika.
    const Command next = typeCommands[(current + 1) % typeCommands.size()].first;
    // The other items lose the shortcut, because Qt triggers neither of two actions that share an
    // active key.
    for (const auto& [command, t] : typeCommands)
        if (QAction* a = menuItemOf(commands_, command))
            a->setShortcut(command == next ? QKeySequence(Qt::Key_F4) : QKeySequence());
}

void MainView::enableTypeTabs(bool typeChoice) {
    for (const auto& [command, t] : typeCommands) {
        if (t == model_.config().gameType) continue;
        Panel* tab = ui_.pnlHra[static_cast<size_t>(t)];
        tab->setEnabled(typeChoice);
        // The font colour is set here along with the enabled state, and goes back to black when
        // the choice returns.
        tab->setFontColor(typeChoice ? QColor(Qt::black) : QColor(platform::greyCaption));
    }
}

void MainView::drawBackground() {
    const int environment = static_cast<int>(model_.settings().environment);
    // An environment outside the known ones leaves the current picture standing; the loop below
    // would hide them all.
    if (!settings::environmentOf(environment)) return;
    for (size_t i = 0; i < ui_.backgrounds.size(); ++i)
        ui_.backgrounds[i]->setVisible(static_cast<int>(i) == environment);
}

void MainView::drawSizeMenus() {
    // "Voľba pozícií..." and "Voľba kociek..." carry the current number behind
    // their caption; the caption itself may come from a language file.
    const auto base = [this](SizeMenu menu) {
        // The base carries no number, so each drawing builds the caption afresh and does not
        // append a second count to the old one.
        return model_.texts().sizeMenuBase(menu).value_or(design::sizeMenuBase(menu));
    };
    if (QAction* a = menuItemOf(commands_, Command::ChoosePositions))
        a->setText(menuCaptionWithCount(base(SizeMenu::Positions), model_.config().positionCount));
    if (QAction* a = menuItemOf(commands_, Command::ChooseCubes))
        a->setText(menuCaptionWithCount(base(SizeMenu::Cubes), model_.config().cubeCount));
}

void MainView::drawFavourites() {
    const settings::Settings& s = model_.settings();
    // Looked up once for all the buttons; the order follows the type numbers 1 to 3.
    const std::array<QString, 3> typeCaptions = {captionOf(model_, gameTypeTab(1)),
                                                 captionOf(model_, gameTypeTab(2)),
                                                 captionOf(model_, gameTypeTab(3))};
    // The label of the game number in the status bar serves as the caption of the number in the
    // hints too.
    const QString numberCaption =
        model_.texts().statusPanel(0).value_or(design::statusPanels().value(0).text);
    for (int n = 1; n <= settings::favouriteCount; ++n) {
        const auto at = static_cast<size_t>(n);
        Panel* p = ui_.pnlFavourite[at];
        const settings::FavouriteSlot& slot = s.favourite(n);
        const bool pressed = s.currentFavourite == n;
        drawTab(p, favouritePlaces_[at], pressed);
        // Grey is only for a button that is both empty and raised; the current favourite is black
        // even with an empty slot.
        p->setFontColor(slot.set || pressed ? QColor(Qt::black) : emptyFavouriteFont);
        // An empty button's hint is its base hint: the language file's, else
        // the design's.
        const QString baseHint =
            model_.texts().favouriteBaseHint(n).value_or(design::hintOf(favouriteButton(n)));
        const QString hint = slot.set ? favouriteHint(slot, typeCaptions, numberCaption) : baseHint;
        p->setToolTip(hint);
        // A screen reader reads the favourite's menu item and its hint.
        platform::setSpokenName(p, menuCaption(favouriteCommand(n)));
        // The description repeats the tool tip, so both must be set from the same hint whenever
        // the slot changes.
        platform::setSpokenDescription(p, hint);
        p->setAccessibleChecked(pressed);
    }
}
