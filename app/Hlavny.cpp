// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Hlavny.h"

#include "app/MainDesign.h"
#include "board/StatusDisplay.h"
#include "dialogs/About.h"
#include "dialogs/Heslo.h"
#include "dialogs/Rekord.h"
#include "dialogs/Setup.h"
#include "dialogs/Synchro.h"
#include "platform/HintStyle.h"
#include "platform/Jpeg.h"
#include "platform/Panel.h"
#include "platform/StatusBar.h"
#include "platform/TextFit.h"
#include "records/DataFolder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTableWidget>
#include <QTimer>

namespace {

// The 8-point dialog font of the window design. A narrow sans-serif face is
// preferred because every text must fit the fixed places of the design.
QFont designFont() {
    QFont f;
    f.setFamilies({"Liberation Sans", "Arial", "Helvetica", "DejaVu Sans"});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(design::fontPixelSize);
    return f;
}

QFont boldFont(int pixelSize = design::fontPixelSize) {
    QFont f = designFont();
    f.setPixelSize(pixelSize);
    f.setBold(true);
    return f;
}

// What a push button's frame and margins take of its width.
constexpr int kButtonTextMargins = 6;

// Design size of the whole window, frame included; used to centre it.
constexpr QSize designWindowSize{788, 568};

} // namespace

Tfrm_Dorvanta::Tfrm_Dorvanta(platform::Services s, QWidget* parent)
    : QMainWindow(parent), services_(s.completed()),
      model_(std::make_unique<GameModel>(*services_.clock, *services_.random)) {
    Q_INIT_RESOURCE(pictures);
    // The hint pause is a style setting; installed before any widget exists
    // so that no widget has to be styled twice.
    platform::HintStyle::install(design::hintPause);
    setObjectName("frm_Dorvanta");
    QApplication::setFont(designFont());
    setFont(designFont());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(design::caption);
    buildDesign();
    buildMenus();
    // The window keeps the size of its design: nothing may stretch it into
    // an empty band.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    editor_ = std::make_unique<RowEditor>(*model_, board_, ui_,
                                          [this](const EditResult& r) { afterEdit(r); });
    connectHandlers();
    runStartUp();
}

Tfrm_Dorvanta::~Tfrm_Dorvanta() = default;

void Tfrm_Dorvanta::createDialogs() {
    dialogs_.setup = new Tfrm_Setup(this);
    dialogs_.about = new Tfrm_About(this);
    dialogs_.rekord = new Tfrm_Rekord(this);
    dialogs_.heslo = new Tfrm_Heslo(this);
    dialogs_.synchro = new Tfrm_Synchro(this);
    connect(dialogs_.rekord, &Tfrm_Rekord::synchroNewRecordsChanged, this,
            [this](bool on) { model_->settings().synchroNewRecords = on; });
}

QAction* Tfrm_Dorvanta::action(Command c) const {
    for (QAction* a : commandActions_[static_cast<size_t>(c)])
        if (menuItems_.contains(a)) return a;
    return nullptr;
}

QString Tfrm_Dorvanta::dataPath(const QString& fileName) const {
    return QDir(folders_.data).filePath(fileName);
}

QSize Tfrm_Dorvanta::screenSize() const {
    if (services_.screenSize) return *services_.screenSize;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) return screen->size();
    return {};
}

QPoint Tfrm_Dorvanta::messagePosition() const {
    return pos() + QPoint(150, 130);
}

// --- the design -------------------------------------------------------------------

void Tfrm_Dorvanta::buildDesign() {
    ui_.client = new QWidget(this);
    QWidget* client = ui_.client;
    client->setObjectName("client");
    client->setFixedSize(design::clientWidth, design::clientHeight);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    QHash<QString, QWidget*> made;
    auto parentOf = [&](design::Parent p) -> QWidget* {
        return p == design::Parent::Buttons ? made.value("pnlTlacitka") : client;
    };

    for (const design::PanelDesign& d : design::panels()) {
        auto* p = new platform::Panel(parentOf(d.parent));
        p->setObjectName(d.name);
        p->setGeometry(d.rect);
        p->setBevelOuter(d.outer);
        p->setBevelInner(d.inner);
        p->setBevelWidth(d.bevelWidth);
        p->setCaption(QString::fromUtf8(d.caption));
        p->setToolTip(QString::fromUtf8(d.hint));
        p->setTag(d.tag);
        if (d.flags & design::Bold) p->setFont(boldFont());
        if (d.flags & design::GreyFont) p->setFontColor(QColor(0x80, 0x80, 0x80));
        if (d.flags & design::HandCursor) p->setCursor(Qt::PointingHandCursor);
        p->setEnabled(!(d.flags & design::Disabled));
        p->setVisible(!(d.flags & design::Hidden));
        made.insert(d.name, p);
    }
    for (const design::ButtonDesign& d : design::buttons()) {
        auto* b = new QPushButton(QString::fromUtf8(d.caption), parentOf(d.parent));
        b->setObjectName(d.name);
        b->setGeometry(d.rect);
        b->setToolTip(QString::fromUtf8(d.hint));
        b->setEnabled(!(d.flags & design::Disabled));
        b->setVisible(!(d.flags & design::Hidden));
        platform::fitFontToRoom(b, b->text(), d.rect.width() - kButtonTextMargins);
        if (d.command) commandButtons_[static_cast<size_t>(*d.command)] = b;
        made.insert(d.name, b);
    }
    for (const design::LabelDesign& d : design::labels()) {
        auto* l = new QLabel(QString::fromUtf8(d.caption), client);
        l->setObjectName(d.name);
        QFont f = (d.flags & design::Bold)
                      ? boldFont(d.pixelSize ? d.pixelSize : design::fontPixelSize)
                      : designFont();
        l->setFont(f);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, QColor(d.colour));
        l->setPalette(pal);
        l->setAlignment(d.alignment | Qt::AlignVCenter);
        l->setToolTip(QString::fromUtf8(d.hint));
        QRect r = d.rect;
        if (r.width() == 0) r.setWidth(l->sizeHint().width());
        l->setGeometry(r);
        platform::fitFontToRoom(l, l->text(), r.width());
        l->setVisible(!(d.flags & design::Hidden));
        made.insert(d.name, l);
    }

    auto panel = [&](const QString& name) {
        return static_cast<platform::Panel*>(made.value(name));
    };
    auto button = [&](const char* name) { return static_cast<QPushButton*>(made.value(name)); };
    auto label = [&](const char* name) { return static_cast<QLabel*>(made.value(name)); };

    ui_.bevPlocha = panel("bevPlocha");
    ui_.pnlVysledok = panel("pnlVysledok");
    ui_.pnlCisla = panel("pnlCisla");
    ui_.pnlPrac = panel("pnlPrac");
    ui_.pnlHodnotenie = panel("pnlHodnotenie");
    ui_.pnlHSkore = panel("pnlHSkore");
    ui_.pnlInform = panel("pnlInform");
    for (size_t i = 1; i <= 3; ++i) ui_.pnlHra[i] = panel(QStringLiteral("pnlHra_%1").arg(i));
    for (size_t i = 1; i <= 4; ++i) ui_.pnlFavourite[i] = panel(QStringLiteral("pnl%1").arg(i));
    ui_.pnlTlacitka = panel("pnlTlacitka");
    ui_.pnlZasah = panel("pnlZasah");
    ui_.pnlMimo = panel("pnlMimo");
    ui_.pnlKocky = panel("pnlKocky");
    for (size_t i = 0; i <= maxCubes; ++i) ui_.pnlK[i] = panel(QStringLiteral("pnlK_%1").arg(i));
    for (size_t i = 1; i <= maxPositions; ++i)
        ui_.pnlKP[i] = panel(QStringLiteral("pnlKP_%1").arg(i));
    for (size_t i = 1; i <= 5; ++i) ui_.pnlKryt[i] = panel(QStringLiteral("pnlKryt%1").arg(i));
    ui_.pnlKCas = panel("pnlKCas");
    ui_.btnPotvrd = button("btnPotvrd");
    ui_.btnZnacRiad = button("btnZnacRiad");
    ui_.btnNovaP = button("btnNovaP");
    ui_.btnNovaH = button("btnNovaH");
    ui_.btnNastavit = button("btnNastavit");
    ui_.btnVzdat = button("btnVzdat");
    ui_.btnZrusit = button("btnZrusit");
    ui_.btnOk = button("btnOk");
    ui_.btnArchiv = button("btnArchiv");
    ui_.btnZasahy = button("btnZasahy");
    ui_.btnBeton = button("btnBeton");
    ui_.btnBloky = button("btnBloky");
    ui_.lblRekord = label("lblRekord");
    ui_.lblNeprekon = label("lblNeprekon");
    ui_.lblZasah = label("lblZasah");
    ui_.lblMimo = label("lblMimo");

    ui_.pnlZasah->setColor(Qt::black);
    ui_.pnlMimo->setColor(Qt::white);

    // The four background pictures fill the board, each hidden until chosen.
    const char* pictureNames[] = {"imgText1", "imgText2", "imgFoto1", "imgFoto2"};
    for (size_t i = 0; i < 4; ++i) {
        ui_.backgrounds[i] = new QLabel(ui_.pnlPrac);
        ui_.backgrounds[i]->setObjectName(pictureNames[i]);
        ui_.backgrounds[i]->setGeometry(2, 2, 360, 424);
        ui_.backgrounds[i]->hide();
    }

    ui_.imgLogo = new QLabel(client);
    ui_.imgLogo->setObjectName("imgLogo");
    ui_.imgLogo->setGeometry(542, 8, 230, 114);
    ui_.imgLogo->setPixmap(
        QPixmap::fromImage(platform::loadJpegResource(QStringLiteral(":/pictures/logo.jpg"))));
    ui_.imgLogo->installEventFilter(this);
    for (QLabel* picture : ui_.backgrounds) picture->installEventFilter(this);

    // The best-scores panel: heading and the report list below it.
    ui_.lblHSkore = new QLabel(QStringLiteral("NAJLEPŠIE SKÓRE V ARCHÍVE"), ui_.pnlHSkore);
    ui_.lblHSkore->setObjectName("lblHSkore");
    ui_.lblHSkore->setFont(boldFont(13));
    ui_.lblHSkore->adjustSize();
    ui_.lblHSkore->move((ui_.pnlHSkore->width() - ui_.lblHSkore->width()) / 2, 8);
    QTableWidget* list = ui_.liveHSkore = new QTableWidget(ui_.pnlHSkore);
    list->setObjectName("liveHSkore");
    list->setGeometry(1, 36, 357, 387);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSortingEnabled(false);
    list->setShowGrid(true);
    list->verticalHeader()->hide();
    list->verticalHeader()->setDefaultSectionSize(17);
    list->horizontalHeader()->setHighlightSections(false);
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setWordWrap(false);
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);

    // The information panel: heading and the read-only text below it.
    ui_.lblInform = new QLabel(QStringLiteral("INFORMÁCIE"), ui_.pnlInform);
    ui_.lblInform->setObjectName("lblInform");
    ui_.lblInform->setFont(boldFont(13));
    ui_.lblInform->adjustSize();
    ui_.lblInform->move(133, 8);
    ui_.reInform = new QPlainTextEdit(ui_.pnlInform);
    ui_.reInform->setObjectName("reInform");
    ui_.reInform->setGeometry(1, 36, 357, 387);
    ui_.reInform->setReadOnly(true);
    ui_.reInform->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    ui_.stbrStavRiad = new platform::StatusBar(client);
    ui_.stbrStavRiad->setObjectName("stbrStavRiad");
    ui_.stbrStavRiad->setPanels(design::statusPanels());
    ui_.stbrStavRiad->setGeometry(0, 492, design::clientWidth, 22);

    ui_.timeCas = new QTimer(this);
    ui_.timeCas->setObjectName("timeCas");
    ui_.timeCas->setInterval(1000);
    ui_.timeKCas = new QTimer(this);
    ui_.timeKCas->setObjectName("timeKCas");
    ui_.timeKCas->setInterval(1000);

    ui_.imgClipbrd = new QLabel(ui_.pnlKryt[3]);
    ui_.imgClipbrd->setObjectName("imgClipbrd");
    ui_.imgClipbrd->setGeometry(0, 0, 49, 57);
    ui_.imgClipbrd->hide();

    dialogs_.open = {"dvt", "Dorvanta data file (*.dvt)", true, false};
    dialogs_.save = {"dvt", "Dorvanta data file (*.dvt)", false, true};

    // The covers lie above everything else when shown.
    for (size_t i = 1; i <= 5; ++i) ui_.pnlKryt[i]->raise();
}

void Tfrm_Dorvanta::buildMenus() {
    QList<QMenu*> menuAt; // the open menu of each depth
    const auto table = design::mainMenu();
    for (size_t i = 0; i < table.size(); ++i) {
        const design::MenuDesign& d = table[i];
        const bool hasChildren = i + 1 < table.size() && table[i + 1].depth > d.depth;
        const QString caption = QString::fromUtf8(d.caption);
        QAction* a = nullptr;
        if (d.depth == 0) {
            QMenu* m = menuBar()->addMenu(caption);
            a = m->menuAction();
            menuAt = {m};
        } else {
            QMenu* parentMenu = menuAt.value(d.depth - 1);
            if (hasChildren) {
                QMenu* m = parentMenu->addMenu(caption);
                a = m->menuAction();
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
        a->setCheckable(d.flags & (design::Checkable | design::Checked));
        a->setChecked(d.flags & design::Checked);
        a->setEnabled(!(d.flags & design::Disabled));
        a->setVisible(!(d.flags & design::Hidden));
        if (d.command) commandActions_[static_cast<size_t>(*d.command)].push_back(a);
        menuItems_.append(a);
    }

    ui_.pmnSkore = new QMenu(this);
    ui_.pmnSkore->setObjectName("pmnSkore");
    for (const design::MenuDesign& d : design::popupMenu()) {
        QAction* a = (d.flags & design::Separator)
                         ? ui_.pmnSkore->addSeparator()
                         : ui_.pmnSkore->addAction(QString::fromUtf8(d.caption));
        a->setObjectName(d.name);
        // The list handles its keys itself; the shortcuts are shown only.
        if (*d.shortcut) a->setShortcut(QKeySequence(QString::fromLatin1(d.shortcut)));
        a->setShortcutContext(Qt::WidgetShortcut);
        a->setCheckable(d.flags & (design::Checkable | design::Checked));
        a->setEnabled(!(d.flags & design::Disabled));
        if (d.command) commandActions_[static_cast<size_t>(*d.command)].push_back(a);
        popupItems_.append(a);
    }

    // A menu item of the design does not check itself when chosen: its
    // command decides. Qt toggles checkable actions before their handlers run,
    // so the previous state is put back first.
    for (QAction* a : menuItems_ + popupItems_) {
        if (a->isCheckable())
            connect(a, &QAction::triggered, a, [a](bool checked) { a->setChecked(!checked); });
    }

    // A hidden item's shortcut still works (F12 minimises though its item is
    // hidden); Qt ignores shortcuts of hidden actions, so they get their own.
    // A trigger is ignored while the item is disabled.
    for (QAction* a : std::as_const(menuItems_)) {
        if (!a->isVisible() && !a->shortcut().isEmpty()) {
            auto* sc = new QShortcut(a->shortcut(), this);
            connect(sc, &QShortcut::activated, a, &QAction::trigger);
        }
    }
}

void Tfrm_Dorvanta::connectHandlers() {
    // A command runs from each of its menu items and its button.
    auto on = [this](Command c, auto handler) {
        for (QAction* a : commandActions_[static_cast<size_t>(c)])
            connect(a, &QAction::triggered, this, handler);
        if (QPushButton* b = commandButtons_[static_cast<size_t>(c)])
            connect(b, &QPushButton::clicked, this, handler);
    };
    on(Command::Quit, [this] { mm1_KoniecClick(); });
    connect(ui_.pnlHodnotenie, &platform::Panel::clicked, this, [this] { mm1_KoniecClick(); });

    on(Command::NewComputerGame, [this] { btnNovaPClick(); });
    on(Command::NewPlayerGame, [this] { btnNovaHClick(); });
    on(Command::ConfirmCode, [this] { btnPotvrdClick(); });
    on(Command::SaveGame, [this] { mm1_UlozitClick(); });
    on(Command::OpenGame, [this] { mm1_OtvoritClick(); });
    on(Command::ConfirmRow, [this] { btnOkClick(); });
    on(Command::GiveUp, [this] { btnVzdatClick(); });
    on(Command::CancelRow, [this] { btnZrusitClick(); });
    on(Command::Unblock, [this] { btnBlokyClick(); });
    on(Command::EnterHits, [this] { btnZasahyClick(); });
    on(Command::Concrete, [this] { btnBetonClick(); });
    on(Command::RestoreAll, [this] { mm1_ObnovClick(); });
    on(Command::QuickStart, [this] { mm1_RStartClick(); });
    on(Command::ClearRowMarks, [this] { btnZnacRiadClick(); });
    connect(ui_.timeCas, &QTimer::timeout, this, [this] { timeCasTimer(); });
    connect(ui_.timeKCas, &QTimer::timeout, this, [this] { timeKCasTimer(); });

    // The palette cubes and the placed copies share one set of mouse events.
    std::vector<platform::Panel*> cubes(ui_.pnlK.begin() + 1, ui_.pnlK.end());
    cubes.insert(cubes.end(), ui_.pnlKP.begin() + 1, ui_.pnlKP.end());
    for (platform::Panel* p : cubes) {
        connect(p, &platform::Panel::mouseDown, this,
                [this](platform::Panel* sender, Qt::MouseButton button,
                       Qt::KeyboardModifiers modifiers,
                       QPoint pos) { editor_->mouseDown(sender, button, modifiers, pos); });
        connect(p, &platform::Panel::mouseMove, this,
                [this](platform::Panel* sender, Qt::MouseButtons, Qt::KeyboardModifiers,
                       QPoint pos) { editor_->mouseMove(sender, pos); });
        connect(p, &platform::Panel::mouseUp, this,
                [this](platform::Panel* sender) { editor_->mouseUp(sender); });
        connect(p, &platform::Panel::doubleClicked, this,
                [this](platform::Panel* sender) { editor_->doubleClick(sender); });
    }

    const std::array<std::pair<Command, GameType>, 3> types = {{
        {Command::TypeKlasika, GameType::Klasika},
        {Command::TypeTrening, GameType::Trening},
        {Command::TypeChaos, GameType::Chaos},
    }};
    for (const auto& [command, type] : types) {
        on(command, [this, t = type] { switchGameType(t); });
        connect(ui_.pnlHra[static_cast<size_t>(type)], &platform::Panel::mouseDown, this,
                [this, t = type] { switchGameType(t); });
    }
    using settings::Environment;
    const std::array<std::pair<Command, Environment>, 4> pictures = {{
        {Command::Texture1, Environment::Texture1},
        {Command::Texture2, Environment::Texture2},
        {Command::Photo1, Environment::Photo1},
        {Command::Photo2, Environment::Photo2},
    }};
    for (const auto& [command, environment] : pictures)
        on(command, [this, e = environment] { mm2_BackgroundClick(e); });
    connect(ui_.pnlPrac, &platform::Panel::mouseDown, this,
            [this](platform::Panel* sender, Qt::MouseButton button) {
                pnlPracMouseDown(sender, button);
            });
    connect(ui_.pnlHSkore, &platform::Panel::mouseDown, this,
            [this](platform::Panel* sender, Qt::MouseButton button) {
                pnlPracMouseDown(sender, button);
            });
    on(Command::Minimise, [this] { mm1_MinimalClick(); });
    on(Command::TotalTime, [this] { mm1_KCasClick(); });
    on(Command::ExitWarning, [this] { mm1_UpozExitClick(); });

    on(Command::BestScores, [this] { mm1_NajSkoreClick(); });
    on(Command::ActivateGame, [this] { liveHSkoreDblClick(); });
    on(Command::ShowArchive, [this] { btnArchivClick(); });
    on(Command::DeleteRecord, [this] { pm1_VymazatClick(); });
    on(Command::DeleteAllRecords, [this] { pm1_VymazatAllClick(); });
    on(Command::RandomArchiveGame, [this] { mm2_NovaNClick(); });
    connect(ui_.liveHSkore, &QTableWidget::itemSelectionChanged, this, [this] { applyCommands(); });
    connect(ui_.liveHSkore, &QTableWidget::cellDoubleClicked, this,
            [this] { liveHSkoreDblClick(); });

    for (const auto& [command, positions] :
         std::array<std::pair<Command, int>, 4>{{{Command::Positions5, 5},
                                                 {Command::Positions6, 6},
                                                 {Command::Positions7, 7},
                                                 {Command::Positions8, 8}}})
        on(command, [this, p = positions] {
            // A checked size command does nothing.
            if (model_->config().positionCount != p) changeSize(Size::Positions, p);
        });
    for (const auto& [command, cubes] : std::array<std::pair<Command, int>, 3>{
             {{Command::Cubes11, 11}, {Command::Cubes19, 19}, {Command::Cubes25, 25}}})
        on(command, [this, c = cubes] {
            if (model_->config().cubeCount != c) changeSize(Size::Cubes, c);
        });
}

// --- start-up ---------------------------------------------------------------------

void Tfrm_Dorvanta::runStartUp() {
    // 1.-4. The program folder: the start directory when it holds the
    // executable, else its own subfolder when that does, else the folder the
    // executable was started from.
#ifdef Q_OS_WIN
    files_.program = QStringLiteral("Dorvanta.exe");
#else
    files_.program = QStringLiteral("Dorvanta");
#endif

    // The message texts are installed first: preparing the folders may need one.
    installBuiltInTexts(messageTables_);
    recordAnnouncement_ = builtInRecordAnnouncement();
    timePlaceholder_ = QStringLiteral("! Čas !");

    folders_.program = services_.folders->startDirectory();
    // On Linux the program and its own folder share the name "Dorvanta", so
    // only a file counts as the program.
    if (!QFileInfo(QDir(folders_.program).filePath(files_.program)).isFile()) {
        const QDir own(QDir(folders_.program).filePath(files_.appFolder));
        if (QFileInfo(own.filePath(files_.program)).isFile())
            folders_.program = own.absolutePath();
        else
            folders_.program = services_.folders->executableFolder();
    }

    // 5.-6. The user's data folder, then the folder shared by all users;
    // data file names are joined to the data folder.
    folders_.sharedInUse = false;
    DataFolders folders;
    const auto failed = [this] { showMessage(Message::SettingsNotSaved); };
    if (!prepareDataFolder(DataFolderMode::User, folders_.program, *services_.folders, folders,
                           failed)) {
        folders_.data = folders_.program;
    } else {
        folders_.data = folders.dataFolder;
        if (prepareDataFolder(DataFolderMode::Shared, folders_.program, *services_.folders, folders,
                              failed)) {
            folders_.shared = folders.sharedFolder;
            folders_.sharedInUse = true;
        }
    }

    // 7.-8. Caption (the hint pause is set at construction).
    baseCaption_ = QString::fromUtf8(design::caption) + " " + design::version;
    setWindowTitle(baseCaption_);

    // 10. Settings: the configuration file is not read yet, so the defaults apply.
    applyDefaultSettings();

    // 11. The record table, and the archive scan that marks archived games.
    loadRecords();

    // 13.-16. The board, a fresh game state, the cube numbers and the palette.
    appStart_ = services_.clock->now();
    board_.build();
    for (int row = 1; row <= maxRows; ++row)
        connect(board_.rowLabels[static_cast<size_t>(row)], &platform::Panel::clicked, this,
                [this, row] { lblC_Click(row); });
    model_->resetGameState();
    model_->numberCubes();
    ui_.timeKCas->start();

    // 17. The background picture, and everything the window shows of the model.
    refreshView();
    updateSizeMenus();
    showBackground();

    // 18. The screen check.
    checkScreen();
}

void Tfrm_Dorvanta::checkScreen() {
    const QSize screen = screenSize();
    if (screen.width() >= 800 && screen.height() >= 600) return;
    showFixedText(FixedText::ScreenTooSmall);
    mm1_KoniecClick();
}

void Tfrm_Dorvanta::applyDefaultSettings() {
    const QSize screen = screenSize();
    settings::Settings defaults;
    defaults.windowLeft = std::max(0, (screen.width() - designWindowSize.width()) / 2);
    defaults.windowTop = std::max(0, (screen.height() - designWindowSize.height()) / 2);
    move(defaults.windowLeft, defaults.windowTop);
    model_->settings() = defaults;
    model_->setConfig(GameConfig{});
    exitConfirmed_ = false;
}

// --- activation and quitting ----------------------------------------------------------

void Tfrm_Dorvanta::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activated_) {
        activated_ = true;
        FormActivate();
    }
}

void Tfrm_Dorvanta::FormActivate() {
    activated_ = true;
    if (!folders_.sharedInUse) {
        model_->settings().synchroAtStart = false;
        model_->settings().synchroNewRecords = false;
        if (dialogs_.rekord) {
            dialogs_.rekord->cbxSynchro->setChecked(false);
            dialogs_.rekord->cbxSynchro->setEnabled(false);
        }
    }
    refreshView();
    if (configDamaged_) showMessage(Message::ConfigurationDamaged);
}

bool Tfrm_Dorvanta::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_.liveHSkore && event->type() == QEvent::KeyPress)
        return liveHSkoreKeyDown(*static_cast<QKeyEvent*>(event));
    if (watched == ui_.liveHSkore->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        liveHSkoreMouseDown(mouse->button(), mouse->position().toPoint());
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const auto button = static_cast<QMouseEvent*>(event)->button();
        if (watched == ui_.imgLogo) {
            mm1_MinimalClick();
            return true;
        }
        if (std::find(ui_.backgrounds.begin(), ui_.backgrounds.end(), watched) !=
            ui_.backgrounds.end()) {
            pnlPracMouseDown(watched, button);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Tfrm_Dorvanta::mm1_KoniecClick() {
    if (model_->settings().exitWarning && !exitConfirmed_ && !askQuestion(Question::Quit)) return;
    if (closing_) return;
    hide();
    closing_ = true;
    // No tick may reach the board once its panels are freed.
    ui_.timeCas->stop();
    ui_.timeKCas->stop();
    board_.release();
    emit terminateRequested();
}

void Tfrm_Dorvanta::closeEvent(QCloseEvent* event) {
    if (closing_) {
        event->accept();
        return;
    }
    if (model_->settings().exitWarning) {
        if (!askQuestion(Question::Quit)) {
            event->ignore();
            return;
        }
        exitConfirmed_ = true;
    }
    mm1_KoniecClick();
    event->accept();
}

// --- messages -----------------------------------------------------------------------

void Tfrm_Dorvanta::showMessage(Message m) {
    platform::MessageRequest r;
    r.caption = design::applicationTitle;
    r.text = formatMessage(messageTables_, m, model_->state().currentRow, files_.information);
    r.buttons = {platform::MessageButton::Ok};
    r.defaultButton = r.escapeButton = platform::MessageButton::Ok;
    r.topLeft = messagePosition();
    services_.answerer->answer(this, r);
}

bool Tfrm_Dorvanta::askQuestion(Question q) {
    const QuestionButtons b = questionButtons(q);
    platform::MessageRequest r;
    r.caption = design::applicationTitle;
    r.text = formatQuestion(messageTables_, q);
    r.buttons = b.buttons;
    r.defaultButton = b.defaultButton;
    r.escapeButton = b.escapeButton;
    r.topLeft = messagePosition();
    return services_.answerer->answer(this, r) == platform::MessageButton::Yes;
}

void Tfrm_Dorvanta::showFixedText(FixedText text, const QString& suffix) {
    platform::MessageRequest r;
    r.caption = design::applicationTitle;
    r.text = fixedText(text, model_->settings().chosenLanguage) + suffix;
    r.buttons = {platform::MessageButton::Ok};
    r.defaultButton = r.escapeButton = platform::MessageButton::Ok;
    r.topLeft = messagePosition();
    services_.answerer->answer(this, r);
}

// --- what the window shows of the model ---------------------------------------------

bool Tfrm_Dorvanta::paletteEnabled() const {
    return model_->editing() && !bestScoresShown_ && !informationShown_;
}

void Tfrm_Dorvanta::refreshView() {
    if (closing_) return;
    board_.draw(*model_, paletteEnabled());
    refreshStatusBar();
    applyCommands();
    syncGameClock();
}

void Tfrm_Dorvanta::applyCommands() {
    WindowFacts facts;
    facts.bestScoresShown = bestScoresShown_;
    facts.informationShown = informationShown_;
    facts.selectedEntry = selectedListPosition();
    const CommandStates states = commandStates(*model_, facts);
    for (size_t i = 0; i < commandCount; ++i) {
        const CommandState& s = states[i];
        for (QAction* a : commandActions_[i]) {
            a->setEnabled(s.enabled);
            if (a->isCheckable()) a->setChecked(s.checked);
        }
        if (QPushButton* b = commandButtons_[i]) {
            b->setEnabled(s.enabled);
            b->setVisible(s.shown);
        }
    }
    // The favourite slots' "Zrušiť" items show only for a stored favourite.
    for (Command c : {Command::DeleteFavourite1, Command::DeleteFavourite2,
                      Command::DeleteFavourite3, Command::DeleteFavourite4})
        if (QAction* a = action(c)) a->setVisible(stateOf(states, c).shown);

    // The tabs of the other game types follow the type commands; the current
    // type's tab is never disabled, so it keeps its pressed look.
    const bool typeChoice = stateOf(states, Command::TypeKlasika).enabled;
    for (GameType t : {GameType::Klasika, GameType::Trening, GameType::Chaos}) {
        if (t == model_->config().gameType) continue;
        platform::Panel* tab = ui_.pnlHra[static_cast<size_t>(t)];
        tab->setEnabled(typeChoice);
        tab->setFontColor(typeChoice ? QColor(Qt::black) : QColor(128, 128, 128));
    }
}

void Tfrm_Dorvanta::syncGameClock() {
    const GameState& s = model_->state();
    const bool ticking = s.clockRunning() && model_->settings().timeMeasured;
    if (ticking && !ui_.timeCas->isActive())
        ui_.timeCas->start();
    else if (!ticking)
        ui_.timeCas->stop();
}

void Tfrm_Dorvanta::refreshStatusBar() {
    const GameModel& m = *model_;
    const QString typeName = ui_.pnlHra[static_cast<size_t>(m.config().gameType)]->caption();
    for (StatusPanel p : gameStatusPanels)
        ui_.stbrStavRiad->setPanelText(static_cast<int>(p),
                                       statusText(m, p, typeName, timePlaceholder_));
    const bool outOfReach = m.state().recordOutOfReach;
    ui_.lblRekord->setVisible(outOfReach);
    ui_.lblNeprekon->setVisible(outOfReach);
    showGameType();
}

void Tfrm_Dorvanta::showGameType() {
    const GameType type = model_->config().gameType;
    for (GameType t : {GameType::Klasika, GameType::Trening, GameType::Chaos})
        pressGameTypePanel(t, t == type);
    // F4 sits on the next type of the cycle Klasika, Tréning, Chaos.
    const std::array<std::pair<Command, GameType>, 3> items = {{
        {Command::TypeKlasika, GameType::Klasika},
        {Command::TypeTrening, GameType::Trening},
        {Command::TypeChaos, GameType::Chaos},
    }};
    const int next = static_cast<int>(type) % 3 + 1;
    for (const auto& [command, t] : items)
        if (QAction* a = action(command))
            a->setShortcut(static_cast<int>(t) == next ? QKeySequence(Qt::Key_F4) : QKeySequence());
}

void Tfrm_Dorvanta::pressGameTypePanel(GameType type, bool down) {
    platform::Panel* panel = ui_.pnlHra[static_cast<size_t>(type)];
    const bool isDown = panel->bevelOuter() == platform::Panel::Bevel::Lowered;
    if (down == isDown) return;
    if (down) {
        panel->setBevelOuter(platform::Panel::Bevel::Lowered);
        panel->setColor(QColor(0xBE, 0xC8, 0xD4));
        panel->setGeometry(panel->x(), panel->y() + 1, panel->width(), panel->height() - 1);
    } else {
        panel->setBevelOuter(platform::Panel::Bevel::Raised);
        panel->setColor(platform::Panel::buttonFace());
        panel->setGeometry(panel->x(), panel->y() - 1, panel->width(), panel->height() + 1);
    }
}

void Tfrm_Dorvanta::showBackground() {
    static constexpr std::array<const char*, 4> files = {
        ":/pictures/text1.jpg", ":/pictures/text2.jpg", ":/pictures/foto1.jpg",
        ":/pictures/foto2.jpg"};
    const int environment = static_cast<int>(model_->settings().environment);
    if (environment < -1 || environment > 3) return;
    for (QLabel* picture : ui_.backgrounds) picture->hide();
    applyCommands();
    if (environment < 0) return;
    QLabel* picture = ui_.backgrounds[static_cast<size_t>(environment)];
    // A picture is decoded the first time it is shown.
    if (picture->pixmap().isNull())
        picture->setPixmap(QPixmap::fromImage(
            platform::loadJpegResource(files[static_cast<size_t>(environment)])));
    picture->show();
}

void Tfrm_Dorvanta::updateSizeMenus() {
    // "Voľba pozícií..." and "Voľba kociek..." carry the current number behind
    // their caption; the caption itself may come from a language file.
    auto setNumberSuffix = [](QAction* a, int number) {
        if (!a) return;
        QString text = a->text();
        const int cut = text.indexOf(QStringLiteral("     ( "));
        if (cut >= 0) text.truncate(cut);
        a->setText(text + QStringLiteral("     ( ") + QString::number(number) +
                   QStringLiteral(" )"));
    };
    setNumberSuffix(action(Command::ChoosePositions), model_->config().positionCount);
    setNumberSuffix(action(Command::ChooseCubes), model_->config().cubeCount);
    applyCommands();
}

// --- the board reset ------------------------------------------------------------------

void Tfrm_Dorvanta::resetBoard() {
    editor_->abortDrag();
    closeSidePanels();
    model_->resetBoard();
    if (!model_->state().loadedGame) setWindowTitle(baseCaption_);
    refreshView();
}

void Tfrm_Dorvanta::applyConfiguration(const GameConfig& config) {
    model_->setConfig(config);
    updateSizeMenus();
    resetBoard();
}
