// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's window on the real widgets: opened and closed from the menu
// and with its key, what it shows of a game (the codes still possible, the
// check of the row, the hints, the look back), strict play, the records'
// fairness, Chaos, and its texts in the three languages.

#include "dialogs/Poradca.h"
#include "records/HistoryFile.h"
#include "settings/LanguageFile.h"
#include "settings/LanguageTexts.h"
#include "support/GameDriver.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using testing_support::item;

namespace {

struct CoachWindow : testing_support::GameDriver {
    Tfrm_Poradca* coach() const { return w->findChild<Tfrm_Poradca*>(); }
    QAction* menuItem() const { return item(*w, "mm1_Poradca"); }
    void openCoach() {
        menuItem()->trigger();
        ASSERT_NE(coach(), nullptr);
        ASSERT_TRUE(coach()->isVisible());
    }
    // The coach opened on the running game, and taken for it when the game
    // could bring a record.
    void followGame() {
        openCoach();
        if (coach()->btnUkazat->isVisible()) coach()->btnUkazat->click();
        ASSERT_TRUE(coach()->gbxKody->isVisible());
    }
    // A game of 5 positions and 11 grey cubes, each once, with this code.
    void startGame(const std::vector<int>& code) {
        start(5, 11, true, CubeLook::Grey);
        newGame(code);
        ASSERT_EQ(secret(), code);
    }
    // The count a player reads in the window's list after `row` rows.
    std::uint64_t listedCount(qsizetype row) const {
        const QList<QStringList> lines = coach()->pnlZoznam->lines();
        EXPECT_GT(lines.size(), row);
        QString digits = lines.value(row).value(1);
        digits.remove(QChar(0x2009));
        return digits.toULongLong();
    }
    // The language files delivered with the program, in its folder.
    void copyLanguages() {
        for (settings::Language l :
             {settings::Language::English, settings::Language::Slovak, settings::Language::Czech}) {
            const QString file =
                QDir(fakes.folders->executableFolder()).filePath(languageFileName(l));
            QFile::remove(file);
            ASSERT_TRUE(QFile::copy(
                QStringLiteral(DORVANTA_SOURCE_DIR "/programfolder/") + languageFileName(l), file));
        }
    }
    void waitForTheCoach() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !probe->coachWorking(); }, 30'000));
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        if (probe) waitForTheCoach();
    }
};

// Every code of five different cubes of eleven that gives each row its score.
std::uint64_t bruteForceCount(const std::vector<std::pair<std::vector<int>, RowScore>>& rows) {
    std::uint64_t count = 0;
    std::vector<int> code(5);
    const auto visit = [&](auto&& self, std::size_t at, unsigned used) -> void {
        if (at == code.size()) {
            for (const auto& [row, score] : rows)
                if (scoreRow(code, row) != score) return;
            ++count;
            return;
        }
        for (int c = 1; c <= 11; ++c)
            if (!(used & (1u << c))) {
                code[at] = c;
                self(self, at + 1, used | (1u << c));
            }
    };
    visit(visit, 0, 0);
    return count;
}

TEST_F(CoachWindow, OpensAndClosesWithItsKeyAndTheMenu) {
    start();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    EXPECT_EQ(coach(), nullptr) << "made the first time it is opened";
    EXPECT_EQ(menuItem()->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));

    QTest::keyClick(w.get(), Qt::Key_H, Qt::ControlModifier);
    ASSERT_NE(coach(), nullptr);
    EXPECT_TRUE(coach()->isVisible());
    EXPECT_TRUE(menuItem()->isChecked());

    // The key closes it from inside the coach's window too.
    coach()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(coach()));
    QTest::keyClick(coach(), Qt::Key_H, Qt::ControlModifier);
    EXPECT_FALSE(coach()->isVisible());
    EXPECT_FALSE(menuItem()->isChecked());

    menuItem()->trigger();
    EXPECT_TRUE(coach()->isVisible());
    coach()->close();
    EXPECT_FALSE(coach()->isVisible());
    EXPECT_FALSE(menuItem()->isChecked());
    menuItem()->trigger();
    EXPECT_TRUE(coach()->isVisible());
    menuItem()->trigger();
    EXPECT_FALSE(coach()->isVisible());
}

// The window stands beside the main window: right of it where the screen
// has room, else left of it, else at the screen's right edge.
TEST_F(CoachWindow, StandsBesideTheMainWindow) {
    start();
    openCoach();
    const int width = coach()->frameGeometry().width();
    const struct {
        int mainLeft;
        int screenWidth;
        int left;
    } cases[] = {
        {500, 1920, 1288},
        {500, 1288 + width, 1288},
        {500, 1288 + width - 1, 500 - width},
        {200, 1280, 1280 - width},
    };
    for (const auto& c : cases) {
        coach()->placeBeside(QRect(c.mainLeft, 100, 788, 568), QRect(0, 0, c.screenWidth, 1024));
        EXPECT_EQ(coach()->frameGeometry().left(), c.left) << c.screenWidth;
        EXPECT_EQ(coach()->frameGeometry().top(), 100);
    }
}

// The list shows the codes possible before the first row and after each
// row, as many as a count of every code finds, and the bits each row gained.
TEST_F(CoachWindow, ShowsTheCodesStillPossibleAfterEachRow) {
    startGame({1, 2, 3, 4, 5});
    followGame();
    EXPECT_EQ(listedCount(0), 11u * 10 * 9 * 8 * 7);
    EXPECT_EQ(coach()->pnlZoznam->lines().size(), 1);

    playRow({1, 6, 7, 2, 8});
    playRow({9, 1, 2, 10, 3});
    const std::uint64_t afterOne = bruteForceCount({{{1, 6, 7, 2, 8}, {1, 1}}});
    const std::uint64_t afterTwo =
        bruteForceCount({{{1, 6, 7, 2, 8}, {1, 1}}, {{9, 1, 2, 10, 3}, {0, 3}}});
    ASSERT_EQ(coach()->pnlZoznam->lines().size(), 3);
    EXPECT_EQ(listedCount(1), afterOne);
    EXPECT_EQ(listedCount(2), afterTwo);
    const double bits = std::log2(static_cast<double>(afterOne) / static_cast<double>(afterTwo));
    EXPECT_EQ(coach()->pnlZoznam->lines()[2][2], QString::number(bits, 'f', 2).replace('.', ','));
    EXPECT_EQ(coach()->pnlGraf->codes().size(), 3u);
    EXPECT_EQ(coach()->lblStav->text().section(u'\n', 0, 0),
              QStringLiteral("Možných kódov: ") + groupedCount(afterTwo));
}

// As the cubes go in, the check says whether the row can still be the code,
// and else which row it contradicts and how.
TEST_F(CoachWindow, TheCheckNamesTheContradictingRow) {
    startGame({1, 2, 3, 4, 5});
    followGame();
    playRow({6, 7, 8, 9, 10});
    EXPECT_EQ(coach()->lblKontrola->text(),
              QStringLiteral("Vkladajte kocky: poradca riadok hneď skontroluje."));
    placeCube(2);
    EXPECT_EQ(coach()->lblKontrola->text(),
              QStringLiteral("Riadok môže byť kódom. Kódov s týmito kockami: 120"));
    placeCube(6);
    EXPECT_EQ(coach()->lblKontrola->text(),
              QStringLiteral("Riadok 1 dal Zásah 0, Mimo 0; tento riadok by dal Zásah 0, Mimo 1."));
    // Only evaluated rows count: the check follows the row being entered.
    w->ui().btnZrusit->click();
    for (int c : {5, 4, 3, 2, 1}) placeCube(c);
    EXPECT_EQ(coach()->lblKontrola->text(), QStringLiteral("Tento riadok môže byť kódom."));
}

// The possible code is shown when asked for, goes into the row only when
// asked to, and keeps the cubes the row holds when it can.
TEST_F(CoachWindow, TheHintPlacesAPossibleCodeOnRequest) {
    startGame({1, 2, 3, 4, 5});
    followGame();
    playRow({6, 7, 8, 9, 10});
    placeCube(3);
    EXPECT_FALSE(coach()->btnDoRiadku->isEnabled());
    coach()->btnMoznyKod->click();
    ASSERT_TRUE(coach()->pnlMoznyKod->cubes());
    const CodeCubes hint = *coach()->pnlMoznyKod->cubes();
    EXPECT_EQ(hint[0], 3) << "the cube placed stays";
    const std::vector<int> row1 = {6, 7, 8, 9, 10};
    EXPECT_EQ(scoreRow(std::vector<int>(hint.begin(), hint.begin() + 5), row1), (RowScore{0, 0}))
        << "the code gives row 1 its score";
    EXPECT_EQ(w->model().state().placedCount(), 1) << "nothing goes in by itself";

    ASSERT_TRUE(coach()->btnDoRiadku->isEnabled());
    coach()->btnDoRiadku->click();
    EXPECT_EQ(w->model().state().currentCubes, hint);
    EXPECT_TRUE(w->ui().btnOk->isEnabled());
    EXPECT_FALSE(coach()->btnDoRiadku->isEnabled()) << "the row is full";

    // A row that cannot be the code gets a possible code it cannot take.
    w->ui().btnZrusit->click();
    placeCube(6);
    coach()->btnMoznyKod->click();
    ASSERT_TRUE(coach()->pnlMoznyKod->cubes());
    EXPECT_NE((*coach()->pnlMoznyKod->cubes())[0], 6);
    EXPECT_FALSE(coach()->btnDoRiadku->isEnabled());
}

// The best next row is found away from the window's thread and shown; a
// row evaluated meanwhile drops it.
TEST_F(CoachWindow, TheBestNextRowIsSearchedBesideThePlay) {
    startGame({1, 2, 3, 4, 5});
    followGame();
    playRow({6, 7, 8, 9, 10});
    coach()->btnNajlepsi->click();
    EXPECT_EQ(coach()->lblNajlepsiStav->text().section(u'\n', 0, 0), QStringLiteral("Hľadám..."));
    EXPECT_FALSE(coach()->btnNajlepsi->isEnabled());
    // The board answers at once; the search is for the rows as they stand.
    playRow({1, 2, 3, 5, 4});
    EXPECT_EQ(w->model().state().currentRow, 3);
    EXPECT_FALSE(coach()->pnlNajlepsi->cubes());
    EXPECT_TRUE(coach()->lblNajlepsiStav->text().isEmpty());
    EXPECT_TRUE(coach()->btnNajlepsi->isEnabled());

    coach()->btnNajlepsi->click();
    waitForTheCoach();
    ASSERT_TRUE(coach()->pnlNajlepsi->cubes());
    EXPECT_TRUE(coach()->lblNajlepsiStav->text().startsWith(QStringLiteral("Hotovo")))
        << coach()->lblNajlepsiStav->text().toStdString();
    EXPECT_TRUE(coach()->btnNajlepsi->isEnabled());
}

// Strict play refuses a row that cannot be the code and names the row
// that forbids it; the row stays to be changed.
TEST_F(CoachWindow, StrictPlayRefusesARowAndNamesTheRowThatForbidsIt) {
    startGame({1, 2, 3, 4, 5});
    openCoach();
    EXPECT_FALSE(coach()->cbxPrisna->isChecked()) << "off unless switched on";
    coach()->cbxPrisna->click();
    EXPECT_TRUE(w->model().settings().strictPlay);
    EXPECT_TRUE(coach()->cbxPrisna->isChecked());
    coach()->close();

    playRow({6, 7, 8, 9, 10});
    fakes.answerer->clear();
    playRow({1, 6, 2, 3, 4});
    ASSERT_EQ(texts().size(), 1);
    EXPECT_EQ(texts()[0], QStringLiteral("Prísna hra: tento riadok nemôže byť kódom.\n\n"
                                         "Riadok 1 dal Zásah 0, Mimo 0; tento riadok by dal "
                                         "Zásah 0, Mimo 1."));
    EXPECT_EQ(w->model().state().currentRow, 2);
    EXPECT_EQ(w->model().state().placedCount(), 5);
    EXPECT_EQ(panel(13), QStringLiteral("Poradca")) << "a game with strict play offers no record";

    w->ui().btnZrusit->click();
    fakes.answerer->clear();
    playRow({2, 1, 3, 4, 5});
    EXPECT_TRUE(texts().isEmpty());
    EXPECT_EQ(w->model().state().currentRow, 3);
}

// The same won game offers its record unless the coach showed it; the coach
// tells so before it shows anything of such a game.
TEST_F(CoachWindow, ACoachedGameOffersNoRecordAndAnUncoachedOneDoes) {
    for (const bool coached : {false, true}) {
        SCOPED_TRACE(coached);
        startGame({1, 2, 3, 4, 5});
        const QString record = panel(13);
        if (coached) {
            openCoach();
            EXPECT_EQ(coach()->lblStav->text(),
                      QStringLiteral("Táto hra môže priniesť rekord. Keď jej poradca niečo "
                                     "ukáže, rekord neponúkne."));
            EXPECT_TRUE(coach()->btnUkazat->isVisible());
            EXPECT_FALSE(coach()->gbxKody->isVisible()) << "nothing of the game before";
            EXPECT_FALSE(w->model().state().coachUsed);
            EXPECT_EQ(panel(13), record);
            coach()->btnUkazat->click();
            EXPECT_TRUE(coach()->gbxKody->isVisible());
            EXPECT_EQ(panel(13), QStringLiteral("Poradca"));
            EXPECT_EQ(coach()->lblStav->text().section(u'\n', 1),
                      QStringLiteral("Poradca túto hru ukázal: rekord neponúkne."));
        }
        fakes.answerer->clear();
        playRow(secret());
        ASSERT_EQ(texts().size(), coached ? 1 : 2);
        EXPECT_TRUE(texts()[0].startsWith(QStringLiteral("Blahoželám!")));
        // The game is kept in the history as it ends, marked as coached.
        const auto kept = [this] {
            return readHistoryFile(QDir(w->folders().data).filePath(kHistoryFileName)).entries;
        };
        ASSERT_FALSE(kept().empty());
        EXPECT_EQ(kept().back().coachUsed, coached);
        EXPECT_EQ(kept().back().recordSet, false);

        // The look back after the game changes nothing.
        if (!coached) openCoach();
        EXPECT_TRUE(coach()->gbxSpat->isVisible());
        waitForTheCoach();
        ASSERT_EQ(coach()->pnlSpat->rows().size(), 1u);
        EXPECT_EQ(coach()->pnlSpat->rows()[0].codesAfter, 1u);
        EXPECT_EQ(w->model().state().coachUsed, coached);
        EXPECT_EQ(kept().back().coachUsed, coached);
    }
}

// A Tréning game brings no record: the coach shows it at once, and its
// history entry says it was coached.
TEST_F(CoachWindow, ATreningGameIsShownAtOnce) {
    start(5, 11, true, CubeLook::Grey);
    probe->run(Command::TypeTrening);
    openCoach();
    newGame();
    EXPECT_TRUE(coach()->gbxKody->isVisible());
    EXPECT_FALSE(coach()->btnUkazat->isVisible());
    EXPECT_TRUE(w->model().state().coachUsed);
    EXPECT_EQ(coach()->pnlZoznam->lines().size(), w->model().state().playedRows + 1);
}

TEST_F(CoachWindow, InChaosItSaysItDoesNotApply) {
    start(5, 11, true, CubeLook::Grey);
    probe->run(Command::TypeChaos);
    openCoach();
    const QString notApplying =
        QStringLiteral("V hre Chaos poradca neradí: všetky riadky hrá počítač.");
    EXPECT_EQ(coach()->lblStav->text(), notApplying);
    newGame();
    EXPECT_EQ(coach()->lblStav->text(), notApplying);
    for (QWidget* part :
         std::initializer_list<QWidget*>{coach()->gbxKody, coach()->gbxKontrola, coach()->gbxRady,
                                         coach()->gbxSpat, coach()->btnUkazat})
        EXPECT_FALSE(part->isVisible()) << part->objectName().toStdString();
    EXPECT_FALSE(w->model().state().coachUsed);
}

// Counts as the look back and the hints write them: exact up to 99 999,
// then two digits and a power of ten, rounded.
TEST(CoachCounts, AreWrittenShortWhereThePlaceIsSmall) {
    const struct {
        std::uint64_t count;
        const char16_t* text;
    } cases[] = {
        {0, u"0"},
        {999, u"999"},
        {1000, u"1\u2009000"},
        {99'999, u"99\u2009999"},
        {100'000, u"1,0·10⁵"},
        {995'000, u"1,0·10⁶"},
        {152'587'890'625u, u"1,5·10¹¹"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(compactCount(c.count, QStringLiteral(",")), QString::fromUtf16(c.text))
            << c.count;
    EXPECT_EQ(compactCount(123'456, QStringLiteral(".")), QStringLiteral("1.2·10⁵"));
}

// --- the texts ----------------------------------------------------------------------

// Every text of the coach is in each language file, and the window shows
// the language chosen.
TEST_F(CoachWindow, ItsTextsAreInTheThreeLanguageFiles) {
    QStringList keys = {QStringLiteral("101Cxx"), QStringLiteral("P0xxxx")};
    const QString digits = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (int i = 0; i <= 13; ++i) keys << QStringLiteral("P1%1xxx").arg(digits[i]);
    for (int i = 0; i < static_cast<int>(coachTextCount); ++i)
        keys << QStringLiteral("P2%1xxx").arg(digits[i]);
    for (settings::Language language :
         {settings::Language::English, settings::Language::Slovak, settings::Language::Czech}) {
        const LanguageFileResult read = loadLanguageFile(
            QStringLiteral(DORVANTA_SOURCE_DIR "/programfolder/") + languageFileName(language));
        ASSERT_EQ(read.status, LanguageFileStatus::Read);
        QSet<QString> found;
        for (const LanguageEntry& e : read.entries) {
            QString key;
            for (int k : e.key) key += k == kKeyNotGiven ? u'x' : digits[k];
            if (!e.text.isEmpty()) found.insert(key);
        }
        for (const QString& key : keys)
            EXPECT_TRUE(found.contains(key))
                << languageFileName(language).toStdString() << " lacks " << key.toStdString();
    }

    start();
    copyLanguages();
    openCoach();
    probe->run(Command::English);
    EXPECT_EQ(coach()->windowTitle(), QStringLiteral("  Coach"));
    EXPECT_EQ(coach()->cbxPrisna->text(), QStringLiteral("Strict play"));
    EXPECT_EQ(coach()->lblStav->text(),
              QStringLiteral("The coach follows a game: start a new one."));
    probe->run(Command::Czech);
    EXPECT_EQ(coach()->windowTitle(), QStringLiteral("  Rádce"));
    EXPECT_EQ(menuItem()->text(), QStringLiteral("Rádce"));
    EXPECT_EQ(coach()->lblStav->text(), QStringLiteral("Rádce sleduje hru: začněte novou hru."));
}

// Every text of the coach, with the widest values it takes, fits its place
// in every language: the lines of a word-wrapped text fit its height.
TEST_F(CoachWindow, EveryTextFitsItsPlaceInEveryLanguage) {
    start(8, 25, false, CubeLook::Grey);
    copyLanguages();
    openCoach();
    CoachPicture p;
    p.positions = 8;
    p.codes.assign(16, 152'587'890'625u);
    p.recordGameCoached = true;
    coach::Suggestion best;
    best.codesLeft = 1.5e9;
    best.rowsJudged = 123'456;
    p.best = best;
    coach::RowCheck contradiction;
    contradiction.possible = false;
    contradiction.contradicted = 14;
    contradiction.given = {7, 1};
    contradiction.wouldGive = {6, 2};
    coach::RowCheck positions = contradiction;
    positions.wouldGive = positions.given;
    positions.givenHitPositions = 0x7F;
    positions.wouldHitPositions = 0xFE;
    coach::RowCheck partly;
    partly.codes = 152'587'890'625u;

    const auto fits = [](const QLabel* label) {
        const QRect needed = QFontMetrics(label->font())
                                 .boundingRect(QRect(0, 0, label->width(), 1000),
                                               Qt::TextWordWrap | Qt::AlignLeft, label->text());
        return needed.width() <= label->width() && needed.height() <= label->height();
    };
    for (Command language : {Command::English, Command::Slovak, Command::Czech}) {
        probe->run(language);
        ASSERT_TRUE(stateOf(commandStates(w->model(), {}), language).checked);
        const LanguageTexts& texts = w->model().texts();
        const std::string name = std::to_string(static_cast<int>(language));
        for (auto scope : {CoachPicture::Scope::NoGame, CoachPicture::Scope::CodeEntry,
                           CoachPicture::Scope::Chaos, CoachPicture::Scope::RecordNotice,
                           CoachPicture::Scope::Following, CoachPicture::Scope::Ended}) {
            p.scope = scope;
            for (const auto& check : {partly, contradiction, positions, coach::RowCheck{}}) {
                p.check = check;
                p.checkPlaced = check.possible ? 3 : 8;
                for (const bool searching : {true, false}) {
                    p.searching = searching;
                    for (const bool hidden : {true, false}) {
                        p.codeHidden = hidden;
                        p.lookBack = hidden ? std::nullopt
                                            : std::optional(std::vector<coach::LookBackRow>{});
                        coach()->draw(p, texts);
                        for (const QLabel* label : {coach()->lblStav, coach()->lblKontrola,
                                                    coach()->lblNajlepsiStav, coach()->lblSpatStav})
                            EXPECT_TRUE(fits(label))
                                << name << " " << label->objectName().toStdString() << ": "
                                << label->text().toStdString();
                    }
                }
            }
        }
        p.lookBack.reset();
        p.codeHidden = false;
        coach()->draw(p, texts);
        EXPECT_TRUE(fits(coach()->lblSpatStav)) << name;
        // The buttons' captions fit their faces.
        for (const QPushButton* b : coach()->findChildren<QPushButton*>())
            EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()), b->width() - 6)
                << name << " " << b->text().toStdString();
        // The record panel's word fits its panel.
        EXPECT_LE(
            QFontMetrics(w->font()).horizontalAdvance(texts.coachText(CoachText::RecordPanel)),
            w->ui().stbrStavRiad->panel(13).width - 4)
            << name;
    }
}

} // namespace
