// SPDX-License-Identifier: GPL-3.0-or-later
// The player's history in the window: every game that ends is kept, a
// game the player leaves running is kept as given up, and the statistics
// window shows what the games add up to for the view the player chooses;
// from there the chart is saved as a PNG picture, the history exported as
// CSV and cleared after a question. A history that cannot be written or is
// damaged is reported once.

#include "dialogs/Statistika.h"
#include "platform/RadioGroup.h"
#include "records/HistoryFile.h"
#include "settings/StatisticsTexts.h"
#include "support/Files.h"
#include "support/GameDriver.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using platform::MessageButton;
using testing_support::item;

namespace {

struct Statistics : testing_support::GameDriver {
    void SetUp() override { start(); }

    QString historyFile() const {
        return QDir(w->folders().data).filePath(QStringLiteral("Dorvanta.lhs"));
    }
    std::vector<HistoryEntry> history() const { return readHistoryFile(historyFile()).entries; }
    QString ownText(StatisticsText t) const { return w->model().texts().statisticsText(t); }

    // A game won on row 2 after 10 seconds, and its score.
    int winOnRow2() {
        newGame({1, 2, 3, 4, 5, 6, 7});
        playRow(missRow());
        tickAfter(10);
        playRow(secret());
        EXPECT_TRUE(w->model().state().gameWon());
        return w->model().state().score;
    }
    // A game given up on row 2, one row evaluated, after 20 seconds.
    void giveUpOnRow2() {
        newGame({1, 2, 3, 4, 5, 6, 7});
        playRow(missRow());
        tickAfter(20);
        w->ui().btnVzdat->click();
        EXPECT_FALSE(w->model().state().gameRunning());
    }

    // Opens the statistics window from its menu item, runs `inside` while
    // it is shown, and closes it.
    void withStatistics(const std::function<void(Tfrm_Statistika&)>& inside) {
        bool shown = false;
        QTimer::singleShot(0, w.get(), [&] {
            auto* window = qobject_cast<Tfrm_Statistika*>(QApplication::activeModalWidget());
            if (!window) {
                ADD_FAILURE() << "the statistics window is not shown";
                if (QWidget* other = QApplication::activeModalWidget()) other->close();
                return;
            }
            shown = true;
            inside(*window);
            window->btnZavriet->click();
        });
        item(*w, "mm1_Statistika")->trigger();
        EXPECT_TRUE(shown);
    }
    static QStringList values(const Tfrm_Statistika& s) {
        QStringList texts;
        for (const QLabel* value : s.values()) texts.append(value->text());
        return texts;
    }
    static QStringList scopes(const Tfrm_Statistika& s) {
        QStringList items;
        for (int i = 0; i < s.cobxHry->count(); ++i) items.append(s.cobxHry->itemText(i));
        return items;
    }
    static void chooseScope(Tfrm_Statistika& s, int index) {
        s.cobxHry->setCurrentIndex(index);
        emit s.cobxHry->activated(index);
    }

    // Accepts the save dialog the next action opens with `path`, noting in
    // `offered` the name it offered.
    void saveAs(const QString& path, QString& offered) {
        QTimer::singleShot(0, w.get(), [&offered, path] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << "no save dialog";
                return;
            }
            offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            dialog->selectFile(path);
            QMetaObject::invokeMethod(dialog, "accept");
        });
    }
};

// The colours of a grid of points of the picture.
int coloursIn(const QImage& picture) {
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 7)
        for (int x = 0; x < picture.width(); x += 7) colours.insert(picture.pixel(x, y));
    return static_cast<int>(colours.size());
}

// Digits alone: the locale's group separator is the renderer's business.
QString digits(QString text) {
    text.remove(QChar(u'\u00a0')).remove(u' ');
    return text;
}

TEST_F(Statistics, AWonAndALostGameShowWithTheirFigures) {
    EXPECT_EQ(w->findChild<Tfrm_Statistika*>(), nullptr) << "made when first asked for";
    const int score = winOnRow2();
    giveUpOnRow2();
    ASSERT_EQ(history().size(), 2u) << "each game is kept as it ends";

    withStatistics([&](Tfrm_Statistika& s) {
        const QStringList v = values(s);
        EXPECT_EQ(v[0], "2");                        // games
        EXPECT_EQ(v[1], "1");                        // wins
        EXPECT_EQ(v[2], QString::fromUtf8("50,0\u00a0%")); // win rate
        EXPECT_EQ(v[3], "0");                        // the last game was lost
        EXPECT_EQ(v[4], "1");
        EXPECT_EQ(v[5], "2,0");                      // rows of the won game
        EXPECT_EQ(v[6], "2");
        EXPECT_EQ(digits(v[7]), QString::number(score));
        EXPECT_EQ(digits(v[8]), QString::number(score));
        EXPECT_EQ(v[9], "0:00:30");                  // 10 and 20 seconds
        EXPECT_TRUE(s.chartsShown());

        // All games, the three game types, then the one configuration.
        const QStringList items = scopes(s);
        ASSERT_EQ(items.size(), 5);
        EXPECT_EQ(items.mid(0, 4), (QStringList{"Všetky hry", "Klasika", "Tréning", "Chaos"}));
        EXPECT_EQ(items[4], QStringLiteral("Hra č. ") + w->model().identity().gameNumberText +
                                QStringLiteral("  ") + w->model().identity().gameCode);
        chooseScope(s, 2);
        EXPECT_EQ(values(s)[0], "0") << "no Tréning game";
        EXPECT_EQ(values(s)[5], QString::fromUtf8("\u2013"));
        chooseScope(s, 4);
        EXPECT_EQ(values(s)[0], "2");

        // The last 30 days of the clock: the games ended a year ago are out.
        fakes.clock->advance(qint64{365} * 24 * 3600 * 1000);
        s.rgObdobie->button(1)->click();
        EXPECT_EQ(values(s)[0], "0");
        s.rgObdobie->button(2)->click();
        EXPECT_EQ(values(s)[0], "2") << "the last 100 games";
    });
}

// The clock may end a game while the window is open: the window shows it at
// once, on the view the player chose, though the configurations are now
// counted otherwise.
TEST_F(Statistics, AGameTheClockEndsShowsInTheOpenWindow) {
    winOnRow2();
    winOnRow2();
    configure([](GameConfig& c) { c.positionCount = 6; });
    newGame();
    placeCube(1);
    w->ui().btnVzdat->click();
    newGame();
    placeCube(1);
    withStatistics([&](Tfrm_Statistika& s) {
        // The game of 7 positions has two games, the one of 6 one.
        ASSERT_EQ(scopes(s).size(), 6);
        chooseScope(s, 5);
        EXPECT_EQ(values(s)[0], "1");
        tickAfter(startScore);
        EXPECT_FALSE(w->model().state().gameRunning()) << "no score is left";
        // Two games each: the lower combination, of 6 positions, comes first.
        EXPECT_EQ(s.cobxHry->currentIndex(), 4) << "the configuration stays chosen";
        EXPECT_EQ(values(s)[0], "2");
        EXPECT_EQ(values(s)[1], "0");
    });
    ASSERT_EQ(history().size(), 4u);
    EXPECT_EQ(history()[3].result, GameResult::OutOfTime);
}

// A game the player leaves running is kept as given up: another size over
// it, or quitting, ends it as it stood.
TEST_F(Statistics, AGameLeftRunningIsKeptAsGivenUp) {
    newGame({1, 2, 3, 4, 5, 6, 7});
    playRow(missRow());
    const int played = w->model().identity().combinationNumber;
    fakes.answerer->queue(MessageButton::Yes); // question 0
    item(*w, "mm2_Pozic6")->trigger();
    ASSERT_EQ(history().size(), 1u);
    EXPECT_EQ(history()[0].result, GameResult::GivenUp);
    EXPECT_EQ(history()[0].rows, 1);
    EXPECT_EQ(history()[0].combinationNumber, played) << "the game as it was played";
    newGame();
    placeCube(1);
    fakes.answerer->queue(MessageButton::Yes); // question 5
    w->mm1_KoniecClick();
    ASSERT_EQ(history().size(), 2u);
    EXPECT_EQ(history()[1].result, GameResult::GivenUp);
    EXPECT_EQ(history()[1].rows, 0);
}

TEST_F(Statistics, TheHistoryIsClearedAfterItsQuestion) {
    winOnRow2();
    fakes.answerer->clear();
    withStatistics([&](Tfrm_Statistika& s) {
        EXPECT_TRUE(s.btnVymazat->isEnabled());
        fakes.answerer->queue(MessageButton::No);
        s.btnVymazat->click();
        ASSERT_EQ(fakes.answerer->shown().size(), 1);
        const platform::MessageRequest& q = fakes.answerer->shown()[0];
        EXPECT_EQ(q.text, ownText(StatisticsText::ClearQuestion));
        EXPECT_EQ(q.buttons, (QList<MessageButton>{MessageButton::Yes, MessageButton::No}));
        EXPECT_EQ(q.defaultButton, MessageButton::Yes);
        EXPECT_EQ(q.escapeButton, MessageButton::No);
        EXPECT_EQ(history().size(), 1u) << "No keeps the history";
        EXPECT_EQ(values(s)[0], "1");

        fakes.answerer->queue(MessageButton::Yes);
        s.btnVymazat->click();
        EXPECT_TRUE(history().empty());
        EXPECT_TRUE(QFileInfo(historyFile()).isFile()) << "the file stays, with no game";
        EXPECT_EQ(values(s)[0], "0");
        EXPECT_EQ(scopes(s).size(), 4) << "no configuration is left to choose";
        EXPECT_FALSE(s.btnVymazat->isEnabled());
    });
}

TEST_F(Statistics, TheChartAndTheTableAreWritten) {
    const int score = winOnRow2();
    giveUpOnRow2();
    const QString png = QDir(w->folders().data).filePath(QStringLiteral("chart.png"));
    const QString csv = QDir(w->folders().data).filePath(QStringLiteral("games.csv"));
    fakes.answerer->clear();
    withStatistics([&](Tfrm_Statistika& s) {
        s.tbctGrafy->setCurrentIndex(1);
        QString offered;
        saveAs(png, offered);
        s.btnObrazok->click();
        EXPECT_EQ(offered, QStringLiteral("Dorvanta_graf.png"));
        saveAs(csv, offered);
        s.btnCsv->click();
        EXPECT_EQ(offered, QStringLiteral("Dorvanta_historia.csv"));
        // The chart of the page shown, as the window shows it.
        const QImage picture(png, "PNG");
        ASSERT_FALSE(picture.isNull());
        const QWidget* chart = s.tbshRiadky->findChild<QWidget*>(QStringLiteral("chtRiadky"));
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(picture.size(), chart->size());
        EXPECT_GT(coloursIn(picture), 3) << "a chart, not an empty picture";
    });
    EXPECT_TRUE(fakes.answerer->shown().isEmpty()) << "both were written";
    const QStringList lines =
        QString::fromUtf8(testing_support::readFile(csv)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4) << "the header, two games and the end of the last line";
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("date,time,combination,")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral(",won,2,0:00:10,") + QString::number(score)));
    EXPECT_TRUE(lines[2].contains(QStringLiteral(",given up,1,0:00:20,")));
}

// A history that cannot take the game that ended is reported once, and the
// games go on; once appends succeed again, a later failure is reported anew.
TEST_F(Statistics, AFailedAppendIsReportedOnceAndNeverStopsAGame) {
    ASSERT_TRUE(QDir().mkdir(historyFile()));
    fakes.answerer->clear();
    winOnRow2();
    giveUpOnRow2();
    EXPECT_EQ(texts().count(ownText(StatisticsText::AppendFailed)), 1);
    newGame();
    EXPECT_TRUE(w->model().state().gameRunning()) << "a new game starts as ever";

    ASSERT_TRUE(QDir().rmdir(historyFile()));
    w->ui().btnVzdat->click();
    EXPECT_EQ(history().size(), 1u);
    ASSERT_TRUE(QFile::remove(historyFile()));
    ASSERT_TRUE(QDir().mkdir(historyFile()));
    giveUpOnRow2();
    EXPECT_EQ(texts().count(ownText(StatisticsText::AppendFailed)), 2);
    ASSERT_TRUE(QDir().rmdir(historyFile()));
}

TEST_F(Statistics, ADamagedHistoryIsReportedOnce) {
    winOnRow2();
    giveUpOnRow2();
    QByteArray bytes = testing_support::readFile(historyFile());
    bytes[historyHeaderBytes + 20] = char(bytes[historyHeaderBytes + 20] ^ 0x55);
    testing_support::writeFile(historyFile(), bytes);
    fakes.answerer->clear();
    withStatistics([&](Tfrm_Statistika& s) { EXPECT_EQ(values(s)[0], "1"); });
    withStatistics([&](Tfrm_Statistika& s) { EXPECT_EQ(values(s)[0], "1"); });
    EXPECT_EQ(texts(), QStringList{ownText(StatisticsText::HistoryDamaged)});

    // A file that is no history at all is reported once too, and read as
    // none.
    testing_support::writeFile(historyFile(), QByteArray("not a history"));
    fakes.answerer->clear();
    withStatistics([&](Tfrm_Statistika& s) { EXPECT_EQ(values(s)[0], "0"); });
    withStatistics([](Tfrm_Statistika&) {});
    EXPECT_EQ(texts(), QStringList{ownText(StatisticsText::HistoryUnreadable)});
}

// The window speaks the language of the others, numbers included.
TEST_F(Statistics, TheWindowFollowsTheLanguage) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(DORVANTA_SOURCE_DIR "/programfolder/Dorvanta_EN.lng"),
                            QDir(fakes.folders->executableFolder()).filePath("Dorvanta_EN.lng")));
    winOnRow2();
    giveUpOnRow2();
    withStatistics([](Tfrm_Statistika&) {});
    item(*w, "mm2_Ang")->trigger();
    withStatistics([&](Tfrm_Statistika& s) {
        EXPECT_EQ(s.windowTitle(), QStringLiteral("  Statistics"));
        EXPECT_EQ(s.btnZavriet->text(), QStringLiteral("Close"));
        EXPECT_EQ(s.tbctGrafy->tabText(2), QStringLiteral("Difficulty"));
        EXPECT_EQ(scopes(s).value(0), QStringLiteral("All games"));
        EXPECT_EQ(values(s)[2], QStringLiteral("50.0%"));
        EXPECT_EQ(values(s)[5], QStringLiteral("2.0"));
    });
}

} // namespace
