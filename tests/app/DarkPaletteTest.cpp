// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on a desktop with a dark palette: every text stays as readable
// as the design makes it on a light desktop (read from the pixels drawn,
// each text against what lies behind it), the colours the design fills its
// panels with stay as they are, and every window, panel, tab and favourite
// button takes the desktop's button face. The palette changes while the
// windows are open, as when the desktop switches its colours.

#include "dialogs/About.h"
#include "dialogs/Heslo.h"
#include "dialogs/Rekord.h"
#include "dialogs/Setup.h"
#include "dialogs/Synchro.h"
#include "platform/DesignColour.h"
#include "support/GameDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using platform::contrastRatio;
using platform::Panel;
using testing_support::item;

namespace {

// A desktop's dark palette, as KDE's Breeze Dark gives it: the windows'
// background a little darker than the buttons' face, light texts, grey
// disabled texts.
QPalette darkPalette() {
    const QColor window(42, 46, 50), button(49, 54, 59), base(27, 30, 32), text(252, 252, 252);
    QPalette p(text, button, button.lighter(150), button.darker(200), button.darker(130), text,
               Qt::white, base, window);
    p.setColor(QPalette::AlternateBase, QColor(35, 38, 41));
    p.setColor(QPalette::Highlight, QColor(61, 174, 233));
    p.setColor(QPalette::HighlightedText, text);
    p.setColor(QPalette::Link, QColor(29, 153, 243));
    p.setColor(QPalette::ToolTipBase, button);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(161, 169, 177));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(110, 116, 122));
    return p;
}

// A text a window shows, and where (in the window's coordinates).
struct TextPlace {
    QString what;
    QRect rect;
};

QString nameOf(const QWidget* w, const QString& text) {
    return w->objectName() + QStringLiteral(" \"") + text + QLatin1Char('"');
}

// Every text the window shows: captions of panels, labels, buttons, check
// boxes and radio buttons, titles of groups and tabs, fields, the status
// bar's panels and the best-scores list's header and rows.
QList<TextPlace> textPlaces(QWidget* window) {
    QList<TextPlace> places;
    const auto add = [&](const QWidget* w, const QString& text, const QRect& local) {
        if (text.trimmed().isEmpty() || local.isEmpty()) return;
        places.append({nameOf(w, text), QRect(w->mapTo(window, local.topLeft()), local.size())});
    };
    const auto* main = qobject_cast<Tfrm_Dorvanta*>(window);
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != window) continue;
        // Not under a panel of the board stacked above it (the panels of a
        // frozen row stand on a layer of their own, a plain widget).
        const QWidget* parent = w->parentWidget();
        const bool onClient =
            main && parent &&
            (parent == main->ui().client ||
             (parent->parentWidget() == main->ui().client && !qobject_cast<const Panel*>(parent)));
        if (onClient && !testing_support::seenByPlayer(*main, w)) continue;
        if (auto* p = qobject_cast<Panel*>(w)) {
            add(p, p->caption(), p->innerRect());
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->pixmap().isNull()) add(l, l->text(), l->contentsRect());
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            QStyleOptionButton o;
            o.initFrom(b);
            add(b, b->text(), b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b));
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            QStyleOptionButton o;
            o.initFrom(c);
            add(c, c->text(), c->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, c));
        } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
            QStyleOptionButton o;
            o.initFrom(r);
            add(r, r->text(), r->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, r));
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            QStyleOptionGroupBox o;
            o.initFrom(g);
            o.text = g->title();
            o.subControls = QStyle::SC_GroupBoxLabel;
            add(g, g->title(),
                g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g));
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                add(t, t->tabText(i), t->tabRect(i).adjusted(4, 3, -4, -2));
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            add(e, e->text(), e->rect().adjusted(3, 3, -3, -3));
        } else if (auto* s = qobject_cast<platform::StatusBar*>(w)) {
            for (int i = 0; i < s->panelCount(); ++i)
                add(s, s->panelText(i), s->panelRect(i).adjusted(2, 2, -3, -2));
        } else if (auto* h = qobject_cast<QHeaderView*>(w)) {
            for (int i = 0; i < h->count(); ++i)
                add(h, h->model()->headerData(i, h->orientation()).toString(),
                    QRect(h->sectionViewportPosition(i), 0, h->sectionSize(i), h->height())
                        .adjusted(2, 2, -2, -2));
        } else if (auto* list = qobject_cast<QTableWidget*>(w)) {
            for (int row = list->rowAt(0); row >= 0 && row < list->rowAt(0) + 4; ++row)
                for (int column = 0; column < list->columnCount(); ++column)
                    if (const QTableWidgetItem* cell = list->item(row, column))
                        add(list->viewport(), cell->text(),
                            list->visualItemRect(cell).adjusted(1, 1, -1, -1));
        }
    }
    return places;
}

// How far the drawn text stands out from what lies behind it: the most
// frequent colour of its place is the background, the pixel that stands out
// most is the text.
double drawnContrast(const QImage& picture, const QRect& place) {
    QHash<QRgb, int> counts;
    const QRect r = place & picture.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) ++counts[picture.pixel(x, y) | 0xFF000000];
    QRgb background = 0;
    int most = 0;
    for (auto i = counts.cbegin(); i != counts.cend(); ++i)
        if (i.value() > most) {
            most = i.value();
            background = i.key();
        }
    double contrast = 1;
    for (auto i = counts.cbegin(); i != counts.cend(); ++i)
        contrast = std::max(contrast, contrastRatio(QColor(i.key()), QColor(background)));
    return contrast;
}

QImage picture(QWidget* window) {
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

struct DarkPalette : testing_support::GameDriver {
    void TearDown() override { QApplication::setPalette(light); }

    void toDark() {
        QApplication::setPalette(darkPalette());
        QApplication::processEvents();
    }
    void toLight() {
        QApplication::setPalette(light);
        QApplication::processEvents();
    }

    // Reads every text of the window on the light desktop, then on the dark
    // one, and expects each to stand out there at least as much as on the
    // light one, or as much as a text needs to be read easily.
    void expectReadableInTheDark(QWidget* window, const char* state) {
        SCOPED_TRACE(state);
        const QList<TextPlace> places = textPlaces(window);
        ASSERT_FALSE(places.isEmpty());
        const QImage onLight = picture(window);
        toDark();
        const QImage onDark = picture(window);
        toLight();
        for (const TextPlace& place : places) {
            const double wanted = std::min(drawnContrast(onLight, place.rect), 4.5);
            EXPECT_GE(drawnContrast(onDark, place.rect), 0.8 * wanted)
                << place.what.toStdString() << " stands out " << drawnContrast(onLight, place.rect)
                << " on the light desktop";
        }
        ++windowsRead;
    }

    // The dialog that `open` shows modally, read as above, then closed.
    template <typename Dialog>
    void expectDialogReadable(const std::function<void()>& open, const char* state,
                              const std::function<void(Dialog*)>& prepare = {}) {
        bool shown = false;
        QTimer::singleShot(0, w.get(), [&] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << state;
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
            shown = true;
            if (prepare) prepare(dialog);
            expectReadableInTheDark(dialog, state);
            dialog->reject();
        });
        open();
        EXPECT_TRUE(shown) << state;
    }

    const QPalette light = QApplication::palette();
    int windowsRead = 0;
};

TEST_F(DarkPalette, EveryTextOfTheMainWindowStaysReadable) {
    startProgram();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    expectReadableInTheDark(w.get(), "at the start");

    // Grey cubes with numbers, a row played, a record out of reach, two
    // favourites stored, the second one chosen.
    configure([](GameConfig& c) { c.cubeLook = CubeLook::Grey; });
    newGame();
    playRow(missRow());
    tickDownTo(1000);
    ASSERT_TRUE(w->ui().lblNeprekon->isVisible());
    for (int n : {1, 2}) {
        QTest::mousePress(w->ui().pnlFavourite[static_cast<size_t>(n)], Qt::RightButton, {},
                          QPoint(5, 5));
        QTest::mouseRelease(w->ui().pnlFavourite[static_cast<size_t>(n)], Qt::RightButton, {},
                            QPoint(5, 5));
    }
    ASSERT_TRUE(w->model().settings().favourite(1).set);
    expectReadableInTheDark(w.get(), "a game of numbered cubes");

    item(*w, "mm1_NajSkore")->trigger();
    ASSERT_TRUE(w->ui().pnlHSkore->isVisible());
    expectReadableInTheDark(w.get(), "the best scores");
    item(*w, "mm1_NajSkore")->trigger();
    item(*w, "mm1_Inform")->trigger();
    expectReadableInTheDark(w.get(), "the information text");

    // The empty slots of the Chaos fill, marked "- C -", over the rows the
    // computer played.
    start(5, 11);
    probe->model().preferences().setSetting(settings::Flag::ChaosMarking, true);
    QTest::mouseClick(w->ui().pnlHra[3], Qt::LeftButton);
    newGame();
    ASSERT_TRUE(w->model().state().chaosSecondPhase());
    expectReadableInTheDark(w.get(), "the Chaos fill");
    EXPECT_EQ(windowsRead, 5);
}

TEST_F(DarkPalette, EveryTextOfTheDialogsStaysReadable) {
    startProgram();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    expectDialogReadable<Tfrm_About>([this] { item(*w, "mm1_Oprograme")->trigger(); },
                                     "the about box");
    expectDialogReadable<Tfrm_Setup>([this] { item(*w, "mm1_Nastav")->trigger(); },
                                     "the settings' games");
    expectDialogReadable<Tfrm_Setup>(
        [this] { item(*w, "mm1_Nastav")->trigger(); }, "the basic settings",
        [](Tfrm_Setup* d) { d->findChild<QTabWidget*>()->setCurrentIndex(1); });

    // The dialogs a game opens, shown as it shows them.
    Tfrm_Heslo password(w.get());
    password.preparePasswordDialog(0);
    password.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&password));
    expectReadableInTheDark(&password, "the password dialog");
    password.hide();

    Tfrm_Rekord record(w.get());
    record.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&record));
    expectReadableInTheDark(&record, "the new-record dialog");
    record.hide();

    Tfrm_Synchro exchange(w.get());
    exchange.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&exchange));
    exchange.exchangeEnded(false);
    expectReadableInTheDark(&exchange, "an exchange that failed");
    exchange.exchangeEnded(true);
    expectReadableInTheDark(&exchange, "an exchange done");
    EXPECT_EQ(windowsRead, 7);
}

// On the dark desktop the windows, the panels, the raised tabs and the
// empty favourite buttons are its button face, and what the design fills
// with its own colours keeps them.
TEST_F(DarkPalette, TheWindowsTakeTheButtonFaceAndKeepTheDesignsFills) {
    start(7, 19, true, CubeLook::Coloured);
    newGame();
    toDark();
    const QColor face = darkPalette().color(QPalette::Button);
    const QImage shown = picture(w->ui().client);
    // The fill of a panel, beside its caption.
    const auto fillOf = [&](const Panel* panel) {
        return shown.pixelColor(panel->mapTo(w->ui().client, panel->innerRect().topLeft()));
    };
    EXPECT_EQ(shown.pixelColor(1, 200), face) << "the window";
    EXPECT_EQ(shown.pixelColor(600, 300), face) << "the window's frame panel";
    EXPECT_EQ(fillOf(w->ui().pnlCisla), face);
    EXPECT_EQ(fillOf(w->ui().pnlHra[2]), face) << "a raised tab";
    EXPECT_EQ(fillOf(w->ui().pnlFavourite[1]), face) << "an empty favourite";
    EXPECT_EQ(fillOf(w->board().rowCells[0]), face) << "an empty cell";
    EXPECT_EQ(shown.pixelColor(5, w->ui().stbrStavRiad->y() + 1), face) << "the status bar";

    EXPECT_EQ(fillOf(w->ui().pnlHra[1]), QColor(0xBE, 0xC8, 0xD4)) << "the pressed tab";
    EXPECT_EQ(fillOf(w->board().secretCells[0]), QColor(0xB8, 0xB8, 0xB8)) << "the code";
    EXPECT_EQ(fillOf(w->ui().pnlK[1]), QColor(0x00, 0x00, 0x00)) << "cube 1";
    EXPECT_EQ(fillOf(w->ui().pnlK[13]), QColor(0xFF, 0xCC, 0x99)) << "cube 13";
    EXPECT_EQ(fillOf(w->ui().pnlZasah), QColor(Qt::black)) << "the hit marker";
    EXPECT_EQ(fillOf(w->ui().pnlMimo), QColor(Qt::white)) << "the displaced marker";

    Tfrm_About about(w.get());
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    EXPECT_EQ(picture(&about).pixelColor(2, 2), face) << "a dialog";
}

} // namespace
