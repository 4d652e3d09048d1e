// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Rekord.h"

#include "platform/Centring.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "support/DialogFixture.h"

#include <gtest/gtest.h>

namespace {

// Checks the dialog that announces a new record beside the old one, together with the free
// functions that compute its position, centre its labels and format its announcement. Dialog tests
// load it with fill() and then read the labels, or show it and drive the name box, check box and
// buttons. The name and the synchronisation choice live in the dialog and outlast a single fill(),
// so some tests fill it twice. The plain functions are checked apart from the dialog with fixed
// numbers, mostly at their limits.
const NewRecord kGame7{7, 3, 6, "0:04:12", 9248};
// 9 goes to the riadok column and 812 to the score. Time and name come already padded, to 8 and 10
// characters, and are shown as they are.
const OldRecord kOld7{9, 812, " 0:10:00", "Peter     "};
// A zero score with blank texts stands for a game that has no record yet.
const OldRecord kNoRecord{0, 0, "        ", "          "};

class RekordDialog : public testing_support::DialogFixture<Tfrm_Rekord> {
protected:
    // The labels of one row of a group box, in column order.
    std::array<QLabel*, 6> oldValues() const {
        // The tests compare by position, so this order must match the headings: number, obtiaz,
        // riadok, time, score, name.
        return {dialog_->lblO_cislo, dialog_->lblO_obtiaz, dialog_->lblO_riadok,
                dialog_->lblO_cas,   dialog_->lblO_skore,  dialog_->lblO_meno};
    }
    // One label fewer than the old row, because the new name is typed into edtN_meno.
    std::array<QLabel*, 5> newValues() const {
        return {dialog_->lblN_cislo, dialog_->lblN_obtiaz, dialog_->lblN_riadok, dialog_->lblN_cas,
                dialog_->lblN_skore};
    }
};

// The size is a template parameter so that the rows of five and of six labels share one function.
template <std::size_t N>
QStringList texts(const std::array<QLabel*, N>& labels) {
    QStringList out;
    for (QLabel* l : labels) out << l->text();
    return out;
}

TEST_F(RekordDialog, ShowsTheNewRecordPaddedBesideTheOldOne) {
    dialog_->fill(kGame7, kOld7, builtInRecordAnnouncement(), false);

    EXPECT_EQ(dialog_->lblUvod->text(), "V hre číslo 7 bol dosiahnutý nový rekord 9248 bodov!");
    EXPECT_EQ(texts(newValues()), QStringList({"  7", " 3", " 6", " 0:04:12", "9248"}));
    // The old record has no game number or obtiaz of its own, so the first two come from the new
    // one. Its 9 and 812 are not padded, unlike the values of the new row.
    EXPECT_EQ(texts(oldValues()), QStringList({"  7", " 3", "9", " 0:10:00", "812", "Peter     "}));
}

TEST_F(RekordDialog, PadsEachNewValueToItsColumn) {
    struct Case {
        NewRecord record;
        QStringList shown;
    };
    // The columns are 3, 2, 2, 8 and 4 characters wide, filled with spaces on the left: 42 becomes
    // " 42" and 95 becomes "  95". In the third case number, time and score already fill their
    // columns and gain nothing.
    const Case cases[] = {
        {{7, 3, 6, "0:04:12", 812}, {"  7", " 3", " 6", " 0:04:12", " 812"}},
        {{42, 13, 15, "0:00:09", 95}, {" 42", "13", "15", " 0:00:09", "  95"}},
        {{143, 1, 1, "10:00:00", 1000}, {"143", " 1", " 1", "10:00:00", "1000"}},
    };
    for (const Case& c : cases) {
        dialog_->fill(c.record, kOld7, builtInRecordAnnouncement(), false);
        EXPECT_EQ(texts(newValues()), c.shown) << c.record.gameNumber;
    }
}

TEST_F(RekordDialog, FirstRecordOfAGameLeavesTheOldRowEmptyButTheName) {
    // Filling with a real old record first puts values in the row, so the second call has to clear
    // them and not merely leave them unset.
    dialog_->fill(kGame7, kOld7, builtInRecordAnnouncement(), false);
    dialog_->fill(kGame7, kNoRecord, builtInRecordAnnouncement(), false);

    EXPECT_EQ(texts(oldValues()), QStringList({"", "", "", "", "", "          "}));
}

TEST_F(RekordDialog, ComponentsStandAtTheirDesignPlaces) {
    EXPECT_EQ(dialog_->objectName(), "frm_Rekord");
    EXPECT_EQ(dialog_->windowTitle(), "  Zápis nového rekordu");
    EXPECT_EQ(dialog_->size(), QSize(408, 252));
    struct Place {
        QWidget* widget;
        QRect rect;
        QString text;
    };
    // Rectangles are relative to the parent. edtN_meno sits in gbxNewRekord, so in the dialog it
    // starts at 8 + 294 = 302 across and 113 + 38 = 151 down. The first two entries are also read
    // by index for the titles, so they must stay first.
    const Place places[] = {
        {dialog_->gbxOldRekord, {8, 37, 393, 68}, "  Starý rekord  "},
        {dialog_->gbxNewRekord, {8, 113, 393, 68}, "  Nový rekord  "},
        {dialog_->edtN_meno, {294, 38, 90, 21}, {}},
        {dialog_->btnOk, {242, 218, 75, 25}, "OK"},
        {dialog_->btnCancel, {326, 218, 75, 25}, "Storno"},
    };
    for (const Place& p : places)
        EXPECT_EQ(p.widget->geometry(), p.rect) << p.widget->objectName().toStdString();
    EXPECT_EQ(dialog_->gbxOldRekord->title(), places[0].text);
    EXPECT_EQ(dialog_->gbxNewRekord->title(), places[1].text);
    EXPECT_EQ(dialog_->btnOk->text(), "OK");
    EXPECT_EQ(dialog_->btnCancel->text(), "Storno");
    EXPECT_TRUE(dialog_->btnOk->isDefault());
    EXPECT_EQ(dialog_->cbxSynchro->pos(), QPoint(8, 189));
    EXPECT_EQ(dialog_->cbxSynchro->text(), "Synchronizovať nový rekord s ostatnými užívateľmi");
    EXPECT_EQ(dialog_->edtN_meno->parentWidget(), dialog_->gbxNewRekord);

    const QStringList headings = {"Číslo hry", "Obtiažnosť", "Riadok", "Čas", "Skóre", "Meno"};
    const std::array<QLabel*, 6> oldHeadings = {dialog_->lblCisloO,  dialog_->lblObtiazO,
                                                dialog_->lblRiadokO, dialog_->lblCasO,
                                                dialog_->lblSkoreO,  dialog_->lblMenoO};
    const std::array<QLabel*, 6> newHeadings = {dialog_->lblCisloN,  dialog_->lblObtiazN,
                                                dialog_->lblRiadokN, dialog_->lblCasN,
                                                dialog_->lblSkoreN,  dialog_->lblMenoN};
    EXPECT_EQ(texts(oldHeadings), headings);
    EXPECT_EQ(texts(newHeadings), headings);
    for (QLabel* l : oldHeadings)
        EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_TRUE(dialog_->lblUvod->font().bold());
    EXPECT_EQ(dialog_->lblUvod->palette().color(QPalette::WindowText), QColor(0, 0, 128));
}

TEST_F(RekordDialog, EveryLabelIsCentredOnItsColumnAndWhole) {
    dialog_->fill(kGame7, kOld7, builtInRecordAnnouncement(), true);
    // A language file changes a heading while the dialog is hidden; showing
    // it centres the new text.
    dialog_->lblMenoO->setText("Holder");
    dialog_->show();

    // The centre is in the coordinates of the labels' parent, so headings and values of both group
    // boxes can share one number. lblUvod stands on the dialog itself, at half its width of 408.
    struct Column {
        std::vector<QLabel*> labels;
        int centre;
    };
    const Column columns[] = {
        {{dialog_->lblCisloO, dialog_->lblO_cislo, dialog_->lblCisloN, dialog_->lblN_cislo}, 44},
        {{dialog_->lblObtiazO, dialog_->lblO_obtiaz, dialog_->lblObtiazN, dialog_->lblN_obtiaz},
         107},
        {{dialog_->lblRiadokO, dialog_->lblO_riadok, dialog_->lblRiadokN, dialog_->lblN_riadok},
         165},
        {{dialog_->lblCasO, dialog_->lblO_cas, dialog_->lblCasN, dialog_->lblN_cas}, 215},
        {{dialog_->lblSkoreO, dialog_->lblO_skore, dialog_->lblSkoreN, dialog_->lblN_skore}, 270},
        {{dialog_->lblMenoO, dialog_->lblO_meno, dialog_->lblMenoN}, 337},
        {{dialog_->lblUvod}, 204},
    };
    for (const Column& c : columns) {
        for (QLabel* l : c.labels) {
            const std::string name = l->objectName().toStdString();
            const int textWidth = l->fontMetrics().horizontalAdvance(l->text());
            // The label must be at least as wide as its text, or centring would hide a cut text.
            EXPECT_GE(l->width(), textWidth) << name;
            // The left edge follows from the label's current width, so a label whose text changed
            // without being centred again would fail here.
            EXPECT_EQ(l->x(), centredLeft(c.centre, l->width())) << name;
            EXPECT_TRUE(l->parentWidget()->rect().contains(l->geometry())) << name;
            EXPECT_TRUE(l->isVisible()) << name;
        }
    }
    // Centring must move labels sideways only; these three rows keep their heights.
    const int top = dialog_->lblUvod->y();
    EXPECT_EQ(top, 12);
    EXPECT_EQ(dialog_->lblO_cislo->y(), 42);
    EXPECT_EQ(dialog_->lblCisloN->y(), 20);
}

TEST_F(RekordDialog, CaptionsFitTheirPlacesInTheWindowFont) {
    dialog_->show();
    // The size hint covers the box, the gap and the text, so the whole caption has room.
    EXPECT_LE(dialog_->cbxSynchro->sizeHint().width(), dialog_->cbxSynchro->width());
    for (QPushButton* b : {dialog_->btnOk, dialog_->btnCancel})
        EXPECT_LT(b->fontMetrics().horizontalAdvance(b->text()) + 8, b->width());
    for (QWidget* w :
         std::initializer_list<QWidget*>{dialog_->gbxOldRekord, dialog_->gbxNewRekord,
                                         dialog_->cbxSynchro, dialog_->btnOk, dialog_->btnCancel})
        EXPECT_TRUE(dialog_->rect().contains(w->geometry())) << w->objectName().toStdString();
    for (QGroupBox* g : {dialog_->gbxOldRekord, dialog_->gbxNewRekord})
        EXPECT_LT(g->fontMetrics().horizontalAdvance(g->title()), g->width());
}

// The left edge is the centre minus half the width, with integer division dropping the fraction:
// 44 - 7 / 2 = 41. The result is not limited, so 10 - 41 / 2 gives -10. A shift in place of the
// division would round -5 down to -3 and break the last line.
TEST(CentredLeft, TakesHalfTheWidthTruncated) {
    EXPECT_EQ(centredLeft(204, 300), 54);
    EXPECT_EQ(centredLeft(44, 7), 41);
    EXPECT_EQ(centredLeft(44, 0), 44);
    EXPECT_EQ(centredLeft(10, 41), -10);
    EXPECT_EQ(centredLeft(0, -5), 2); // the half is -2, not -3
}

TEST_F(RekordDialog, OkAndCancelAreTheResults) {
    struct Case {
        const char* how;
        int result;
    };
    const Case cases[] = {{"ok", QDialog::Accepted},
                          {"cancel", QDialog::Rejected},
                          {"enter", QDialog::Accepted},
                          {"escape", QDialog::Rejected}};
    for (const Case& c : cases) {
        dialog_->fill(kGame7, kOld7, builtInRecordAnnouncement(), false);
        // -1 is neither Accepted nor Rejected, so the result of the previous case cannot satisfy
        // this one.
        dialog_->setResult(-1);
        dialog_->show();
        const std::string how = c.how;
        if (how == "ok") QTest::mouseClick(dialog_->btnOk, Qt::LeftButton);
        if (how == "cancel") QTest::mouseClick(dialog_->btnCancel, Qt::LeftButton);
        // The key goes to the name box, so this also checks that the line edit passes Return on to
        // the default button.
        if (how == "enter") QTest::keyClick(dialog_->edtN_meno, Qt::Key_Return);
        if (how == "escape") QTest::keyClick(dialog_->edtN_meno, Qt::Key_Escape);
        EXPECT_EQ(dialog_->result(), c.result) << c.how;
        EXPECT_FALSE(dialog_->isVisible()) << c.how;
    }
}

TEST_F(RekordDialog, NameBoxTakesTenCharactersAndKeepsThemForTheNextRecord) {
    dialog_->fill(kGame7, kNoRecord, builtInRecordAnnouncement(), false);
    dialog_->show();
    EXPECT_EQ(dialog_->focusWidget(), dialog_->edtN_meno);
    // Exactly ten characters, so the "Y" typed next is the eleventh and is dropped.
    QTest::keyClicks(dialog_->edtN_meno, "Alzbeta Kx");
    QTest::keyClicks(dialog_->edtN_meno, "Y");
    EXPECT_EQ(dialog_->recordName(), "Alzbeta Kx");
    QTest::mouseClick(dialog_->btnOk, Qt::LeftButton);

    // The next record of the run offers the same name, selected, so that
    // typing replaces it.
    dialog_->fill(kGame7, kOld7, builtInRecordAnnouncement(), false);
    // fill() leaves the name box alone, even with another old name, and the selection is there
    // once the dialog is shown.
    dialog_->show();
    EXPECT_EQ(dialog_->edtN_meno->text(), "Alzbeta Kx");
    EXPECT_EQ(dialog_->edtN_meno->selectedText(), "Alzbeta Kx");
    QTest::keyClicks(dialog_->edtN_meno, "Jana");
    EXPECT_EQ(dialog_->recordName(), "Jana");
}

TEST_F(RekordDialog, CheckBoxChangeStaysInEffectWhenCancelled) {
    // The spy is attached before fill(), so a signal sent while filling would be counted.
    QSignalSpy changed(dialog_, &Tfrm_Rekord::synchroNewRecordsChanged);
    dialog_->fill(kGame7, kOld7, builtInRecordAnnouncement(), false);
    EXPECT_EQ(changed.count(), 0); // filling shows the setting, it does not change it
    dialog_->show();
    EXPECT_FALSE(dialog_->cbxSynchro->isChecked());

    QTest::mouseClick(dialog_->cbxSynchro, Qt::LeftButton);
    QTest::mouseClick(dialog_->btnCancel, Qt::LeftButton);

    // One signal for the click and none for Storno: cancelling neither takes the choice back nor
    // reports it again.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_TRUE(changed.at(0).at(0).toBool());
    EXPECT_TRUE(dialog_->synchroNewRecords());

    // The last argument of fill() is the setting to show; it agrees with the box here, which must
    // stay checked.
    dialog_->fill(kGame7, kOld7, builtInRecordAnnouncement(), true);
    EXPECT_TRUE(dialog_->cbxSynchro->isChecked());
}

TEST_F(RekordDialog, ShowingPlacesItOverTheMainWindow) {
    dialog_->show();
    // The dialog's frame size is read after show(), as the window frame is not known before that.
    EXPECT_EQ(dialog_->pos(),
              recordDialogPosition(main_.frameGeometry(), dialog_->frameGeometry().size()));
}

TEST(RecordDialogPosition, CentresOverTheMainWindowAtLeastTenFromTheCorner) {
    struct Case {
        QRect main;
        QSize dialog;
        QPoint expected;
    };
    // Half the main window minus half the dialog, with x moved 6 further left: 284 and 208 in the
    // first case. The second has odd sizes and gives the same point, because each half is
    // truncated on its own. In the third x comes to -10 and y to -26, in the fourth -116 and -42,
    // and each is raised to 10.
    const Case cases[] = {
        {{100, 50, 788, 568}, {408, 252}, {100 + 394 - 204 - 6, 50 + 284 - 126}},
        {{100, 50, 789, 569}, {409, 253}, {100 + 394 - 204 - 6, 50 + 284 - 126}},
        {{0, 0, 400, 200}, {408, 252}, {10, 10}},
        {{-300, -200, 788, 568}, {408, 252}, {10, 10}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(recordDialogPosition(c.main, c.dialog), c.expected) << c.main.x();
}

TEST(RecordAnnouncement, FillsGameNumberThenScoreAndNothingElse) {
    struct Case {
        QString format;
        QString shown;
    };
    // The first %i or %d takes the game number, the second the score, and a third stays as text. A
    // width is honoured, so %5i gives " 9248", and %% becomes a single percent sign. Other forms
    // such as %s, %n and %.2i are copied unchanged and use up no value, as is a lone % at the end.
    const Case cases[] = {
        {"V hre číslo %i bol dosiahnutý nový rekord %i bodov!",
         "V hre číslo 7 bol dosiahnutý nový rekord 9248 bodov!"},
        {"Game %d: %5i points", "Game 7:  9248 points"},
        {"%i%i", "79248"},
        {"100%% in game %i, %i", "100% in game 7, 9248"},
        {"%%i %i %i", "%i 7 9248"},
        {"%s %n %i %.2i %i %i", "%s %n 7 %.2i 9248 %i"},
        {"Only the game %i", "Only the game 7"},
        {"No number at all %", "No number at all %"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatRecordAnnouncement(c.format, 7, 9248), c.shown) << c.format.toStdString();
}

TEST(RecordAnnouncement, IsCutToTheFormattingBuffer) {
    // The limit is 255 characters. The full text would be 250 + 7 = 257 long, so the score loses
    // its last two digits.
    const QString longText = QString(250, u'x') + " %i %i";
    EXPECT_EQ(formatRecordAnnouncement(longText, 7, 9248), QString(250, u'x') + " 7 92");
    // The padding of a single number already passes the limit, so the cut must also hold inside a
    // conversion.
    const QString hugeWidth = "%300i and %i";
    EXPECT_EQ(formatRecordAnnouncement(hugeWidth, 7, 9248).size(), 255);
    // A character outside the basic plane is never cut in half.
    const QString pairs = QString(254, u'x') + QString::fromUtf8("😀 %i %i");
    EXPECT_EQ(formatRecordAnnouncement(pairs, 7, 9248), QString(254, u'x'));
}

} // namespace
