// SPDX-License-Identifier: GPL-3.0-or-later
// The language files delivered with the program against the windows, which
// say through their registries which widget shows which text: every
// component has its widgets in one window and the model names none of
// them; every menu item of the design has its entry and every menu entry
// names an item that is there; the Slovak file gives back the built-in texts
// of every window; and every English and Czech text fits the place of its
// Slovak one.

#include "app/MainDesign.h"
#include "dialogs/About.h"
#include "dialogs/Heslo.h"
#include "dialogs/Poradca.h"
#include "dialogs/Rekord.h"
#include "dialogs/Setup.h"
#include "dialogs/Statistika.h"
#include "dialogs/Synchro.h"
#include "platform/RadioGroup.h"
#include "settings/LanguageFile.h"
#include "settings/LanguageTargets.h"
#include "settings/LanguageTexts.h"
#include "support/GameDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>

#include <string>

namespace {

using C = LanguageComponent;
using settings::Language;

const QDir programFolder(QStringLiteral(DORVANTA_SOURCE_DIR "/programfolder"));

std::string keyText(const LanguageKey& key) {
    std::string s;
    for (int k : key) s += k == kKeyNotGiven ? 'x' : "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[k];
    return s;
}

std::string utf8(const QString& s) {
    return s.toStdString();
}

QList<LanguageEntry> entriesOf(Language language) {
    const LanguageFileResult read =
        loadLanguageFile(programFolder.filePath(languageFileName(language)));
    EXPECT_EQ(read.status, LanguageFileStatus::Read) << utf8(languageFileName(language));
    return read.entries;
}

// The design's menu items by their paths, separators included.
template <typename Items>
QMap<QList<int>, design::MenuDesign> byPath(const Items& items) {
    QMap<QList<int>, design::MenuDesign> out;
    QList<int> path;
    for (const design::MenuDesign& d : items) {
        path.resize(d.depth + 1, -1);
        ++path[d.depth];
        out.insert(path, d);
    }
    return out;
}

struct LanguageFiles : testing_support::GameDriver {
    void SetUp() override {
        startProgram();
        // The best-scores list makes its columns when it is first shown, the
        // coach its window when it is first opened.
        testing_support::item(*w, "mm1_NajSkore")->trigger();
        ASSERT_EQ(w->ui().liveHSkore->columnCount(), 7);
        testing_support::item(*w, "mm1_Poradca")->trigger();
        const auto dialog = [this](auto* d) {
            EXPECT_NE(d, nullptr);
            return Window{d, d ? &d->languageView() : nullptr};
        };
        // Every dialog, made as its first showing makes it; the statistics
        // window when it is first asked for.
        windows = {{w.get(), &w->languageView()}, dialog(probe->setup()),
                   dialog(probe->about()),        dialog(probe->rekord()),
                   dialog(probe->heslo()),        dialog(probe->synchro()),
                   dialog(w->findChild<Tfrm_Poradca*>()), dialog(probe->statisticsWindow())};
        for (const Window& window : windows) ASSERT_NE(window.texts, nullptr);
    }

    // The widgets that show a component's texts, as their windows registered
    // them.
    QList<QWidget*> widgetsOf(C c) const {
        QList<QWidget*> found;
        for (const Window& window : windows) found += window.texts->widgetsOf(c);
        return found;
    }

    static QString shownText(const QWidget* widget) {
        if (widget->isWindow()) return widget->windowTitle();
        // A page of a page control shows its caption on its tab.
        if (const QWidget* stack = widget->parentWidget())
            if (auto* tabs = qobject_cast<const QTabWidget*>(stack->parentWidget()))
                return tabs->tabText(tabs->indexOf(const_cast<QWidget*>(widget)));
        if (auto* b = qobject_cast<const QAbstractButton*>(widget)) return b->text();
        if (auto* l = qobject_cast<const QLabel*>(widget)) return l->text();
        if (auto* g = qobject_cast<const QGroupBox*>(widget)) return g->title();
        if (auto* p = qobject_cast<const platform::Panel*>(widget)) return p->caption();
        return QString();
    }

    struct Window {
        QWidget* window;
        const LanguageView* texts;
    };
    // The main window, the five dialogs, the coach's window and the
    // statistics window.
    QList<Window> windows;
};

// Every component of the language files is shown by widgets of exactly one
// window, which registered them as it built them; the main window has a
// place for every menu item, status panel and list column of its design.
TEST_F(LanguageFiles, EveryComponentHasItsWidgetsInExactlyOneWindow) {
    for (int i = 1; i <= static_cast<int>(lastLanguageComponent); ++i) {
        const C c = static_cast<C>(i);
        int registering = 0;
        for (const Window& window : windows) {
            const QList<QWidget*> widgets = window.texts->widgetsOf(c);
            if (widgets.isEmpty()) continue;
            ++registering;
            for (const QWidget* widget : widgets) {
                ASSERT_NE(widget, nullptr) << "component " << i;
                EXPECT_EQ(widget->window(), window.window) << "component " << i;
            }
        }
        EXPECT_EQ(registering, 1) << "component " << i;
    }

    const TextPlaces places = w->languageView().places();
    const QList<QList<int>> paths = design::mainMenuPaths();
    EXPECT_EQ(places.mainMenuItems, QSet<QList<int>>(paths.begin(), paths.end()));
    EXPECT_EQ(places.popupItems, static_cast<int>(design::popupMenu().size()));
    EXPECT_EQ(places.statusPanels, w->ui().stbrStavRiad->panelCount());
    EXPECT_EQ(places.listColumns, w->ui().liveHSkore->columnCount());
    for (qsizetype i = 1; i < windows.size(); ++i) {
        const TextPlaces dialog = windows[i].texts->places();
        EXPECT_TRUE(dialog.mainMenuItems.isEmpty() && dialog.popupItems == 0 &&
                    dialog.statusPanels == 0 && dialog.listColumns == 0);
    }
}

// No folder of the model names a widget, a menu item or a window: the texts
// reach their widgets through the registries of the windows alone.
TEST_F(LanguageFiles, TheModelNamesNoWidget) {
    QSet<QString> names;
    for (const Window& window : windows) {
        names.insert(window.window->objectName());
        for (const QObject* o : window.window->findChildren<QObject*>())
            if (!o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_")))
                names.insert(o->objectName());
    }
    ASSERT_GT(names.size(), 300);
    const QDir source(QStringLiteral(DORVANTA_SOURCE_DIR));
    int files = 0;
    for (const char* folder : {"settings", "rules", "records", "game", "system"}) {
        const QDir dir(source.filePath(QString::fromLatin1(folder)));
        for (const QString& name : dir.entryList({"*.h", "*.cpp"}, QDir::Files)) {
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << utf8(file.fileName());
            const QString text = QString::fromUtf8(file.readAll());
            ++files;
            for (const QString& widget : std::as_const(names))
                EXPECT_FALSE(text.contains(u'"' + widget + u'"'))
                    << folder << "/" << utf8(name) << " names " << utf8(widget);
        }
    }
    EXPECT_GT(files, 50);
}

TEST_F(LanguageFiles, MenuEntriesNameTheItemsOfTheDesign) {
    const auto mainItems = byPath(design::mainMenu());
    QMap<QList<int>, design::MenuDesign> popupItems;
    for (int i = 0; i < static_cast<int>(design::popupMenu().size()); ++i)
        popupItems.insert({i}, design::popupMenu()[static_cast<std::size_t>(i)]);

    for (Language language : {Language::English, Language::Slovak, Language::Czech}) {
        const std::string file = utf8(languageFileName(language));
        QSet<QList<int>> mainSeen, popupSeen;
        for (const LanguageEntry& e : entriesOf(language)) {
            const LanguageTarget t = languageTarget(e.key);
            const bool popup = t.kind == TargetKind::PopupMenuItem;
            if (t.kind != TargetKind::MainMenuItem && !popup) continue;
            const QList<int> path = popup ? QList<int>{t.index} : t.menuPath;
            const auto& items = popup ? popupItems : mainItems;
            ASSERT_TRUE(items.contains(path)) << file << ": no menu item " << keyText(e.key);
            const design::MenuDesign& d = items[path];
            EXPECT_FALSE(d.flags & design::Separator) << file << " " << keyText(e.key);
            (popup ? popupSeen : mainSeen).insert(path);
            // Shortcuts are the design's in every language; an item without
            // one has no second text, so that none is added.
            EXPECT_EQ(utf8(e.secondText.value_or(QString())), d.shortcut)
                << file << " " << keyText(e.key);
            EXPECT_EQ(e.secondText.has_value(), *d.shortcut != '\0')
                << file << " " << keyText(e.key);
            if (language == Language::Slovak) {
                EXPECT_EQ(utf8(e.text), d.caption) << keyText(e.key);
                // The window's menus follow the design, so the path finds
                // the same item there.
                QAction* a = popup ? w->popupItems().value(t.index) : nullptr;
                if (!popup) {
                    QList<QAction*> level = w->menuBar()->actions();
                    for (qsizetype i = 0; i < path.size(); ++i) {
                        a = level.value(path[i]);
                        ASSERT_NE(a, nullptr) << keyText(e.key);
                        if (a->menu()) level = a->menu()->actions();
                    }
                }
                ASSERT_NE(a, nullptr) << keyText(e.key);
                EXPECT_EQ(utf8(a->objectName()), d.name) << keyText(e.key);
            }
        }
        for (auto it = mainItems.cbegin(); it != mainItems.cend(); ++it)
            if (!(it->flags & design::Separator)) {
                EXPECT_TRUE(mainSeen.contains(it.key())) << file << " lacks " << it->name;
            }
        for (auto it = popupItems.cbegin(); it != popupItems.cend(); ++it)
            if (!(it->flags & design::Separator)) {
                EXPECT_TRUE(popupSeen.contains(it.key())) << file << " lacks " << it->name;
            }
    }
}

TEST_F(LanguageFiles, SlovakFileGivesBackTheBuiltInTexts) {
    const MainWidgets& u = w->ui();
    MessageTables builtIn;
    installBuiltInTexts(builtIn);
    // The status-bar panels that carry a label: the others show values.
    QSet<int> labelPanels = {0, 8, 10, 12};
    QSet<int> columns = {0, 1, 2, 3, 4, 5, 6};
    ItemListCollector items;

    for (const LanguageEntry& e : entriesOf(Language::Slovak)) {
        const LanguageTarget t = languageTarget(e.key);
        const QString stored = decoratedText(t, e.text);
        const std::string key = keyText(e.key);
        // The item lists of the settings dialog's radio groups.
        if (const auto committed = items.take(t, e.text)) {
            const QList<QWidget*> groups = widgetsOf(t.commitsTo);
            ASSERT_EQ(groups.size(), 1) << key;
            auto* group = qobject_cast<platform::RadioGroup*>(groups[0]);
            ASSERT_NE(group, nullptr) << key;
            EXPECT_EQ(group->items(), *committed) << key;
        }
        switch (t.kind) {
        case TargetKind::Caption:
        case TargetKind::EditHint: {
            const QList<QWidget*> widgets = widgetsOf(t.component);
            EXPECT_FALSE(widgets.isEmpty()) << key << " names no component";
            for (QWidget* widget : widgets) {
                ASSERT_NE(widget, nullptr) << key << " names a component that is not there";
                if (t.kind == TargetKind::EditHint) {
                    EXPECT_EQ(utf8(e.text), utf8(widget->toolTip())) << key;
                    continue;
                }
                EXPECT_EQ(utf8(stored), utf8(shownText(widget))) << key;
                // A hint the window has is given back; one it has not is not
                // added.
                if (t.secondText != SecondTextUse::Ignored) {
                    EXPECT_EQ(utf8(e.secondText.value_or(QString())), utf8(widget->toolTip()))
                        << key;
                }
            }
            break;
        }
        case TargetKind::StatusPanel:
            EXPECT_TRUE(labelPanels.remove(t.index)) << key;
            EXPECT_EQ(utf8(stored), utf8(u.stbrStavRiad->panelText(t.index))) << key;
            break;
        case TargetKind::ListColumn:
            EXPECT_TRUE(columns.remove(t.index)) << key;
            ASSERT_LT(t.index, u.liveHSkore->columnCount()) << key;
            EXPECT_EQ(utf8(stored), utf8(u.liveHSkore->horizontalHeaderItem(t.index)->text()))
                << key;
            break;
        case TargetKind::Message:
            EXPECT_EQ(utf8(stored), utf8(builtIn.messages[static_cast<std::size_t>(t.index)]))
                << key;
            break;
        case TargetKind::Question:
            // Loaded questions stand between two spaces; the built-in ones
            // have the two after them only.
            EXPECT_EQ(utf8(stored), utf8(QStringLiteral("  ") +
                                         builtIn.questions[static_cast<std::size_t>(t.index)]))
                << key;
            break;
        case TargetKind::TimePlaceholder:
            EXPECT_EQ(utf8(stored), utf8(probe->timePlaceholder()));
            break;
        case TargetKind::RecordAnnouncement:
            EXPECT_EQ(utf8(stored), utf8(builtInRecordAnnouncement()));
            break;
        case TargetKind::ArchiveStatus:
            EXPECT_EQ(utf8(stored), utf8(probe->archiveStatus()));
            break;
        case TargetKind::SavedGameFilter:
            // The design names the saved games in English; the Slovak file
            // in Slovak.
            EXPECT_EQ(utf8(stored), "Dátový súbor Dorvanta");
            break;
        case TargetKind::SpokenText:
            EXPECT_EQ(utf8(stored), utf8(builtInSpokenText(static_cast<SpokenText>(t.index))))
                << key;
            break;
        case TargetKind::CoachText:
            EXPECT_EQ(utf8(stored), utf8(builtInCoachText(static_cast<CoachText>(t.index)))) << key;
            break;
        case TargetKind::StatisticsText:
            EXPECT_EQ(utf8(stored),
                      utf8(builtInStatisticsText(static_cast<StatisticsText>(t.index))))
                << key;
            break;
        default:
            break;
        }
    }
    EXPECT_TRUE(labelPanels.isEmpty());
    EXPECT_TRUE(columns.isEmpty());
}

// --- fitting ------------------------------------------------------------------------

// Where a text stands: the width it may take and its font.
struct Place {
    int room = 0;
    bool bold = false;
    int pixelSize = design::fontPixelSize;
};

// What a push button's frame and margins, a panel's bevels, a check box's or
// radio button's mark and a group's frame take of their widths.
constexpr int kButtonMargins = 6;
constexpr int kPanelMargins = 4;
constexpr int kMarkWidth = 20;
constexpr int kFrameMargins = 16;

// The room of a text whose place is not simply its widget's: labels that
// take the width of their texts and must keep clear of what stands beside
// them, and the check box that lies on a frame.
std::optional<Place> specialPlace(C c) {
    switch (c) {
    // The check box lies on the frame of rgProstredie, 18 pixels in, and
    // must end before the frame's right edge.
    case C::Setup_cbxProstredie:
        return Place{133 - 18 - kPanelMargins - kMarkWidth};
    // The Info box: "Číslo hry" ends before the EASY/GOLD label, "Rekord
    // hry" before the panel of option letters.
    case C::Setup_lblCislo:
        return Place{111 - 54};
    case C::Setup_lblObtiaz:
        return Place{197 - 54 - kPanelMargins};
    case C::Setup_lblRekord:
        return Place{147 - 54};
    // The synchronisation dialog: its heading in the dialog, its texts in
    // their panel; the failure text right-aligned with the bar, clear of
    // "Štart".
    case C::Synchro_lblUvod:
        return Place{245 - 8, true};
    case C::Synchro_lblText01:
    case C::Synchro_lblText02:
        return Place{226 - 6};
    case C::Synchro_lblText03:
    case C::Synchro_lblText04:
        return Place{226 - 6, true};
    case C::Synchro_lblChyba:
        return Place{210 - 78, true};
    // The password dialog: the authorisation label ends before its field,
    // the password label is right-aligned in 92 pixels, the two lines are
    // centred in the dialog.
    case C::Heslo_lblATX:
        return Place{114 - 16 - 4};
    case C::Heslo_lblHSL:
        return Place{92};
    case C::Heslo_lblText01:
    case C::Heslo_lblText02:
        return Place{296 - 6};
    // Main-window labels: "Rekord" and "neprekonaný!" end before "Zásah".
    case C::lblRekord:
    case C::lblNeprekon:
        return Place{639 - 548 - 2, true};
    case C::lblHSkore:
    case C::lblInform:
        return Place{360 - kPanelMargins, true, 13};
    // The coach's headings over the columns of its lists.
    case C::Poradca_lblRiadok:
        return Place{36};
    case C::Poradca_lblKody:
    case C::Poradca_lblBity:
        return Place{52};
    case C::Poradca_lblHrany:
    case C::Poradca_lblNajlepsi:
        return Place{130};
    // The statistics window: each label of the summary ends before its value.
    case C::Statistika_lblHry:
    case C::Statistika_lblVyhry:
    case C::Statistika_lblUspesnost:
    case C::Statistika_lblSeria:
    case C::Statistika_lblNajSeria:
    case C::Statistika_lblRiadky:
    case C::Statistika_lblNajRiadky:
    case C::Statistika_lblSkore:
    case C::Statistika_lblNajSkore:
    case C::Statistika_lblCas:
        return Place{140};
    default:
        return std::nullopt;
    }
}

// The room a caption has in the widget that shows it: what is left of its
// width beside a button's frame, a panel's bevels, a check box's mark or a
// group's frame.
std::optional<Place> widgetPlace(const QWidget* widget) {
    if (!widget) return std::nullopt;
    if (qobject_cast<const QPushButton*>(widget)) return Place{widget->width() - kButtonMargins};
    if (qobject_cast<const platform::Panel*>(widget)) return Place{widget->width() - kPanelMargins};
    if (qobject_cast<const QCheckBox*>(widget)) return Place{widget->width() - kMarkWidth};
    if (qobject_cast<const QGroupBox*>(widget)) return Place{widget->width() - kFrameMargins};
    return std::nullopt;
}

TEST_F(LanguageFiles, EveryTextFitsThePlaceOfItsSlovakText) {
    const MainWidgets& u = w->ui();
    const QFont base = QApplication::font();
    const auto width = [&](const QString& text, const Place& p) {
        QFont f = base;
        f.setBold(p.bold);
        f.setPixelSize(p.pixelSize);
        return QFontMetrics(f).horizontalAdvance(text);
    };
    // Item lines of the settings dialog by their group: the narrowest row
    // of each group, where another control stands beside it.
    const QMap<QString, int> itemRooms = {
        {"510", 256 - 160 - kMarkWidth},                                // beside cobxPozicieAll
        {"511", 94 - kMarkWidth},                                       // beside cobxKockyAll
        {"512", 127 - kMarkWidth},       {"513", 147 - 4 - kMarkWidth}, // before cbxSpravPoz
        {"514", 352 - 212 - kMarkWidth},                                // before cbxOdNuly
        {"520", 133 - kMarkWidth},       {"522", 113 - kMarkWidth},
        {"S20", 226 - kFrameMargins - kMarkWidth}, // the statistics window's period
    };

    // The place of a target in the built windows, or by its design.
    const auto placeOf = [&](const LanguageTarget& t,
                             const LanguageKey& key) -> std::optional<Place> {
        switch (t.kind) {
        case TargetKind::StatusPanel:
            return Place{u.stbrStavRiad->panel(t.index).width - kPanelMargins};
        case TargetKind::TimePlaceholder:
            return Place{u.stbrStavRiad->panel(11).width - kPanelMargins};
        case TargetKind::ArchiveStatus:
            return Place{u.stbrStavRiad->panel(13).width - kPanelMargins};
        case TargetKind::ListColumn:
            return Place{u.liveHSkore->columnWidth(t.index) - kButtonMargins};
        case TargetKind::ItemLine:
            return Place{itemRooms.value(QString::fromStdString(keyText(key).substr(0, 3)))};
        case TargetKind::Caption:
            break;
        default:
            return std::nullopt;
        }
        if (auto p = specialPlace(t.component)) return p;
        if (auto p = widgetPlace(widgetsOf(t.component).value(0))) return p;
        // A label of the main window has the place and font of its design row.
        for (const design::LabelDesign& l : design::labels())
            if (l.rect.width() > 0 && l.text == t.component)
                return Place{l.rect.width(), bool(l.flags & design::Bold),
                             l.pixelSize ? l.pixelSize : design::fontPixelSize};
        return std::nullopt;
    };

    QMap<std::string, LanguageEntry> slovak;
    for (const LanguageEntry& e : entriesOf(Language::Slovak)) slovak.insert(keyText(e.key), e);

    int measured = 0;
    for (Language language : {Language::English, Language::Czech}) {
        const std::string file = utf8(languageFileName(language));
        QMap<C, int> headings; // the new-record dialog's column headings
        for (const LanguageEntry& e : entriesOf(language)) {
            const std::string key = keyText(e.key);
            const LanguageTarget t = languageTarget(e.key);
            ASSERT_TRUE(slovak.contains(key)) << file << " " << key;
            const LanguageEntry& sk = slovak[key];

            if (t.component >= C::Rekord_lblCislo && t.component <= C::Rekord_lblMeno) {
                headings.insert(t.component, width(e.text, Place{}));
                continue;
            }
            if (t.component == C::Setup_cbxProstredie) {
                EXPECT_LE(environmentBoxWidth(e.text), 133 - 18 - kPanelMargins) << file;
            }
            QString text = decoratedText(t, e.text);
            QString slovakText = decoratedText(t, sk.text);
            std::optional<Place> place = placeOf(t, e.key);
            if (t.kind == TargetKind::VersionBase) {
                text += QStringLiteral("  2.1");
                slovakText += QStringLiteral("  2.1");
                place = Place{169 - 63 - kPanelMargins};
            }
            if (t.kind == TargetKind::RecordAnnouncement) {
                text = formatRecordAnnouncement(e.text, 192, 9999);
                slovakText = formatRecordAnnouncement(sk.text, 192, 9999);
                place = Place{408 - 8, true};
            }
            if (!place) continue;
            ++measured;
            const int allowed = std::max(place->room, width(slovakText, *place));
            EXPECT_LE(width(text, *place), allowed)
                << file << " " << key << " \"" << utf8(text) << "\" is wider than its place ("
                << allowed << " pixels; the Slovak \"" << utf8(slovakText) << "\" takes "
                << width(slovakText, *place) << ")";
        }
        // Each heading of the new-record dialog stands centred on its
        // column; neighbours must keep 4 pixels apart, and the first and the
        // last stay inside their 393-pixel group.
        const std::array<int, 6>& centres = Tfrm_Rekord::columnCentres;
        QList<int> widths = headings.values();
        ASSERT_EQ(widths.size(), 6) << file;
        EXPECT_GE(centres[0] - widths[0] / 2, 2) << file;
        EXPECT_LE(centres[5] + widths[5] / 2, 393 - 2) << file;
        for (std::size_t i = 0; i + 1 < centres.size(); ++i)
            EXPECT_LE(widths[static_cast<qsizetype>(i)] / 2 +
                          widths[static_cast<qsizetype>(i + 1)] / 2 + 4,
                      centres[i + 1] - centres[i])
                << file << " headings " << i << " and " << i + 1;
    }
    EXPECT_GT(measured, 100);
}

} // namespace
