// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DesignBuilder.h"

#include "app/MainDesign.h"
#include "board/BestScores.h"
#include "dialogs/LanguageView.h"
#include "platform/DesignColour.h"
#include "platform/DesignPicture.h"
#include "platform/Panel.h"
#include "platform/StatusBar.h"
#include "platform/TextFit.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QTimer>

namespace {

// What a push button's frame and margins take of its width.
constexpr int kButtonTextMargins = 6;

// Turns a design row's parent into the widget already built for it. It reads the slots of `w`, so
// the parent must have been built and stored before any row that names it.
QWidget* parentOf(const MainWidgets& w, design::Parent p) {
    switch (p) {
    case design::Parent::Client:
        return w.client;
    case design::Parent::Buttons:
        return w.pnlTlacitka;
    case design::Parent::Board:
        return w.pnlPrac;
    case design::Parent::BestScores:
        return w.pnlHSkore;
    case design::Parent::Information:
        return w.pnlInform;
    case design::Parent::EvaluationCover:
        return w.pnlKryt[3];
    }
    return w.client;
}

// Builds the panels in table order. As a panel may lie on another panel, a parent's row has to
// come before the rows of its children.
void buildPanels(MainWidgets& w, LanguageView& texts) {
    for (const design::PanelDesign& d : design::panels()) {
        auto* p = new platform::Panel(parentOf(w, d.parent));
        p->setObjectName(d.name);
        p->setGeometry(d.rect);
        p->setBevelOuter(d.outer);
        p->setBevelInner(d.inner);
        p->setBevelWidth(d.bevelWidth);
        p->setCaption(QString::fromUtf8(d.caption));
        p->setToolTip(QString::fromUtf8(d.hint));
        if (d.flags & design::Bold) p->setFont(boldFont(design::fontPixelSize));
        if (d.flags & design::GreyFont) p->setFontColor(QColor(platform::greyCaption));
        if (d.flags & design::HandCursor) p->setCursor(Qt::PointingHandCursor);
        p->setEnabled(!(d.flags & design::Disabled));
        p->setVisible(!(d.flags & design::Hidden));
        if (d.text != LanguageComponent::None) texts.add(d.text, p);
        // From here on parentOf() can find this panel, both for later rows of this table and for
        // the buttons, labels and pictures.
        d.slot.in(w) = p;
    }
    // These two fill colours are set by slot and not from the table, so they have to follow the
    // loop that fills the slots.
    w.pnlZasah->setColor(Qt::black);
    w.pnlMimo->setColor(Qt::white);
}

void buildButtons(MainWidgets& w, CommandWidgets& commands, LanguageView& texts) {
    for (const design::ButtonDesign& d : design::buttons()) {
        auto* b = new QPushButton(QString::fromUtf8(d.caption), parentOf(w, d.parent));
        b->setObjectName(d.name);
        b->setGeometry(d.rect);
        b->setToolTip(QString::fromUtf8(d.hint));
        b->setEnabled(!(d.flags & design::Disabled));
        b->setVisible(!(d.flags & design::Hidden));
        // The caption gets the button's width less the margins: a button 75 pixels wide leaves 69
        // for its text.
        platform::fitFontToRoom(b, b->text(), d.rect.width() - kButtonTextMargins);
        if (d.text != LanguageComponent::None) texts.add(d.text, b);
        // There is one place per command here, so a second button with the same command would
        // replace the first. Menu actions are collected in a list instead.
        if (d.command) commands.buttons[static_cast<size_t>(*d.command)] = b;
        d.slot.in(w) = b;
    }
}

void buildLabels(MainWidgets& w, LanguageView& texts) {
    for (const design::LabelDesign& d : design::labels()) {
        QWidget* parent = parentOf(w, d.parent);
        auto* l = new QLabel(QString::fromUtf8(d.caption), parent);
        l->setObjectName(d.name);
        // A row's own pixel size counts only together with Bold; without that flag the label gets
        // the design font at its standard size.
        l->setFont((d.flags & design::Bold)
                       ? boldFont(d.pixelSize ? d.pixelSize : design::fontPixelSize)
                       : designFont());
        if (!(d.flags & design::PlainText)) platform::setDesignTextColour(l, QColor(d.colour));
        l->setAlignment(d.alignment | Qt::AlignVCenter);
        l->setToolTip(QString::fromUtf8(d.hint));
        QRect r = d.rect;
        // A width or height of 0 in the design means the label's natural size. The size hint
        // depends on caption and font, so both are set before this point.
        if (r.width() == 0) r.setWidth(l->sizeHint().width());
        if (r.height() == 0) r.setHeight(l->sizeHint().height());
        // Centring needs the final width and replaces the left edge of the design: a label 120
        // wide in a parent 400 wide starts at 140. The parent must already have its own size.
        if (d.flags & design::Centred) r.moveLeft((parent->width() - r.width()) / 2);
        l->setGeometry(r);
        platform::fitFontToRoom(l, l->text(), r.width());
        l->setVisible(!(d.flags & design::Hidden));
        if (d.text != LanguageComponent::None) texts.add(d.text, l, d.fit);
        d.slot.in(w) = l;
    }
}

void buildPictures(MainWidgets& w) {
    for (const design::PictureDesign& d : design::pictures()) {
        // A picture is decoded when it is first shown, at the screen's density.
        QWidget* parent = parentOf(w, d.parent);
        QLabel* picture = nullptr;
        // A row that names no picture still gets a plain label with its place and visibility, so
        // its slot is filled either way.
        if (d.picture) {
            auto* designed = new platform::PictureLabel(parent);
            designed->setPicture(QString::fromLatin1(d.picture));
            picture = designed;
        } else {
            picture = new QLabel(parent);
        }
        picture->setObjectName(d.name);
        picture->setGeometry(d.rect);
        picture->setVisible(!(d.flags & design::Hidden));
        d.slot.in(w) = picture;
    }
}

template <typename W>
W* place(MainWidgets& w, const design::ComponentDesign<W>& d) {
    // Creates the widget, gives it its place and stores it in its slot, but does not show it. A
    // caller that builds after the window is up has to call show() itself.
    auto* widget = new W(parentOf(w, d.parent));
    widget->setObjectName(d.name);
    widget->setGeometry(d.rect);
    d.slot.in(w) = widget;
    return widget;
}

// The list's columns are registered with the address of w.liveHSkore and not its value, as the
// list does not exist yet. `w` therefore has to stay where it is in memory.
void buildComponents(QMainWindow& window, MainWidgets& w, LanguageView& texts) {
    // The best-scores list and the information text are made when they are
    // first shown (buildBestScoresList, buildInformationText); the texts
    // know the list's columns from the start.
    for (int i = 0; i < bestScoresColumnCount; ++i) texts.addListColumn(i, &w.liveHSkore);

    platform::StatusBar* bar = place(w, design::statusBar);
    // The panels must exist before the loop below, which takes their number from the bar.
    bar->setPanels(design::statusPanels());
    for (int i = 0; i < bar->panelCount(); ++i) texts.addStatusPanel(i, bar);

    for (QTimer** timer : {&w.timeCas, &w.timeKCas}) {
        *timer = new QTimer(&window);
        (*timer)->setInterval(1000);
    }
    w.timeCas->setObjectName("timeCas");
    w.timeKCas->setObjectName("timeKCas");
    // Unlike the two clocks, which repeat every second, this timer fires once per start and is
    // given no interval here. None of the three is started here; the window owns them all.
    w.timeSynchro = new QTimer(&window);
    w.timeSynchro->setObjectName("timeSynchro");
    w.timeSynchro->setSingleShot(true);
}

// Builds the main menu from a flat table in which each row gives its depth and children follow
// their parent. The pop-up menu comes next, then the connections that need every item to exist.
void buildMenus(QMainWindow& window, MainWidgets& w, CommandWidgets& commands,
                LanguageView& texts) {
    QList<QMenu*> menuAt; // the open menu of each depth
    const auto table = design::mainMenu();
    // Runs parallel to the table: entry i is the path of row i, so both must list the same rows in
    // the same order.
    const QList<QList<int>> paths = design::mainMenuPaths();
    for (size_t i = 0; i < table.size(); ++i) {
        const design::MenuDesign& d = table[i];
        // A row opens a submenu when the next row lies deeper. With depths 0, 1, 2, 1 the second
        // row is a submenu, while the third and fourth are plain items.
        const bool hasChildren = i + 1 < table.size() && table[i + 1].depth > d.depth;
        const QString caption = QString::fromUtf8(d.caption);
        QAction* a = nullptr;
        if (d.depth == 0) {
            QMenu* m = window.menuBar()->addMenu(caption);
            a = m->menuAction();
            menuAt = {m};
        } else {
            // The parent is the menu last opened one level up. Depth may grow by only one from row
            // to row: a jump from 0 to 2 would find no entry, and value() would give a null menu.
            QMenu* parentMenu = menuAt.value(d.depth - 1);
            if (hasChildren) {
                QMenu* m = parentMenu->addMenu(caption);
                a = m->menuAction();
                // Menus at this depth or deeper are closed before the new one is added. With A, B
                // and C open, a new submenu N at depth 1 leaves A and N, so a following row of
                // depth 2 goes into N.
                menuAt.resize(d.depth);
                menuAt.append(m);
            } else if (d.flags & design::Separator) {
                a = parentMenu->addSeparator();
            } else {
                a = parentMenu->addAction(caption);
            }
        }
        a->setObjectName(d.name);
        if (*d.shortcut) a->setShortcut(QKeySequence(QString::fromLatin1(d.shortcut)));
        // The board handles its keys itself (board/KeyEditing.h); their items
        // show them, and run their commands when chosen.
        if (d.flags & design::BoardKey) a->setShortcutContext(Qt::WidgetShortcut);
        // Checked alone is enough to make an item checkable; a row need not carry both flags.
        a->setCheckable(d.flags & (design::Checkable | design::Checked));
        a->setChecked(d.flags & design::Checked);
        a->setEnabled(!(d.flags & design::Disabled));
        a->setVisible(!(d.flags & design::Hidden));
        // Several items may share a command, here and in the pop-up menu below, so each command
        // keeps a list of its actions.
        if (d.command) commands.actions[static_cast<size_t>(*d.command)].push_back(a);
        commands.menuItems.append(a);
        texts.addMenuItem(paths[static_cast<qsizetype>(i)], a, d.sizeMenu == SizeMenu::None);
    }

    w.pmnSkore = new QMenu(&window);
    w.pmnSkore->setObjectName("pmnSkore");
    for (const design::MenuDesign& d : design::popupMenu()) {
        QAction* a = (d.flags & design::Separator)
                         ? w.pmnSkore->addSeparator()
                         : w.pmnSkore->addAction(QString::fromUtf8(d.caption));
        a->setObjectName(d.name);
        // The list handles its keys itself; the shortcuts are shown only.
        if (*d.shortcut) a->setShortcut(QKeySequence(QString::fromLatin1(d.shortcut)));
        a->setShortcutContext(Qt::WidgetShortcut);
        a->setCheckable(d.flags & (design::Checkable | design::Checked));
        a->setEnabled(!(d.flags & design::Disabled));
        if (d.command) commands.actions[static_cast<size_t>(*d.command)].push_back(a);
        // The item's index is the number of items added so far, so this must stay before the
        // append. Separators are counted too.
        texts.addPopupItem(static_cast<int>(commands.popupItems.size()), a);
        commands.popupItems.append(a);
    }

    // A menu item of the design does not check itself when chosen: its
    // command decides. Qt toggles checkable actions before their handlers run,
    // so the previous state is put back first.
    for (QAction* a : commands.menuItems + commands.popupItems) {
        // Qt calls slots in the order they were connected, so this has to be connected before any
        // handler of the same signal. Choosing a checked item unchecks it and passes false;
        // setting the opposite checks it again, and the handler then sees the state from before
        // the click. setChecked() emits toggled, not triggered, so this does not call itself.
        if (a->isCheckable())
            QObject::connect(a, &QAction::triggered, a,
                             [a](bool checked) { a->setChecked(!checked); });
    }

    // A hidden item's shortcut still works (F12 minimises though its item is
    // hidden); Qt ignores shortcuts of hidden actions, so they get their own.
    // A trigger is ignored while the item is disabled.
    for (QAction* a : std::as_const(commands.menuItems)) {
        // Visibility is looked at once, as the design gives it; an item hidden later gets no
        // shortcut of its own here.
        if (!a->isVisible() && !a->shortcut().isEmpty()) {
            auto* sc = new QShortcut(a->shortcut(), &window);
            QObject::connect(sc, &QShortcut::activated, a, &QAction::trigger);
        }
    }
}

} // namespace

QFont designFont() {
    // A narrow sans-serif face is preferred because every text must fit the
    // fixed places of the design.
    QFont f;
    // Qt uses the first of these families that is installed; the style hint guides its choice when
    // none is.
    f.setFamilies({"Liberation Sans", "Arial", "Helvetica", "DejaVu Sans"});
    f.setStyleHint(QFont::SansSerif);
    // The size is in pixels, not points, because the places of the design are in pixels and a
    // point size would change with the screen's resolution setting.
    f.setPixelSize(design::fontPixelSize);
    return f;
}

QFont boldFont(int pixelSize) {
    QFont f = designFont();
    f.setPixelSize(pixelSize);
    f.setBold(true);
    return f;
}

QTableWidget* buildBestScoresList(MainWidgets& w) {
    // Repeated calls return the same list; a second one would take over the slot and leave the
    // first lying in the panel.
    if (w.liveHSkore) return w.liveHSkore;
    QTableWidget* list = place(w, design::bestScoresList);
    // Whole rows and one at a time: BestScoresList::selected() takes the top row of the first
    // selected range as the entry.
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Row n must stay standard game n + 1, because selecting, scrolling and deleting all compute
    // the game from the row; sorting would break that.
    list->setSortingEnabled(false);
    list->setShowGrid(true);
    list->verticalHeader()->hide();
    // BestScoresList::toggle() divides the viewport's height by this row height to find how many
    // rows are visible.
    list->verticalHeader()->setDefaultSectionSize(17);
    list->horizontalHeader()->setHighlightSections(false);
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Without this bar, columns wider than the list could not be reached, and the fixed section
    // sizes keep the user from widening them.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setWordWrap(false);
    // The columns are made with the list's rows (board/BestScores.h).
    prepareBestScoresColumns(list);
    // A child made after its parent is already on screen stays hidden until it is shown
    // explicitly, and this list is made when its panel opens.
    list->show();
    return list;
}

QTextEdit* buildInformationText(MainWidgets& w) {
    if (w.reInform) return w.reInform;
    QTextEdit* text = place(w, design::informationText);
    text->setReadOnly(true);
    // A bar that is always there keeps the width for the text the same, so lines do not break anew
    // when the text outgrows the box.
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The information text is a document with colours of its own, shown as
    // it is printed: on a white page, whatever the desktop's colours.
    QPalette page = text->palette();
    page.setColor(QPalette::Base, Qt::white);
    page.setColor(QPalette::Text, Qt::black);
    text->setPalette(page);
    text->show();
    return text;
}

void buildMainWindow(QMainWindow& window, MainWidgets& w, CommandWidgets& commands,
                     LanguageView& texts) {
    platform::followButtonFace(&window);
    w.client = new QWidget(&window);
    w.client->setObjectName("client");
    // The size is fixed before anything is placed, since centred labels compute their left edge
    // from their parent's width.
    w.client->setFixedSize(design::clientWidth, design::clientHeight);
    w.client->setAutoFillBackground(true);
    window.setCentralWidget(w.client);

    // Panels come first because the builders after them look up their parents in the panel slots.
    // The best-scores list and the information text are left out, each having its own function for
    // later.
    buildPanels(w, texts);
    buildButtons(w, commands, texts);
    buildLabels(w, texts);
    buildPictures(w);
    buildComponents(window, w, texts);
    buildMenus(window, w, commands, texts);

    // The covers lie above everything else when shown.
    for (size_t i = 1; i <= 5; ++i) w.pnlKryt[i]->raise();
}
