// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Heslo.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include "support/DialogFixture.h"

#include <gtest/gtest.h>

namespace {

// Drives the password dialog through its set-up, give-up and success layouts with simulated keys
// and clicks, then checks texts, geometry, focus, colours and result codes. A test picks a layout
// with preparePasswordDialog(), mostly through show(), acts on the widgets and reads the state
// back. Cases within a test share one dialog, so whatever one layout leaves behind must be kept or
// undone by the next, and several expectations rest on that. show() also plants a result of -1,
// which separates a dialog that is still open from one that has finished.
class HesloDialog : public testing_support::DialogFixture<Tfrm_Heslo> {
protected:
    // Shows the dialog as exec() would, without blocking the test.
    void show(int mode) {
        dialog_->preparePasswordDialog(mode);
        // -1 differs from QDialog::Rejected (0) and QDialog::Accepted (1), so a result left by the
        // previous case cannot pass for the new one.
        dialog_->setResult(-1);
        dialog_->show();
        // Lets pending show and focus events run before a test looks at the dialog.
        QApplication::processEvents();
    }

    // isVisibleTo() asks whether a widget would show if the dialog did, so the answer also holds
    // while the dialog is hidden. The list keeps the order of all().
    QList<QWidget*> visibleComponents() const {
        QList<QWidget*> shown;
        for (QWidget* w : all())
            if (w->isVisibleTo(dialog_)) shown << w;
        return shown;
    }
    // The order matters: EachModeHasItsLayout compares whole lists, so its expected components
    // must follow the same sequence.
    QList<QWidget*> all() const {
        return {dialog_->lblATX,    dialog_->edtATX,    dialog_->lblText01,
                dialog_->lblText02, dialog_->lblHSL,    dialog_->edtHSL,
                dialog_->btnOk,     dialog_->btnCancel, dialog_->btnAbort};
    }
};

QColor baseOf(const QLineEdit* edit) {
    return edit->palette().color(QPalette::Base);
}

TEST_F(HesloDialog, ComponentsCarryTheirTextsLimitsAndHints) {
    EXPECT_EQ(dialog_->objectName(), "frm_Heslo");
    // The design: the set-up layout under the design caption.
    EXPECT_EQ(dialog_->windowTitle(), "  Heslo");
    EXPECT_EQ(dialog_->size(), QSize(296, 186));
    // all() holds nine components; these eight are all of them but btnAbort.
    EXPECT_EQ(visibleComponents().size(), 8);
    EXPECT_FALSE(dialog_->btnAbort->isVisibleTo(dialog_));
    EXPECT_TRUE(dialog_->isModal());
    EXPECT_EQ(dialog_->lblHSL->text(), "Heslo:");
    // Masking tests the horizontal flag alone, so the vertical alignment is left open.
    EXPECT_TRUE(dialog_->lblHSL->alignment() & Qt::AlignRight);
    EXPECT_EQ(dialog_->lblATX->text(), "Autorizačný text:");
    EXPECT_EQ(dialog_->lblText01->text(), "( Tento autorizačný text sa zobrazí");
    EXPECT_EQ(dialog_->lblText02->text(), "len po úspešnom ukončení hry! )");
    EXPECT_EQ(dialog_->btnOk->text(), "OK");
    EXPECT_EQ(dialog_->btnCancel->text(), "Storno");
    EXPECT_EQ(dialog_->btnAbort->text(), "Vzdať");
    EXPECT_TRUE(dialog_->btnOk->isDefault());
    EXPECT_EQ(dialog_->edtHSL->toolTip(), "Zadajte max. 20 znakov!");
    EXPECT_EQ(dialog_->edtATX->toolTip(), "Zadajte max. 30 znakov!");

    show(Tfrm_Heslo::SetUp);
    // 26 characters are typed and the field keeps the first 20, up to the hyphen after "viac".
    QTest::keyClicks(dialog_->edtHSL, "Heslo-ktore-ma-viac-ako-20");
    EXPECT_EQ(dialog_->password(), "Heslo-ktore-ma-viac-");
    // displayText() is what the field draws: one asterisk for each of the 20 kept characters,
    // while password() returns them in clear.
    EXPECT_EQ(dialog_->edtHSL->displayText(), QString(20, u'*'));
    // 38 characters are typed and 30 kept, so the cut falls inside "tridsat".
    QTest::keyClicks(dialog_->edtATX, "Tento text je dlhsi ako tridsat znakov");
    EXPECT_EQ(dialog_->authText(), "Tento text je dlhsi ako tridsa");
    EXPECT_EQ(dialog_->authText().size(), 30);
}

TEST_F(HesloDialog, EachModeHasItsLayout) {
    struct Place {
        QWidget* widget;
        QRect rect;
    };
    // The width is 296 in every mode, so a case names only the height. shown must be in the order
    // of all().
    struct Case {
        int mode;
        QString caption;
        int height;
        QList<QWidget*> shown;
        std::vector<Place> places;
    };
    Tfrm_Heslo* d = dialog_;
    // The modes run in turn on one dialog, so each layout must fully replace the previous one:
    // edtHSL moves up from y 101 to 17, and btnAbort appears for GiveUp and is gone again for
    // Success.
    const Case cases[] = {
        {Tfrm_Heslo::SetUp,
         " ",
         186,
         {d->lblATX, d->edtATX, d->lblText01, d->lblText02, d->lblHSL, d->edtHSL, d->btnOk,
          d->btnCancel},
         {{d->edtHSL, {114, 101, 170, 21}},
          {d->btnOk, {16, 139, 75, 25}},
          {d->btnCancel, {103, 139, 75, 25}},
          {d->edtATX, {114, 17, 170, 21}}}},
        {Tfrm_Heslo::GiveUp,
         " Heslo",
         129,
         {d->lblHSL, d->edtHSL, d->btnOk, d->btnCancel, d->btnAbort},
         {{d->edtHSL, {114, 17, 170, 21}},
          {d->btnOk, {16, 55, 75, 25}},
          {d->btnCancel, {103, 55, 75, 25}},
          {d->btnAbort, {16, 86, 162, 25}}}},
        {Tfrm_Heslo::Success,
         " Autorizačný text",
         112,
         {d->lblATX, d->edtATX, d->btnOk},
         {{d->btnOk, {59, 65, 75, 25}}, {d->edtATX, {114, 17, 170, 21}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        show(c.mode);
        EXPECT_EQ(d->passwordMode(), c.mode);
        EXPECT_EQ(d->windowTitle(), c.caption);
        EXPECT_EQ(d->size(), QSize(296, c.height));
        EXPECT_EQ(visibleComponents(), c.shown);
        for (const Place& p : c.places)
            EXPECT_EQ(p.widget->geometry(), p.rect) << p.widget->objectName().toStdString();
        // The password label stands 4 pixels below its edit's top.
        if (c.mode != Tfrm_Heslo::Success) {
            // With the edit at y 101 the label stands at 105, and with the edit at 17 it stands at
            // 21. Success shows neither.
            EXPECT_EQ(d->lblHSL->y(), d->edtHSL->y() + 4);
        }
        // Nothing is cut: every shown component lies inside the dialog and
        // every label and button is wide enough for its text.
        for (QWidget* w : c.shown) {
            const std::string name = w->objectName().toStdString();
            EXPECT_TRUE(d->rect().contains(w->geometry())) << name;
            // qobject_cast gives nullptr for another widget type, so line edits skip both this
            // block and the next.
            if (auto* l = qobject_cast<QLabel*>(w)) {
                EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text())) << name;
                EXPECT_GE(l->height(), l->fontMetrics().height()) << name;
            }
            if (auto* b = qobject_cast<QPushButton*>(w)) {
                // Keeps 8 pixels free for the button's border: a text in a 75 pixel button must be
                // narrower than 67.
                EXPECT_LT(b->fontMetrics().horizontalAdvance(b->text()) + 8, b->width()) << name;
            }
        }
        // No two shown components overlap.
        for (int i = 0; i < c.shown.size(); ++i)
            for (int j = i + 1; j < c.shown.size(); ++j)
                EXPECT_FALSE(c.shown[i]->geometry().intersects(c.shown[j]->geometry()))
                    << c.shown[i]->objectName().toStdString() << " "
                    << c.shown[j]->objectName().toStdString();
        // Showing a widget that is already visible does nothing in Qt, so hiding it here gives the
        // next mode a real show.
        d->hide();
    }
}

// The order of the calls is the point: GiveUp drops the password but keeps the text, Success
// presents that text, and SetUp drops it.
TEST_F(HesloDialog, GiveUpTakesTheMainWindowsCaptionAndEmptiesThePassword) {
    show(Tfrm_Heslo::SetUp);
    QTest::keyClicks(dialog_->edtHSL, "tajne");
    QTest::keyClicks(dialog_->edtATX, "Bravo");
    // Both fields are filled, so OK closes the dialog. The layouts below are then prepared and
    // read without showing it.
    QTest::mouseClick(dialog_->btnOk, Qt::LeftButton);

    dialog_->preparePasswordDialog(Tfrm_Heslo::GiveUp, "Give up");
    EXPECT_EQ(dialog_->btnAbort->text(), "Give up");
    EXPECT_EQ(dialog_->password(), "");
    // The authorisation text stays for the success layout.
    dialog_->preparePasswordDialog(Tfrm_Heslo::Success);
    EXPECT_EQ(dialog_->authText(), "Bravo");
    EXPECT_TRUE(dialog_->edtATX->isReadOnly());
    // The set-up layout empties it and makes it editable again.
    dialog_->preparePasswordDialog(Tfrm_Heslo::SetUp);
    EXPECT_EQ(dialog_->authText(), "");
    EXPECT_FALSE(dialog_->edtATX->isReadOnly());
}

TEST_F(HesloDialog, ShowingPlacesItOverTheMainWindowAndFocusesTheModesField) {
    const struct {
        int mode;
        QWidget* focus;
    } cases[] = {{Tfrm_Heslo::SetUp, dialog_->edtATX},
                 {Tfrm_Heslo::GiveUp, dialog_->edtHSL},
                 {Tfrm_Heslo::Success, dialog_->btnOk}};
    for (const auto& c : cases) {
        show(c.mode);
        // Only the wiring is checked here, since the expected value comes from the same function;
        // the fixed points below check its arithmetic.
        EXPECT_EQ(dialog_->pos(), passwordDialogPosition(main_.frameGeometry().topLeft()));
        EXPECT_EQ(dialog_->focusWidget(), c.focus) << c.mode;
        dialog_->hide();
    }
    // The offset from the main window's corner is 138 across and 126 down: 100 + 138 = 238 and 50
    // + 126 = 176.
    EXPECT_EQ(passwordDialogPosition({100, 50}), QPoint(238, 176));
    // The sums are -62 and -174, and each is raised to the minimum of 10.
    EXPECT_EQ(passwordDialogPosition({-200, -300}), QPoint(10, 10));
    // -128 + 138 lands exactly on the limit, while y is limited separately and stays 126.
    EXPECT_EQ(passwordDialogPosition({-128, 0}), QPoint(10, 126));
}

TEST_F(HesloDialog, PasswordAndTextTogetherOrNotAtAll) {
    struct Case {
        const char* password;
        const char* text;
        QLineEdit* flashed; // nullptr: the dialog closes with OK
    };
    // The last case follows two with a password, so it also needs SetUp to empty edtHSL; otherwise
    // OK would close the dialog instead of flashing the field.
    const Case cases[] = {
        {"", "", nullptr},
        {"heslo", "Bravo!", nullptr},
        {"heslo", "", dialog_->edtATX},
        {"", "Bravo!", dialog_->edtHSL},
    };
    const QColor window = dialog_->palette().color(QPalette::Base);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.password) + "/" + c.text);
        show(Tfrm_Heslo::SetUp);
        QTest::keyClicks(dialog_->edtHSL, c.password);
        QTest::keyClicks(dialog_->edtATX, c.text);
        // SetUp starts with the focus on edtATX, which is also one of the expected answers. Moving
        // it away makes the focus check below prove that OK put it there.
        dialog_->btnCancel->setFocus();
        QTest::mouseClick(dialog_->btnOk, Qt::LeftButton);
        if (!c.flashed) {
            EXPECT_FALSE(dialog_->isVisible());
            EXPECT_EQ(dialog_->result(), QDialog::Accepted);
            continue;
        }
        // The missing field turns grey with the focus on it, the dialog stays
        // open, and after 100 ms the field has the window colour again.
        EXPECT_TRUE(dialog_->isVisible());
        // The planted -1 is still there, so neither accept nor reject has run.
        EXPECT_EQ(dialog_->result(), -1);
        EXPECT_EQ(baseOf(c.flashed), QColor(128, 128, 128));
        EXPECT_EQ(dialog_->focusWidget(), c.flashed);
        EXPECT_TRUE(dialog_->flashTimer->isActive());
        EXPECT_EQ(dialog_->flashTimer->interval(), 100);
        // Waiting runs the event loop, which the timer needs in order to fire; 150 ms leaves 50 to
        // spare.
        QTest::qWait(150);
        EXPECT_EQ(baseOf(c.flashed), window);
        EXPECT_TRUE(dialog_->isVisible());
        // Filling the missing field lets OK through.
        QTest::keyClicks(c.flashed, c.flashed == dialog_->edtHSL ? "heslo" : "Bravo!");
        QTest::mouseClick(dialog_->btnOk, Qt::LeftButton);
        EXPECT_FALSE(dialog_->isVisible());
        EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    }
}

TEST_F(HesloDialog, ButtonsAndKeysGiveTheirResults) {
    struct Case {
        int mode;
        const char* how;
        int result;
    };
    // Escape gives Accepted in every mode, unlike the QDialog default of Rejected, while closing
    // the window still rejects. The SetUp cases are accepted because both fields are empty there.
    const Case cases[] = {
        {Tfrm_Heslo::SetUp, "cancel", QDialog::Rejected},
        {Tfrm_Heslo::SetUp, "enter", QDialog::Accepted},
        {Tfrm_Heslo::SetUp, "escape", QDialog::Accepted},
        {Tfrm_Heslo::SetUp, "close", QDialog::Rejected},
        {Tfrm_Heslo::GiveUp, "ok", QDialog::Accepted},
        {Tfrm_Heslo::GiveUp, "cancel", QDialog::Rejected},
        {Tfrm_Heslo::GiveUp, "abort", Tfrm_Heslo::Abort},
        {Tfrm_Heslo::GiveUp, "escape", QDialog::Accepted},
        {Tfrm_Heslo::Success, "enter", QDialog::Accepted},
        {Tfrm_Heslo::Success, "escape", QDialog::Accepted},
    };
    for (const Case& c : cases) {
        const std::string how = c.how;
        SCOPED_TRACE(std::to_string(c.mode) + " " + how);
        show(c.mode);
        // Keys are sent to the field the mode focuses, as a user's would be, so a mode without
        // focus must stop the test here.
        QWidget* focus = dialog_->focusWidget();
        ASSERT_NE(focus, nullptr);
        if (how == "ok") QTest::mouseClick(dialog_->btnOk, Qt::LeftButton);
        if (how == "cancel") QTest::mouseClick(dialog_->btnCancel, Qt::LeftButton);
        if (how == "abort") QTest::mouseClick(dialog_->btnAbort, Qt::LeftButton);
        if (how == "enter") QTest::keyClick(focus, Qt::Key_Return);
        if (how == "escape") QTest::keyClick(focus, Qt::Key_Escape);
        if (how == "close") dialog_->close();
        EXPECT_EQ(dialog_->result(), c.result);
        EXPECT_FALSE(dialog_->isVisible());
    }
}

TEST_F(HesloDialog, EnterAndEscapeFlashLikeOk) {
    for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
        show(Tfrm_Heslo::SetUp);
        QTest::keyClicks(dialog_->edtHSL, "heslo");
        // A password without a text is incomplete, so either key must leave the dialog open
        // instead of accepting.
        QTest::keyClick(dialog_->edtHSL, Qt::Key(key));
        EXPECT_TRUE(dialog_->isVisible()) << key;
        EXPECT_EQ(dialog_->focusWidget(), dialog_->edtATX) << key;
        // Storno still closes while the field is grey.
        QTest::mouseClick(dialog_->btnCancel, Qt::LeftButton);
        EXPECT_FALSE(dialog_->isVisible()) << key;
        EXPECT_EQ(dialog_->result(), QDialog::Rejected) << key;
    }
}

TEST_F(HesloDialog, SuccessShowsTheAuthorisationTextReadOnly) {
    dialog_->setAuthText("Gratulujem, majster Slovenska!");
    show(Tfrm_Heslo::Success);
    EXPECT_EQ(dialog_->edtATX->text(), "Gratulujem, majster Slovenska!");
    EXPECT_TRUE(dialog_->edtATX->isReadOnly());
    // The longest text of 30 characters fits the field.
    const QLineEdit* e = dialog_->edtATX;
    // The field is 170 wide, so the text must stay under 164 pixels, leaving 6 for the frame.
    EXPECT_LT(e->fontMetrics().horizontalAdvance(e->text()), e->width() - 6);
}

} // namespace
