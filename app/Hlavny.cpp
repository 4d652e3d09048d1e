#include "app/Hlavny.h"

#include "app/MainDesign.h"
#include "board/Board.h"
#include "board/RowEditing.h"
#include "board/StatusDisplay.h"
#include "platform/HintStyle.h"
#include "platform/Jpeg.h"
#include "platform/Panel.h"
#include "platform/StatusBar.h"
#include "platform/TextFit.h"
#include "board/ArchiveReplay.h"
#include "board/BestScores.h"
#include "records/DataFolder.h"
#include "app/RecordStore.h"
#include "dialogs/Rekord.h"
#include "app/Clocks.h"
#include "rules/GameClock.h"
#include "app/GameSetup.h"
#include "app/NewGame.h"
#include "app/RowEvaluation.h"
#include "app/GameType.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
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
    : QMainWindow(parent), services(s.completed()) {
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
    connectHandlers();
    runStartUp();
}

Tfrm_Dorvanta::~Tfrm_Dorvanta() = default;

QAction* Tfrm_Dorvanta::item(const QString& name) const {
    return items_.value(name, nullptr);
}

QString Tfrm_Dorvanta::dataPath(const QString& fileName) const {
    return QDir(dataFolder).filePath(fileName);
}

QSize Tfrm_Dorvanta::screenSize() const {
    if (services.screenSize) return *services.screenSize;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) return screen->size();
    return {};
}

QPoint Tfrm_Dorvanta::messagePosition() const {
    return pos() + QPoint(150, 130);
}

// --- the design -------------------------------------------------------------------

void Tfrm_Dorvanta::buildDesign() {
    client = new QWidget(this);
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

    auto panel = [&](const char* name) { return static_cast<platform::Panel*>(made.value(name)); };
    auto button = [&](const char* name) { return static_cast<QPushButton*>(made.value(name)); };
    auto label = [&](const char* name) { return static_cast<QLabel*>(made.value(name)); };

    bevPlocha = panel("bevPlocha");
    pnlVysledok = panel("pnlVysledok");
    pnlCisla = panel("pnlCisla");
    pnlPrac = panel("pnlPrac");
    pnlHodnotenie = panel("pnlHodnotenie");
    pnlHSkore = panel("pnlHSkore");
    pnlInform = panel("pnlInform");
    for (int i = 1; i <= 3; ++i) pnlHra[i] = panel(qPrintable(QString("pnlHra_%1").arg(i)));
    for (int i = 1; i <= 4; ++i) pnlFavourite[i] = panel(qPrintable(QString("pnl%1").arg(i)));
    pnlTlacitka = panel("pnlTlacitka");
    pnlZasah = panel("pnlZasah");
    pnlMimo = panel("pnlMimo");
    pnlKocky = panel("pnlKocky");
    for (int i = 0; i <= 25; ++i) pnlK[i] = panel(qPrintable(QString("pnlK_%1").arg(i)));
    for (int i = 1; i <= 8; ++i) pnlKP[i] = panel(qPrintable(QString("pnlKP_%1").arg(i)));
    for (int i = 1; i <= 5; ++i) pnlKryt[i] = panel(qPrintable(QString("pnlKryt%1").arg(i)));
    pnlKCas = panel("pnlKCas");
    btnPotvrd = button("btnPotvrd");
    btnZnacRiad = button("btnZnacRiad");
    btnNovaP = button("btnNovaP");
    btnNovaH = button("btnNovaH");
    btnNastavit = button("btnNastavit");
    btnVzdat = button("btnVzdat");
    btnZrusit = button("btnZrusit");
    btnOk = button("btnOk");
    btnArchiv = button("btnArchiv");
    btnZasahy = button("btnZasahy");
    btnBeton = button("btnBeton");
    btnBloky = button("btnBloky");
    lblRekord = label("lblRekord");
    lblNeprekon = label("lblNeprekon");
    lblZasah = label("lblZasah");
    lblMimo = label("lblMimo");

    pnlZasah->setColor(Qt::black);
    pnlMimo->setColor(Qt::white);

    // The four background pictures fill the board, each hidden until chosen.
    const char* pictureNames[] = {"imgText1", "imgText2", "imgFoto1", "imgFoto2"};
    for (int i = 0; i < 4; ++i) {
        backgrounds[i] = new QLabel(pnlPrac);
        backgrounds[i]->setObjectName(pictureNames[i]);
        backgrounds[i]->setGeometry(2, 2, 360, 424);
        backgrounds[i]->hide();
    }

    imgLogo = new QLabel(client);
    imgLogo->setObjectName("imgLogo");
    imgLogo->setGeometry(542, 8, 230, 114);
    imgLogo->setPixmap(
        QPixmap::fromImage(platform::loadJpegResource(QStringLiteral(":/pictures/logo.jpg"))));
    imgLogo->installEventFilter(this);
    for (QLabel* picture : backgrounds) picture->installEventFilter(this);

    // The best-scores panel: heading and the report list below it.
    lblHSkore = new QLabel(QStringLiteral("NAJLEPŠIE SKÓRE V ARCHÍVE"), pnlHSkore);
    lblHSkore->setObjectName("lblHSkore");
    lblHSkore->setFont(boldFont(13));
    lblHSkore->adjustSize();
    lblHSkore->move((pnlHSkore->width() - lblHSkore->width()) / 2, 8);
    liveHSkore = new QTableWidget(pnlHSkore);
    liveHSkore->setObjectName("liveHSkore");
    liveHSkore->setGeometry(1, 36, 357, 387);
    liveHSkore->setSelectionBehavior(QAbstractItemView::SelectRows);
    liveHSkore->setSelectionMode(QAbstractItemView::SingleSelection);
    liveHSkore->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liveHSkore->setSortingEnabled(false);
    liveHSkore->setShowGrid(true);
    liveHSkore->verticalHeader()->hide();
    liveHSkore->verticalHeader()->setDefaultSectionSize(17);
    liveHSkore->horizontalHeader()->setHighlightSections(false);
    liveHSkore->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    liveHSkore->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liveHSkore->setWordWrap(false);
    liveHSkore->installEventFilter(this);
    liveHSkore->viewport()->installEventFilter(this);

    // The information panel: heading and the read-only text below it.
    lblInform = new QLabel(QStringLiteral("INFORMÁCIE"), pnlInform);
    lblInform->setObjectName("lblInform");
    lblInform->setFont(boldFont(13));
    lblInform->adjustSize();
    lblInform->move(133, 8);
    reInform = new QPlainTextEdit(pnlInform);
    reInform->setObjectName("reInform");
    reInform->setGeometry(1, 36, 357, 387);
    reInform->setReadOnly(true);
    reInform->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    stbrStavRiad = new platform::StatusBar(client);
    stbrStavRiad->setObjectName("stbrStavRiad");
    stbrStavRiad->setPanels(design::statusPanels());
    stbrStavRiad->setGeometry(0, 492, design::clientWidth, 22);

    timeCas = new QTimer(this);
    timeCas->setObjectName("timeCas");
    timeCas->setInterval(1000);
    timeKCas = new QTimer(this);
    timeKCas->setObjectName("timeKCas");
    timeKCas->setInterval(1000);

    imgClipbrd = new QLabel(pnlKryt[3]);
    imgClipbrd->setObjectName("imgClipbrd");
    imgClipbrd->setGeometry(0, 0, 49, 57);
    imgClipbrd->hide();

    dlgOpen = {"dvt", "Dorvanta data file (*.dvt)", true, false};
    dlgSave = {"dvt", "Dorvanta data file (*.dvt)", false, true};
    dlgSaveP = {"jpg", "", false, true};

    // The covers lie above everything else when shown.
    for (int i = 1; i <= 5; ++i) pnlKryt[i]->raise();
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
        items_.insert(d.name, a);
        menuItems_.append(a);
    }

    pmnSkore = new QMenu(this);
    pmnSkore->setObjectName("pmnSkore");
    for (const design::MenuDesign& d : design::popupMenu()) {
        QAction* a = (d.flags & design::Separator)
                         ? pmnSkore->addSeparator()
                         : pmnSkore->addAction(QString::fromUtf8(d.caption));
        a->setObjectName(d.name);
        // The list handles its keys itself; the shortcuts are shown only.
        if (*d.shortcut) a->setShortcut(QKeySequence(QString::fromLatin1(d.shortcut)));
        a->setShortcutContext(Qt::WidgetShortcut);
        a->setEnabled(!(d.flags & design::Disabled));
        items_.insert(d.name, a);
        popupItems_.append(a);
    }

    // A menu item of the design does not check itself when chosen: its
    // command decides. Qt toggles checkable actions before their handlers run,
    // so the previous state is put back first.
    for (QAction* a : std::as_const(menuItems_)) {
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
    auto on = [this](const char* name, auto handler) {
        connect(item(name), &QAction::triggered, this, handler);
    };
    on("mm1_Koniec", [this] { mm1_KoniecClick(); });
    connect(pnlHodnotenie, &platform::Panel::clicked, this, [this] { mm1_KoniecClick(); });

    on("mm2_NovaP", [this] { btnNovaPClick(*this); });
    connect(btnNovaP, &QPushButton::clicked, this, [this] { btnNovaPClick(*this); });
    on("mm1_OK", [this] { btnOkClick(*this); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(*this); });
    on("mm1_Vzdat", [this] { btnVzdatClick(*this); });
    connect(btnVzdat, &QPushButton::clicked, this, [this] { btnVzdatClick(*this); });
    on("mm1_Zrus", [this] { btnZrusitClick(*this); });
    connect(btnBloky, &QPushButton::clicked, this, [this] { btnBlokyClick(*this); });
    connect(btnZrusit, &QPushButton::clicked, this, [this] { btnZrusitClick(*this); });
    connect(timeCas, &QTimer::timeout, this, [this] { timeCasTimer(*this); });
    connect(timeKCas, &QTimer::timeout, this, [this] { timeKCasTimer(*this); });

    // The palette cubes and the placed copies share one set of mouse events.
    std::vector<platform::Panel*> cubes(pnlK.begin() + 1, pnlK.end());
    cubes.insert(cubes.end(), pnlKP.begin() + 1, pnlKP.end());
    for (platform::Panel* p : cubes) {
        connect(p, &platform::Panel::mouseDown, this,
                [this](platform::Panel* sender, Qt::MouseButton button,
                       Qt::KeyboardModifiers modifiers,
                       QPoint pos) { pnlKockaMouseDown(*this, sender, button, modifiers, pos); });
        connect(p, &platform::Panel::mouseMove, this,
                [this](platform::Panel* sender, Qt::MouseButtons, Qt::KeyboardModifiers,
                       QPoint pos) { pnlKockaMouseMove(*this, sender, pos); });
        connect(p, &platform::Panel::mouseUp, this,
                [this](platform::Panel* sender) { pnlKockaMouseUp(*this, sender); });
        connect(p, &platform::Panel::doubleClicked, this,
                [this](platform::Panel* sender) { pnlKockaDblClick(*this, sender); });
    }

    const char* typeItems[] = {"mm2_Klasika", "mm2_Trening", "mm2_Chaos"};
    for (int t = 1; t <= 3; ++t) {
        on(typeItems[t - 1], [this, t] { switchGameType(*this, t); });
        connect(pnlHra[static_cast<size_t>(t)], &platform::Panel::mouseDown, this,
                [this, t] { switchGameType(*this, t); });
    }
    const char* backgroundItems[] = {"mm2_Textura1", "mm2_Textura2", "mm2_Foto1", "mm2_Foto2"};
    for (int e = 0; e < 4; ++e)
        on(backgroundItems[e], [this, e] { mm2_BackgroundClick(*this, e); });
    connect(pnlPrac, &platform::Panel::mouseDown, this,
            [this](platform::Panel* sender, Qt::MouseButton button) {
                pnlPracMouseDown(*this, sender, button);
            });
    connect(pnlHSkore, &platform::Panel::mouseDown, this,
            [this](platform::Panel* sender, Qt::MouseButton button) {
                pnlPracMouseDown(*this, sender, button);
            });
    on("mm1_Minimal", [this] { mm1_MinimalClick(*this); });

    on("mm1_NajSkore", [this] { mm1_NajSkoreClick(*this); });
    on("pm1_NajSkore", [this] { mm1_NajSkoreClick(*this); });
    on("pm1_Aktivovat", [this] { liveHSkoreDblClick(*this); });
    on("pm1_Archiv", [this] { btnArchivClick(*this); });
    connect(btnArchiv, &QPushButton::clicked, this, [this] { btnArchivClick(*this); });
    on("pm1_Vymazat", [this] { pm1_VymazatClick(*this); });
    on("pm1_VymazatAll", [this] { pm1_VymazatAllClick(*this); });
    on("mm2_NovaN", [this] { mm2_NovaNClick(*this); });
    connect(liveHSkore, &QTableWidget::itemSelectionChanged, this,
            [this] { liveHSkoreChange(*this); });
    connect(liveHSkore, &QTableWidget::cellDoubleClicked, this,
            [this] { liveHSkoreDblClick(*this); });

    on("mm2_Pozic5", [this] { mm2_PozicClick(*this, 5); });
    on("mm2_Pozic6", [this] { mm2_PozicClick(*this, 6); });
    on("mm2_Pozic7", [this] { mm2_PozicClick(*this, 7); });
    on("mm2_Pozic8", [this] { mm2_PozicClick(*this, 8); });
    on("mm2_Kocky11", [this] { mm2_KockyClick(*this, 11); });
    on("mm2_Kocky19", [this] { mm2_KockyClick(*this, 19); });
    on("mm2_Kocky25", [this] { mm2_KockyClick(*this, 25); });
}

// --- start-up ---------------------------------------------------------------------

void Tfrm_Dorvanta::runStartUp() {
    // 1. Every text is empty and every counter zero (the members start so).
    // 2.-4. The program folder: the start directory when it holds the
    // executable, else its own subfolder when that does, else the folder the
    // executable was started from.
    configFileName = "Dorvanta.lcf";
    archiveFileName = "Dorvanta.lar";
    recordFileName = "Dorvanta.ldt";
    infoFileName.clear();
    languageFileName = "Dorvanta_SK.lng";
    savedGameFileName.clear();
#ifdef Q_OS_WIN
    exeFileName = "Dorvanta.exe";
#else
    exeFileName = "Dorvanta";
#endif
    datFileName = "Dorvanta.dat";
    appFolderName = "Dorvanta";
    tmpFileName = "Dorvanta.tmp";
    zarFileName = "Dorvanta.zar";

    // The message texts are installed first: preparing the folders may need one.
    installBuiltInTexts(messageTables);
    recordAnnouncement = builtInRecordAnnouncement();

    programFolder = services.folders->startDirectory();
    // On Linux the program and its own folder share the name "Dorvanta", so
    // only a file counts as the program.
    if (!QFileInfo(QDir(programFolder).filePath(exeFileName)).isFile()) {
        const QDir own(QDir(programFolder).filePath(appFolderName));
        if (QFileInfo(own.filePath(exeFileName)).isFile())
            programFolder = own.absolutePath();
        else
            programFolder = services.folders->executableFolder();
    }

    // 5.-6. The user's data folder, then the folder shared by all users;
    // data file names are joined to the data folder.
    sharedFolderInUse = false;
    DataFolders folders;
    const auto failed = [this] { showMessage(*this, 12); };
    if (!prepareDataFolder(kUserFolderMode, programFolder, *services.folders, folders, failed)) {
        dataFolder = programFolder;
    } else {
        dataFolder = folders.dataFolder;
        if (prepareDataFolder(kSharedFolderMode, programFolder, *services.folders, folders,
                              failed)) {
            sharedFolder = folders.sharedFolder;
            sharedFolderInUse = true;
            for (const char* name : {"mm1_Synchro", "mm1_SynchroStart", "pm1_Synchro"})
                item(name)->setEnabled(true);
        }
    }

    // 7.-8. Caption (the hint pause is set at construction).
    baseCaption = QString::fromUtf8(design::caption) + " " + design::version;
    setWindowTitle(baseCaption);

    // 10. Settings: the configuration file is not read yet, so the defaults apply.
    applyDefaultSettings();
    updateSizeMenus(*this);

    // 11. The record table, and the archive scan that marks archived games.
    loadRecords(*this);

    // 13.-16. The board, a fresh game state, the cube numbers and the palette.
    appStart = services.clock->now();
    buildBoard(*this);
    resetGameState(*this);
    numberCubes(*this);
    resetPalette(*this);
    timeKCas->start();

    // 17. The background picture.
    showBackground(*this);

    // 18. The screen check.
    checkScreen();
}

void Tfrm_Dorvanta::checkScreen() {
    const QSize screen = screenSize();
    if (screen.width() >= 800 && screen.height() >= 600) return;
    showFixedText(*this, FixedText::ScreenTooSmall);
    mm1_KoniecClick();
}

void Tfrm_Dorvanta::applyDefaultSettings() {
    const QSize screen = screenSize();
    settings.windowLeft = std::max(0, (screen.width() - designWindowSize.width()) / 2);
    settings.windowTop = std::max(0, (screen.height() - designWindowSize.height()) / 2);
    move(settings.windowLeft, settings.windowTop);
    config.positionCount = 7;
    config.cubeCount = 19;
    config.gameForm = 1;
    config.cubeLook = 1;
    settings.environment = 2;
    settings.chosenLanguage = 1;
    settings.loadedLanguage = 1;
    config.gameType = 1;
    settings.aiOption = false;
    config.cubeOnce = true;
    config.revealHits = false;
    config.cubeBlocking = true;
    config.numbersFromZero = false;
    config.randomNumbers = false;
    settings.hintsShown = true;
    settings.testOption = false;
    settings.rowMarking = true;
    settings.infoShown = true;
    settings.timeMeasured = true;
    settings.scoreShown = true;
    settings.autoSave = true;
    settings.exitWarning = true;
    settings.totalTimeShown = false;
    settings.synchroAtStart = false;
    settings.synchroNewRecords = false;
    settings.chaosMarking = false;
    identity.nonStandard = false;
    settings.currentFavourite = 0;
    settings.setupMode = 0;
    chaosCounters = {0, 0};
    exitConfirmed = false;
    concreteRunning = false;
    state.rowLength = config.positionCount;
    moveMode = config.cubeOnce;
    settings.favourites = {};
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
    if (!sharedFolderInUse) {
        settings.synchroAtStart = false;
        settings.synchroNewRecords = false;
        item("mm1_SynchroStart")->setChecked(false);
        item("mm1_SynchroStart")->setEnabled(false);
        item("mm1_Synchro")->setEnabled(false);
        item("pm1_Synchro")->setEnabled(false);
        if (frm_Rekord) {
            frm_Rekord->cbxSynchro->setChecked(false);
            frm_Rekord->cbxSynchro->setEnabled(false);
        }
    }
    refreshStatusBar(*this);
    if (configDamaged) showMessage(*this, 7);
}

bool Tfrm_Dorvanta::eventFilter(QObject* watched, QEvent* event) {
    if (watched == liveHSkore && event->type() == QEvent::KeyPress)
        return liveHSkoreKeyDown(*this, *static_cast<QKeyEvent*>(event));
    if (watched == liveHSkore->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        liveHSkoreMouseDown(*this, mouse->button(), mouse->position().toPoint());
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const auto button = static_cast<QMouseEvent*>(event)->button();
        if (watched == imgLogo) {
            mm1_MinimalClick(*this);
            return true;
        }
        if (std::find(backgrounds.begin(), backgrounds.end(), watched) != backgrounds.end()) {
            pnlPracMouseDown(*this, watched, button);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Tfrm_Dorvanta::mm1_KoniecClick() {
    if (settings.exitWarning && !exitConfirmed && !askQuestion(*this, 5)) return;
    if (state.closing) return;
    hide();
    state.closing = true;
    // No tick may reach the board once its panels are freed.
    timeCas->stop();
    timeKCas->stop();
    releaseBoard();
    emit terminateRequested();
}

void Tfrm_Dorvanta::closeEvent(QCloseEvent* event) {
    if (state.closing) {
        event->accept();
        return;
    }
    if (settings.exitWarning) {
        if (!askQuestion(*this, 5)) {
            event->ignore();
            return;
        }
        exitConfirmed = true;
    }
    mm1_KoniecClick();
    event->accept();
}

void Tfrm_Dorvanta::releaseBoard() {
    releaseBoardPanels(*this);
}

// --- messages -----------------------------------------------------------------------

void showMessage(Tfrm_Dorvanta& w, int n) {
    platform::MessageRequest r;
    r.caption = design::applicationTitle;
    r.text = formatMessage(w.messageTables, n, w.state.currentRow, w.infoFileName);
    r.buttons = {platform::MessageButton::Ok};
    r.defaultButton = r.escapeButton = platform::MessageButton::Ok;
    r.topLeft = w.messagePosition();
    w.services.answerer->answer(&w, r);
}

bool askQuestion(Tfrm_Dorvanta& w, int n) {
    const QuestionButtons b = questionButtons(n);
    platform::MessageRequest r;
    r.caption = design::applicationTitle;
    r.text = formatQuestion(w.messageTables, n);
    r.buttons = b.buttons;
    r.defaultButton = b.defaultButton;
    r.escapeButton = b.escapeButton;
    r.topLeft = w.messagePosition();
    return w.services.answerer->answer(&w, r) == platform::MessageButton::Yes;
}

void showFixedText(Tfrm_Dorvanta& w, FixedText text, const QString& suffix) {
    platform::MessageRequest r;
    r.caption = design::applicationTitle;
    r.text = fixedText(text, w.settings.chosenLanguage) + suffix;
    r.buttons = {platform::MessageButton::Ok};
    r.defaultButton = r.escapeButton = platform::MessageButton::Ok;
    r.topLeft = w.messagePosition();
    w.services.answerer->answer(&w, r);
}

// --- the board reset ------------------------------------------------------------------

void resetBoard(Tfrm_Dorvanta& w) {
    clearBoard(w);
    layoutSecretCells(w, 2);
    layoutCurrentRow(w, 0);
    resetGameState(w);
    numberCubes(w);
    resetCurrentRow(w);
    disablePalette(w, 1);
    unblockAllCubes(w);
    w.blockedCount = 0;
    w.btnVzdat->setEnabled(false);
    w.item("mm1_Vzdat")->setEnabled(false);
    w.btnBeton->hide();
    w.item("mm1_Zasahy")->setEnabled(false);
    w.btnPotvrd->hide();
    setNewGameCommands(w, 0, true);
    refreshStatusBar(w);
}

void closeInformationPanel(Tfrm_Dorvanta& w) {
    if (w.pnlInform->isHidden()) return;
    w.item("mm1_Inform")->setChecked(false);
    w.pnlInform->hide();
    if (w.btnNovaP->isEnabled())
        w.btnNovaP->setFocus();
    else
        w.btnNastavit->setFocus();
    if (w.state.gameRunning || w.state.playerGame) enablePaletteCubes(w, true);
}

void closeSidePanels(Tfrm_Dorvanta& w) {
    closeInformationPanel(w);
    if (w.bestScoresShown) mm1_NajSkoreClick(w);
    if (w.config.gameType == 2 && w.state.gameRunning) w.item("mm1_Obnov")->setEnabled(true);
}
