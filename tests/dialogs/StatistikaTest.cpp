// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window on its own: the charts its module draws from the
// figures handed to it, in the language's words and the palette's colours;
// the pages' note when the module is missing; the summary's values as each
// language writes them.
#include "dialogs/Statistika.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QTemporaryDir>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Hands fixed figures to the statistics window and reads the drawn chart objects back. make()
// passes the folders in which the window looks for its chart module and gives it the language's
// words before a test calls showFigures(); chart() then finds a view by its object name. Handing
// over new figures redraws the same window, which the tests use to look for remains of the earlier
// drawing. The summary test needs no window: it formats a filled HistorySummary through
// summaryTexts() with the locale of each language listed.
struct StatisticsWindow : ::testing::Test {
    LanguageTexts texts;

    // The window with the module beside the test program.
    std::unique_ptr<Tfrm_Statistika> make(const QStringList& folders = {
                                              QCoreApplication::applicationDirPath()}) {
        auto window = std::make_unique<Tfrm_Statistika>(folders);
        window->showTexts(texts, settings::Language::Slovak);
        return window;
    }
    static QChart* chart(const Tfrm_Statistika& w, const char* name) {
        auto* view = w.findChild<QChartView*>(QString::fromLatin1(name));
        return view ? view->chart() : nullptr;
    }
    static HistoryChartData data() {
        HistoryChartData d;
        d.now = 1773478800;
        // Time in seconds, score, running average: 8500 is the mean of 8000 and 9000, and the last
        // 8000 that of the three scores.
        d.scores = {{1773400000, 8000, 8000}, {1773410000, 9000, 8500}, {1773420000, 7000, 8000}};
        // The index is the row number itself, so this means three games won in row 2; the bars
        // checked below are counted from 0.
        d.rows[2] = 3;
        d.rows[5] = 1;
        // Wins come first, then losses; difficulty 13 has losses alone, so a swap of the two would
        // show.
        d.difficulties[1] = {2, 1};
        d.difficulties[13] = {0, 4};
        return d;
    }
};

TEST_F(StatisticsWindow, TheChartsShowTheFiguresHandedToThem) {
    const auto w = make();
    ASSERT_TRUE(w->chartsShown());
    w->showFigures({}, data());

    QChart* scores = chart(*w, "chtSkore");
    ASSERT_NE(scores, nullptr);
    EXPECT_EQ(scores->title(), builtInStatisticsText(StatisticsText::ScoresTitle));
    ASSERT_EQ(scores->series().size(), 2);
    // The order matters: points first, average second. qobject_cast gives null for a series of
    // another type, which the assertion below catches.
    auto* dots = qobject_cast<QLineSeries*>(scores->series()[0]);
    auto* average = qobject_cast<QLineSeries*>(scores->series()[1]);
    ASSERT_TRUE(dots && average);
    EXPECT_TRUE(dots->pointsVisible() && dots->pen().style() == Qt::NoPen) << "points alone";
    EXPECT_EQ(average->name(), QStringLiteral("Priemer posledných 10 hier"));
    ASSERT_EQ(dots->count(), 3);
    // The date axis counts milliseconds, hence the factor; 1000.0 keeps the product out of int,
    // which it would overflow.
    EXPECT_EQ(dots->at(1), QPointF(1773410000 * 1000.0, 9000));
    EXPECT_EQ(average->at(1), QPointF(1773410000 * 1000.0, 8500));
    const auto* scoreAxis = qobject_cast<QValueAxis*>(scores->axes(Qt::Vertical).value(0));
    ASSERT_NE(scoreAxis, nullptr);
    EXPECT_EQ(scoreAxis->titleText(), builtInStatisticsText(StatisticsText::ScoreAxis));
    // The axis may round its ends outward but must take in the lowest and the highest score.
    EXPECT_LE(scoreAxis->min(), 7000);
    EXPECT_GE(scoreAxis->max(), 9000);
    EXPECT_EQ(scores->axes(Qt::Horizontal).value(0)->titleText(),
              builtInStatisticsText(StatisticsText::DateAxis));

    QChart* rows = chart(*w, "chtRiadky");
    ASSERT_NE(rows, nullptr);
    auto* bars = qobject_cast<QBarSeries*>(rows->series().value(0));
    ASSERT_TRUE(bars && bars->count() == 1);
    const QBarSet* won = bars->barSets()[0];
    ASSERT_EQ(won->count(), 15) << "one bar a row";
    // Bar i stands for row i + 1, so rows[2] lands at bar 1 and rows[5] at bar 4; the sum of 4
    // below leaves nothing for the other bars.
    EXPECT_EQ(won->at(1), 3);
    EXPECT_EQ(won->at(4), 1);
    EXPECT_EQ(won->sum(), 4);

    QChart* difficulties = chart(*w, "chtObtiaznost");
    ASSERT_NE(difficulties, nullptr);
    auto* stacked = qobject_cast<QStackedBarSeries*>(difficulties->series().value(0));
    ASSERT_TRUE(stacked && stacked->count() == 2);
    const QBarSet* wins = stacked->barSets()[0];
    const QBarSet* losses = stacked->barSets()[1];
    EXPECT_EQ(wins->label(), builtInStatisticsText(StatisticsText::WinsSeries));
    ASSERT_EQ(wins->count(), 13) << "one bar a difficulty";
    EXPECT_EQ(wins->at(0), 2);
    EXPECT_EQ(losses->at(0), 1);
    // Difficulty 13 is the last of the thirteen bars, at index 12.
    EXPECT_EQ(losses->at(12), 4);

    // Nothing to show: the charts stand empty, with their axes.
    w->showFigures({}, HistoryChartData{});
    EXPECT_EQ(qobject_cast<QLineSeries*>(chart(*w, "chtSkore")->series()[0])->count(), 0);
    EXPECT_EQ(chart(*w, "chtSkore")->axes().size(), 2);
    EXPECT_FALSE(w->chartPicture().isNull());
}

// Each view drawn anew on the window shown leaves nothing of the one before.
TEST_F(StatisticsWindow, ChartsDrawnAgainLeaveNothingBehind) {
    const auto w = make();
    w->show();
    w->showFigures({}, data());
    QApplication::processEvents();
    // Counts what stands in the view's scene; an axis or label left from an earlier drawing would
    // raise the number.
    const auto items = [&w](const char* name) {
        return w->findChild<QChartView*>(QString::fromLatin1(name))->scene()->items().size();
    };
    const qsizetype scores = items("chtSkore");
    const qsizetype rows = items("chtRiadky");
    for (int i = 0; i < 3; ++i) {
        // Alternates empty, filled, empty; the drawing after the loop uses the first figures
        // again, so the counts compare like with like.
        w->showFigures({}, i % 2 ? data() : HistoryChartData{});
        QApplication::processEvents();
    }
    w->showFigures({}, data());
    QApplication::processEvents();
    EXPECT_EQ(items("chtSkore"), scores);
    EXPECT_EQ(items("chtRiadky"), rows);
}

TEST_F(StatisticsWindow, TheChartsFollowThePalette) {
    const auto w = make();
    // The figures are shown before the palette changes and not again afterwards, so the new
    // colours must reach charts already drawn.
    w->showFigures({}, data());
    QPalette dark = w->palette();
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(90, 160, 240));
    w->setPalette(dark);
    for (const char* name : {"chtSkore", "chtRiadky", "chtObtiaznost"}) {
        const QChart* c = chart(*w, name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(c->backgroundBrush().color(), QColor(30, 30, 30)) << name;
        EXPECT_EQ(c->titleBrush().color(), QColor(230, 230, 230)) << name;
    }
    auto* bars = qobject_cast<QBarSeries*>(chart(*w, "chtRiadky")->series().value(0));
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->barSets()[0]->color(), QColor(90, 160, 240));
}

TEST_F(StatisticsWindow, WithoutTheModuleThePagesSaySo) {
    // The directory exists but holds nothing, so the search for the module fails there; it is
    // removed when the test ends.
    const QTemporaryDir empty;
    const auto w = make({empty.path(), QString()});
    EXPECT_FALSE(w->chartsShown());
    EXPECT_FALSE(w->btnObrazok->isEnabled());
    EXPECT_TRUE(w->chartPicture().isNull());
    const auto* note = w->tbshSkore->findChild<QLabel*>();
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->text().contains(QStringLiteral("'DorvantaCharts.so'")));
    w->showFigures({}, data()); // the summary still shows
    EXPECT_EQ(w->lblCasH->text(), QStringLiteral("0:00:00"));
}

TEST(StatisticsSummary, EachLanguageWritesItsNumbers) {
    HistorySummary s;
    s.games = 1234;
    s.wins = 771;
    // A fraction, not a percentage: 0.625 is written as 62.5%.
    s.winRate = 0.625;
    s.currentStreak = 3;
    s.bestStreak = 12;
    s.averageRows = 5.26;
    s.bestRows = 2;
    s.averageScore = 8765.4;
    s.bestScore = 9974;
    // 90061 seconds become 25:01:01: the hours run on past 24 instead of turning into days.
    s.totalSeconds = 25 * 3600 + 61;
    const struct {
        settings::Language language;
        std::array<const char16_t*, 10> texts;
    } cases[] = {
        {settings::Language::English,
         {u"1,234", u"771", u"62.5%", u"3", u"12", u"5.3", u"2", u"8,765", u"9,974", u"25:01:01"}},
        {settings::Language::Slovak,
         {u"1\u00a0234", u"771", u"62,5\u00a0%", u"3", u"12", u"5,3", u"2", u"8\u00a0765",
          u"9\u00a0974", u"25:01:01"}},
        {settings::Language::Czech,
         {u"1\u00a0234", u"771", u"62,5\u00a0%", u"3", u"12", u"5,3", u"2", u"8\u00a0765",
          u"9\u00a0974", u"25:01:01"}},
    };
    for (const auto& c : cases) {
        const std::array<QString, 10> texts = summaryTexts(s, localeOf(c.language));
        for (size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(texts[i], QString::fromUtf16(c.texts[i]))
                << static_cast<int>(c.language) << " " << i;
    }
    // Without games: no rate, no rows, no score.
    const std::array<QString, 10> none = summaryTexts({}, localeOf(settings::Language::English));
    EXPECT_EQ(none[0], QStringLiteral("0"));
    // The indices are the win rate, the average and best rows and the average and best score;
    // without games they have no value, and a zero would read as a real result.
    for (size_t i : {2u, 5u, 6u, 7u, 8u}) EXPECT_EQ(none[i], QStringLiteral("\u2013")) << i;
    EXPECT_EQ(none[9], QStringLiteral("0:00:00"));
}

} // namespace
