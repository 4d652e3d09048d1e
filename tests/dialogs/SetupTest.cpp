// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog on its real widgets: its design, what the player's
// choices do to the other controls and the Info box, and how it opens.
#include "dialogs/Setup.h"

#include "platform/Panel.h"
#include "platform/RadioGroup.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "support/DialogFixture.h"

#include <gtest/gtest.h>

namespace {

// Works the settings dialog with real mouse clicks and key strokes and reads the outcome back from
// its widgets and from choices(). A test normally calls open(), which fills the dialog from a
// default configuration and shows it, then click() and type(). Opening again refills the dialog,
// so one test can play several rounds on the same dialog_. The fixture shortens the application's
// typing interval while a test runs, and type() relies on that interval having run out before it
// sends new keys.
class SetupDialog : public testing_support::DialogFixture<Tfrm_Setup> {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        // Index 0 is game 1, the one the EASY form shows, so this value must turn up as its record
        // in the Info box.
        records_[0].bestScore = 9120;
        // The lists look up what is typed within this pause as one text.
        oldInterval_ = QApplication::keyboardInputInterval();
        // The setting is global to the application; without the old value put back in TearDown(),
        // the short one would reach tests that run later in the same process.
        QApplication::setKeyboardInputInterval(kTypingPause);
    }
    void TearDown() override {
        QApplication::setKeyboardInputInterval(oldInterval_);
        DialogFixture::TearDown();
    }
    // Filled from the default configuration and settings, and shown as
    // exec() would show it, without blocking the test.
    void open(GameType type = GameType::Klasika, bool running = false) {
        GameConfig config;
        config.gameType = type;
        dialog_->copySettingsToDialog(SetupChoices::fill(config, {}, running), records_);
        // -1 is neither Rejected (0) nor Accepted (1), so a result read later must come from a
        // close after this opening and not from an earlier round.
        dialog_->setResult(-1);
        dialog_->show();
        QApplication::processEvents();
    }
    // Aims near the top left corner, where a check box or radio button has its indicator; the
    // middle of a wide control can lie beyond its text, where a click need not count.
    void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, 6)); }
    // Types into a drop-down list as a player does: its entry is looked up
    // by the typed text.
    void type(QComboBox* list, const char* text) {
        // Waits 80 ms, longer than the interval, so that the keys start a new search: "3" followed
        // too soon by "6" would be looked up as "36".
        QTest::qWait(kTypingPause + 20);
        list->setFocus();
        QTest::keyClicks(list, QString::fromLatin1(text));
    }
    QColor colourOf(const QLabel* l) const { return l->palette().color(QPalette::WindowText); }
    // Joins the letters showing at the moment in the fixed order A, K, N, B, wherever they stand
    // in the dialog.
    QString letters() const {
        QString shown;
        for (QLabel* l : {dialog_->lblA, dialog_->lblK, dialog_->lblN, dialog_->lblB})
            if (l->isVisibleTo(dialog_)) shown += l->text();
        return shown;
    }

    static constexpr int kTypingPause = 60;
    RecordTable records_{};
    int oldInterval_ = 0;
};

TEST_F(SetupDialog, EveryControlStandsAtItsPlaceAndShowsItsWholeText) {
    EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("  Nastavenie"));
    EXPECT_EQ(dialog_->size(), QSize(503, 351));
    EXPECT_TRUE(dialog_->isModal());
    struct Place {
        QWidget* widget;
        QRect rect;
    };
    const Tfrm_Setup& d = *dialog_;
    const Place places[] = {
        {d.btnOk, {341, 318, 72, 25}},          {d.btnCancel, {421, 318, 72, 25}},
        {d.pgctPlocha, {12, 8, 481, 300}},      {d.rgKocky, {4, 8, 145, 81}},
        {d.cobxKockyAll, {94, 63, 49, 21}},     {d.rgPozicie, {160, 8, 151, 102}},
        {d.cobxPozicieAll, {256, 84, 49, 21}},  {d.rgObtiaznost, {4, 117, 307, 61}},
        {d.cbxSpravPoz, {147, 133, 158, 17}},   {d.cbxBlok, {147, 154, 142, 17}},
        {d.gbxForma, {322, 8, 147, 149}},       {d.rgForma, {332, 24, 127, 81}},
        {d.cbxUI, {338, 123, 119, 17}},         {d.btnPDF, {418, 163, 50, 20}},
        {d.rgFarbyK, {212, 185, 257, 81}},      {d.cbxOdNuly, {352, 222, 112, 17}},
        {d.cbxNahodFlek, {352, 241, 112, 21}},  {d.gbxInfo, {5, 185, 197, 81}},
        {d.edtCislo, {8, 16, 41, 21}},          {d.edtObtiaz, {8, 36, 41, 21}},
        {d.edtRekord, {8, 56, 41, 21}},         {d.pnlPodklad, {147, 57, 45, 19}},
        {d.cbxProstredie, {18, 6, 71, 17}},     {d.rgProstredie, {4, 8, 133, 102}},
        {d.gbxRozne, {148, 8, 197, 102}},       {d.cbxCas, {16, 20, 56, 17}},
        {d.cbxSkore, {16, 40, 62, 17}},         {d.cbxPopisky, {16, 60, 61, 17}},
        {d.cbxZnacRiad, {16, 80, 113, 17}},     {d.cbxTestovat, {117, 20, 73, 17}},
        {d.rgJazyk, {356, 8, 113, 85}},         {d.cbxKCas, {13, 124, 188, 17}},
        {d.cbxAutoUloz, {13, 144, 185, 17}},    {d.cbxUpozExit, {13, 178, 201, 17}},
        {d.cbxChaosZnac, {224, 124, 153, 17}},  {d.cbxSynchroStart, {224, 144, 241, 17}},
    };
    // geometry() counts from the widget's parent, so equal coordinates on different pages are no
    // clash: rgKocky and rgProstredie both stand at (4, 8).
    for (const Place& p : places)
        EXPECT_EQ(p.widget->geometry(), p.rect) << p.widget->objectName().toStdString();
    EXPECT_EQ(d.lblCislo->pos(), QPoint(54, 18));
    EXPECT_EQ(d.lblRekord->pos(), QPoint(54, 58));
    EXPECT_EQ(d.lblGoldEasy->pos(), QPoint(111, 18));
    EXPECT_EQ(d.lblB->pos(), QPoint(33, 3));
    EXPECT_TRUE(d.btnPomoc->isHidden());
    EXPECT_EQ(d.pgctPlocha->tabText(0), QStringLiteral("Nastavenie hier"));
    EXPECT_EQ(d.pgctPlocha->tabText(1), QStringLiteral("Základné nastavenie"));
    EXPECT_EQ(d.cbxZnacRiad->toolTip(), QStringLiteral("Len pre Tréning a Chaos"));

    // No text is cut: every check box, radio button and Info label fits.
    for (const QCheckBox* box : d.findChildren<QCheckBox*>())
        EXPECT_LE(box->sizeHint().width(), box->width()) << box->objectName().toStdString();
    for (const QRadioButton* b : d.findChildren<QRadioButton*>())
        EXPECT_LE(b->sizeHint().width(), b->width()) << b->text().toStdString();
    for (const QLabel* l : {d.lblCislo, d.lblObtiaz, d.lblRekord})
        EXPECT_LE(l->geometry().right(), d.gbxInfo->width()) << l->text().toStdString();
    // The lists offer exactly their numbers and take no typed text.
    EXPECT_FALSE(d.cobxKockyAll->isEditable());
    EXPECT_EQ(d.cobxKockyAll->count(), 24);
    EXPECT_EQ(d.cobxKockyAll->itemText(0), QStringLiteral("2"));
    EXPECT_EQ(d.cobxPozicieAll->itemText(6), QStringLiteral("8"));
}

TEST_F(SetupDialog, ACubeCountOutsideTheGroupClearsItAndShowsTheSizesInFuchsia) {
    open();
    ASSERT_EQ(dialog_->rgKocky->itemIndex(), 1); // 19 cubes
    click(dialog_->rgKocky->button(0));
    EXPECT_EQ(dialog_->cobxKockyAll->currentText(), QStringLiteral("11"));

    type(dialog_->cobxKockyAll, "14");
    EXPECT_EQ(dialog_->cobxKockyAll->currentText(), QStringLiteral("14"));
    EXPECT_EQ(dialog_->rgKocky->itemIndex(), -1);
    EXPECT_TRUE(dialog_->lblGoldEasy->isVisible());
    EXPECT_EQ(dialog_->lblGoldEasy->text(), QStringLiteral("14 / 7"));
    EXPECT_EQ(colourOf(dialog_->lblGoldEasy), QColor(255, 0, 255));
    // A free size has no game number, difficulty or record, so the fields must be emptied as well
    // as disabled; figures of the game shown before would mislead.
    for (QLineEdit* e : {dialog_->edtCislo, dialog_->edtObtiaz, dialog_->edtRekord}) {
        EXPECT_TRUE(e->text().isEmpty());
        EXPECT_FALSE(e->isEnabled());
    }
    EXPECT_FALSE(dialog_->lblCislo->isEnabled());
    EXPECT_EQ(dialog_->choices().config.cubeCount, 14);
}

TEST_F(SetupDialog, FewerCubesThanPositionsForceRepeatedCubes) {
    open();
    click(dialog_->rgPozicie->button(0)); // 5 positions
    EXPECT_EQ(dialog_->cobxPozicieAll->currentText(), QStringLiteral("5"));
    type(dialog_->cobxKockyAll, "3");
    // Three cubes cannot fill five positions without a repeat, so the choice jumps to the second
    // entry and the group is locked against going back.
    EXPECT_EQ(dialog_->rgObtiaznost->itemIndex(), 1);
    EXPECT_FALSE(dialog_->rgObtiaznost->isEnabled());
    EXPECT_TRUE(dialog_->lblK->isVisibleTo(dialog_));
    type(dialog_->cobxKockyAll, "6");
    // Six cubes are enough for five positions, so the group opens again, but the entry chosen by
    // force stays.
    EXPECT_EQ(dialog_->rgObtiaznost->itemIndex(), 1);
    EXPECT_TRUE(dialog_->rgObtiaznost->isEnabled());
    // The list with the positions, too.
    type(dialog_->cobxPozicieAll, "7");
    // The six cubes from the step before still hold, and 6 is less than 7, so the lock returns
    // although this time the positions changed.
    EXPECT_EQ(dialog_->rgPozicie->itemIndex(), 2);
    EXPECT_FALSE(dialog_->rgObtiaznost->isEnabled());
}

TEST_F(SetupDialog, EasyAndGoldShowTheirGameAndLockTheConfiguration) {
    // Starts in Training, where cbxZnacRiad may be used according to its tool tip; the checks on
    // it below then show what the form does and not the game type.
    open(GameType::Trening);
    const Tfrm_Setup& d = *dialog_;
    click(d.rgForma->button(0));
    EXPECT_EQ(d.edtCislo->text(), QStringLiteral("1"));
    EXPECT_EQ(d.edtObtiaz->text(), QStringLiteral("1"));
    EXPECT_EQ(d.edtRekord->text(), QStringLiteral("9120"));
    EXPECT_EQ(d.lblGoldEasy->text(), QStringLiteral("EASY"));
    EXPECT_EQ(colourOf(d.lblGoldEasy), QColor(0, 0, 255));
    EXPECT_EQ(letters(), QStringLiteral("AB"));
    EXPECT_EQ(d.rgKocky->itemIndex(), 0);
    EXPECT_EQ(d.rgPozicie->itemIndex(), 0);
    for (QWidget* w : std::initializer_list<QWidget*>{d.rgKocky, d.cobxKockyAll, d.rgPozicie,
                                                      d.cobxPozicieAll, d.rgObtiaznost,
                                                      d.cbxSpravPoz, d.cbxBlok, d.cbxNahodFlek})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(d.rgFarbyK->isEnabled());
    EXPECT_TRUE(d.cbxZnacRiad->isEnabled());

    click(d.rgForma->button(2));
    EXPECT_EQ(d.edtCislo->text(), QStringLiteral("192"));
    EXPECT_EQ(d.edtObtiaz->text(), QStringLiteral("13"));
    EXPECT_EQ(d.lblGoldEasy->text(), QStringLiteral("GOLD"));
    EXPECT_EQ(colourOf(d.lblGoldEasy), QColor(255, 0, 0));
    EXPECT_EQ(letters(), QStringLiteral("KN"));
    EXPECT_EQ(d.rgFarbyK->itemIndex(), 0);
    for (QWidget* w : std::initializer_list<QWidget*>{d.rgKocky, d.rgPozicie, d.rgObtiaznost,
                                                      d.rgFarbyK, d.cbxOdNuly, d.cbxNahodFlek,
                                                      d.cbxZnacRiad})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_FALSE(d.cbxZnacRiad->isChecked());

    // The standard form frees them; the GOLD configuration stays chosen.
    click(d.rgForma->button(1));
    // Leaving GOLD lifts the locks without bringing back the sizes chosen earlier, which is why
    // the label keeps its text.
    EXPECT_TRUE(d.rgKocky->isEnabled());
    EXPECT_TRUE(d.rgObtiaznost->isEnabled());
    EXPECT_EQ(d.lblGoldEasy->text(), QStringLiteral("GOLD"));
}

TEST_F(SetupDialog, ColouredCubesTakeTheNumberOptionsAway) {
    open();
    click(dialog_->rgFarbyK->button(0));
    click(dialog_->cbxNahodFlek);
    click(dialog_->cbxOdNuly);
    // Stops here if the click missed; the check for a cleared box would otherwise pass without
    // testing anything.
    ASSERT_TRUE(dialog_->cbxNahodFlek->isChecked());
    EXPECT_TRUE(dialog_->lblN->isVisibleTo(dialog_));
    click(dialog_->rgFarbyK->button(1));
    for (QCheckBox* box : {dialog_->cbxOdNuly, dialog_->cbxNahodFlek}) {
        EXPECT_FALSE(box->isChecked());
        EXPECT_FALSE(box->isEnabled());
    }
    EXPECT_FALSE(dialog_->lblN->isVisibleTo(dialog_));
}

TEST_F(SetupDialog, TheBackgroundListFollowsItsBox) {
    open();
    dialog_->pgctPlocha->setCurrentIndex(1);
    ASSERT_TRUE(dialog_->cbxProstredie->isChecked());
    EXPECT_EQ(dialog_->rgProstredie->itemIndex(), 2);
    click(dialog_->cbxProstredie);
    EXPECT_FALSE(dialog_->rgProstredie->isEnabled());
    // choices() reads the widgets as they stand, without the dialog being closed first.
    EXPECT_FALSE(dialog_->choices().environmentShown);
    click(dialog_->cbxProstredie);
    EXPECT_TRUE(dialog_->rgProstredie->isEnabled());
}

TEST_F(SetupDialog, TheClosingComparesTheGameWithTheOpeningOne) {
    open();
    // This box is a setting outside the game configuration, so toggling it must not count as a
    // changed game.
    click(dialog_->cbxUpozExit);
    dialog_->btnCancel->click();
    EXPECT_EQ(dialog_->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog_->configChanged());

    open();
    click(dialog_->rgFarbyK->button(2));
    dialog_->btnCancel->click();
    // Cancel computes the flag too, so it does not tell whether the choices were accepted; a
    // caller has to look at result() for that.
    EXPECT_TRUE(dialog_->configChanged()) << "computed at every close";
}

TEST_F(SetupDialog, AFocusModeOpensTheFirstPageOnItsList) {
    open();
    // Leaves the dialog on the other page before closing it, so that finding page 0 later is the
    // work of the focus mode and not a leftover.
    dialog_->pgctPlocha->setCurrentIndex(1);
    dialog_->btnOk->click();
    dialog_->setSetupMode(Tfrm_Setup::FocusPositions);
    open();
    QApplication::setActiveWindow(dialog_);
    EXPECT_EQ(dialog_->pgctPlocha->currentIndex(), 0);
    EXPECT_EQ(dialog_->focusWidget(), dialog_->cobxPozicieAll);
    dialog_->btnOk->click();
    // The mode serves one opening: closing sets it back to Normal, so it must be set again for the
    // next.
    EXPECT_EQ(dialog_->setupMode(), Tfrm_Setup::Normal);
    // Centred on the main window, 8 pixels lower, at least 10 from the corner.
    EXPECT_EQ(setupDialogPosition({100, 50, 788, 568}, {509, 377}), QPoint(240, 154));
    // With the sizes halved one by one, the case above gives 100 + 394 - 254 = 240 across and 50 +
    // 284 - 188 + 8 = 154 down; halving the difference of 279 and rounding down would give 239.
    // Here the same sums give -160 and -96, both raised to 10.
    EXPECT_EQ(setupDialogPosition({-300, -200, 788, 568}, {509, 377}), QPoint(10, 10));
}

} // namespace
