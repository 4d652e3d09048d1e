// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the real window the way a player does, for the tests of the window:
// a configuration, new games with a chosen code, cubes placed by double
// clicks or dragged, rows confirmed, and the clock ticked on demand.
#pragma once

#include "app/Hlavny.h"
#include "app/Program.h"
#include "platform/Panel.h"
#include "platform/StatusBar.h"
#include "support/Mouse.h"
#include "support/WindowFakes.h"
#include "support/WindowProbe.h"

#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace testing_support {

struct GameDriver : ::testing::Test {
    FakeServices fakes;
    std::unique_ptr<Tfrm_Dorvanta> w;
    std::unique_ptr<WindowProbe> probe;

    // A fresh program with the default configuration.
    void startProgram() {
        probe.reset();
        w = createProgramWindows(fakes.services());
        probe = std::make_unique<WindowProbe>(*w);
        w->show();
    }
    // A fresh program with this size, rule and look.
    void start(int positions = 7, int cubes = 19, bool cubeOnce = true,
               CubeLook look = CubeLook::Coloured) {
        startProgram();
        configure([&](GameConfig& c) {
            c.positionCount = positions;
            c.cubeCount = cubes;
            c.cubeOnce = cubeOnce;
            c.cubeLook = look;
        });
    }
    template <typename Change>
    void configure(Change change) {
        GameConfig c = w->model().config();
        change(c);
        w->applyConfiguration(c);
    }

    // "Nová hra - počítač"; with `code` given, the computer hides that code.
    void newGame(const std::vector<int>& code = {}) {
        for (int cube : code) fakes.random->queue({cube - 1});
        w->ui().btnNovaP->click();
    }

    platform::Panel* cube(int n) const { return w->ui().pnlK[static_cast<size_t>(n)]; }
    QPoint cellCentre(int i) const {
        return w->board().rowCells[static_cast<size_t>(i)]->geometry().center();
    }
    void doubleClick(platform::Panel* p) { testing_support::doubleClick(p, w->ui().client); }
    void placeCube(int n) { doubleClick(cube(n)); }
    // Presses the panel at its centre, moves it so that its centre lands on
    // `target` (client coordinates) and releases it there.
    void drag(platform::Panel* p, QPoint target, Qt::KeyboardModifiers modifiers = {}) {
        const QPoint grab(p->width() / 2, p->height() / 2);
        sendMouse(p, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton, modifiers);
        sendMouse(p, QEvent::MouseMove, target - p->pos(), Qt::NoButton, Qt::LeftButton, modifiers);
        sendMouse(p, QEvent::MouseButtonRelease, grab, Qt::LeftButton, Qt::NoButton, modifiers);
    }
    void rightClick(platform::Panel* p, Qt::KeyboardModifiers modifiers = {}) {
        sendMouse(p, QEvent::MouseButtonPress, {5, 5}, Qt::RightButton, Qt::RightButton, modifiers);
        sendMouse(p, QEvent::MouseButtonRelease, {5, 5}, Qt::RightButton, Qt::NoButton, modifiers);
    }
    // Fills the current row with the given cubes by double clicks and confirms it.
    void playRow(const std::vector<int>& cubes) {
        for (int c : cubes) placeCube(c);
        ASSERT_TRUE(w->ui().btnOk->isEnabled());
        w->ui().btnOk->click();
    }
    std::vector<int> secret() const {
        const auto& code = w->model().state().secretCode;
        return {code.begin(), code.begin() + w->model().config().positionCount};
    }
    // A row with no cube of the code.
    std::vector<int> missRow() const {
        const auto& code = w->model().state().secretCode;
        std::vector<int> row;
        for (int c = 1; c <= w->model().config().cubeCount &&
                        static_cast<int>(row.size()) < w->model().config().positionCount;
             ++c)
            if (std::find(code.begin(), code.end(), c) == code.end()) row.push_back(c);
        return row;
    }
    // Plays rows without a cube of the code until `row` is the current row.
    void playToRow(int row) {
        while (w->model().state().currentRow < row) playRow(missRow());
    }

    // A tick of the game clock after `seconds` of the fake clock; the real
    // timer is stopped so that only the test's ticks count.
    void tickAfter(double seconds) {
        w->ui().timeCas->stop();
        fakes.clock->advance(static_cast<qint64>(seconds * 1000));
        probe->tick();
    }
    // One late tick that brings the score down to `score`.
    void tickDownTo(int score) { tickAfter(w->model().state().score - score - 1); }

    QString panel(int i) const { return w->ui().stbrStavRiad->panelText(i); }
    QStringList texts() const {
        QStringList t;
        for (const auto& r : fakes.answerer->shown()) t << r.text;
        return t;
    }
};

// Visible and not wholly covered by a panel stacked above it in the client area.
// Where a widget stands on the client area, whatever lies between (the
// layer of a frozen row).
inline QRect placeOnClient(const Tfrm_Dorvanta& w, const QWidget* widget) {
    return QRect(widget->mapTo(w.ui().client, QPoint(0, 0)), widget->size());
}

inline bool seenByPlayer(const Tfrm_Dorvanta& w, const QWidget* widget) {
    if (!widget->isVisible()) return false;
    const QWidget* client = w.ui().client;
    // Where the widget stands in the client area's stack: itself, or the
    // layer of a frozen row that holds it.
    const QWidget* inStack = widget;
    while (inStack->parentWidget() && inStack->parentWidget() != client)
        inStack = inStack->parentWidget();
    const QRect place = placeOnClient(w, widget);
    const QObjectList& stack = client->children(); // bottom first
    for (qsizetype i = stack.indexOf(inStack) + 1; i < stack.size(); ++i) {
        const auto* above = qobject_cast<const QWidget*>(stack[i]);
        if (!above || !above->isVisible()) continue;
        // A panel above it, or one on the layer of a later frozen row.
        QList<const platform::Panel*> panels;
        if (const auto* p = qobject_cast<const platform::Panel*>(above)) panels << p;
        for (const platform::Panel* p : above->findChildren<const platform::Panel*>(
                 Qt::FindDirectChildrenOnly))
            if (!qobject_cast<const platform::Panel*>(above)) panels << p;
        for (const platform::Panel* p : panels)
            if (p->isVisible() && placeOnClient(w, p).contains(place))
                return false;
    }
    return true;
}

} // namespace testing_support
