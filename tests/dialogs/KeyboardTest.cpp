// SPDX-License-Identifier: GPL-3.0-or-later
// Every dialog, and the coach's window, is used with the keyboard alone: Tab
// reaches each control that takes a click (of a group of radio buttons the one selected, from
// which the arrows go on), on every page, and the about box's links open
// their pages with Enter as with a click.

#include "dialogs/About.h"
#include "dialogs/Heslo.h"
#include "dialogs/Poradca.h"
#include "dialogs/Rekord.h"
#include "dialogs/Setup.h"
#include "dialogs/Synchro.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "support/DialogFixture.h"

namespace {

// Shows `dialog` as exec() would, active, without blocking the test.
void showActive(QWidget* dialog) {
    dialog->show();
    QApplication::setActiveWindow(dialog);
    QApplication::processEvents();
}

// The widgets the focus stops at when Tab is pressed round the dialog.
QSet<QWidget*> tabStops(QWidget* dialog) {
    QSet<QWidget*> stops;
    for (int i = 0; i < 120; ++i) {
        if (QWidget* focus = QApplication::focusWidget()) stops.insert(focus);
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Tab);
    }
    return stops;
}

// The controls of the dialog a click acts on, now visible and enabled; a
// field that only shows a value is none.
QList<QWidget*> clickable(QWidget* dialog) {
    QList<QWidget*> controls;
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(dialog) || !w->isEnabled()) continue;
        const auto* edit = qobject_cast<QLineEdit*>(w);
        const bool control =
            qobject_cast<QAbstractButton*>(w) || (edit && !edit->isReadOnly()) ||
            qobject_cast<QComboBox*>(w) || qobject_cast<QTabBar*>(w) ||
            (w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor);
        // An editable combo box's line edit stands for it.
        if (control && !qobject_cast<QComboBox*>(w->parentWidget())) controls << w;
    }
    return controls;
}

// Every clickable control is a tab stop, or stands for one: a radio button
// through the selected button of its group.
void expectEveryControlReached(QWidget* dialog, const char* what) {
    const QSet<QWidget*> stops = tabStops(dialog);
    for (QWidget* w : clickable(dialog)) {
        if (stops.contains(w) || (w->focusProxy() && stops.contains(w->focusProxy()))) continue;
        if (auto* radio = qobject_cast<QRadioButton*>(w); radio && radio->group()) {
            const QList<QAbstractButton*> group = radio->group()->buttons();
            if (std::any_of(group.begin(), group.end(),
                            [&](QAbstractButton* b) { return stops.contains(b); }))
                continue;
        }
        ADD_FAILURE() << what << ": Tab never reaches " << w->metaObject()->className() << " "
                      << w->objectName().toStdString();
    }
}

template <typename D>
struct Keyboard : testing_support::DialogFixture<D> {};

using SetupByKeys = Keyboard<Tfrm_Setup>;
using AboutByKeys = Keyboard<Tfrm_About>;
using RekordByKeys = Keyboard<Tfrm_Rekord>;
using HesloByKeys = Keyboard<Tfrm_Heslo>;
using SynchroByKeys = Keyboard<Tfrm_Synchro>;
using CoachByKeys = Keyboard<Tfrm_Poradca>;

TEST_F(SetupByKeys, TabReachesEveryControlOfBothPages) {
    showActive(dialog_);
    auto* pages = dialog_->findChild<QTabWidget*>();
    ASSERT_NE(pages, nullptr);
    expectEveryControlReached(dialog_, "the first page");
    // Ctrl+Tab turns the page, wherever the focus stands in it.
    QTest::keyClick(dialog_->windowHandle(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(pages->currentIndex(), 1);
    expectEveryControlReached(dialog_, "the second page");
}

TEST_F(AboutByKeys, TheLinksAreReachedAndOpenedWithEnter) {
    showActive(dialog_);
    expectEveryControlReached(dialog_, "the about box");
    QSignalSpy opened(dialog_, &Tfrm_About::webPageRequested);
    for (QWidget* link :
         {static_cast<QWidget*>(dialog_->lblHttp), static_cast<QWidget*>(dialog_->imgDonate)}) {
        link->setFocus(Qt::TabFocusReason);
        QTest::keyClick(dialog_->windowHandle(), Qt::Key_Return);
    }
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0][0].value<WebPage>(), WebPage::About);
    EXPECT_EQ(opened[1][0].value<WebPage>(), WebPage::Donation);
    EXPECT_TRUE(dialog_->isVisible()) << "Enter on a link opens the page, not OK";
}

TEST_F(RekordByKeys, TabReachesEveryControl) {
    showActive(dialog_);
    expectEveryControlReached(dialog_, "the new-record dialog");
}

TEST_F(HesloByKeys, TabReachesEveryControlInEachMode) {
    for (int mode : {Tfrm_Heslo::SetUp, Tfrm_Heslo::GiveUp, Tfrm_Heslo::Success}) {
        dialog_->preparePasswordDialog(mode);
        showActive(dialog_);
        expectEveryControlReached(dialog_, "the password dialog");
        dialog_->hide();
    }
}

TEST_F(SynchroByKeys, TabReachesEveryControl) {
    showActive(dialog_);
    expectEveryControlReached(dialog_, "the synchronisation dialog");
}

TEST_F(CoachByKeys, TabReachesEveryControl) {
    showActive(dialog_);
    expectEveryControlReached(dialog_, "the coach's window");
}

} // namespace
