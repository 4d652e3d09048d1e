// SPDX-License-Identifier: GPL-3.0-or-later
// The module "DorvantaCharts": the statistics window's three charts drawn
// with Qt Charts (dialogs/HistoryCharts.h). It is built apart from the
// game and loaded when the statistics window is first made, so that only
// that window pays for Qt Charts. It uses nothing of the game's but the
// shared header's types.

#include "dialogs/HistoryCharts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The colours of the charts, taken from the palette of their window: its
// base behind them, its text for their words, its highlight for the main
// series; the others keep their hues, lighter on a dark base.
struct Colours {
    QColor background, text, grid, axis, main, average, wins, losses;
};

QColor mixed(const QColor& a, const QColor& b, double share) {
    return QColor::fromRgbF(static_cast<float>(a.redF() * (1 - share) + b.redF() * share),
                            static_cast<float>(a.greenF() * (1 - share) + b.greenF() * share),
                            static_cast<float>(a.blueF() * (1 - share) + b.blueF() * share));
}

Colours coloursOf(const QPalette& palette) {
    Colours c;
    c.background = palette.color(QPalette::Base);
    c.text = palette.color(QPalette::Text);
    c.grid = mixed(c.background, c.text, 0.15);
    c.axis = mixed(c.background, c.text, 0.45);
    c.main = palette.color(QPalette::Highlight);
    const bool dark = c.background.lightness() < 128;
    c.average = dark ? QColor(255, 170, 70) : QColor(205, 100, 0);
    c.wins = dark ? QColor(110, 200, 110) : QColor(40, 135, 55);
    c.losses = dark ? QColor(240, 115, 100) : QColor(190, 55, 40);
    return c;
}

// The step of an axis of whole numbers up to `maximum`: at most eight
// steps of 1, 2 or 5 times a power of ten.
int countStep(int maximum) {
    int step = 1;
    while (maximum / step > 8) {
        if (maximum / (step * 2) <= 8) return step * 2;
        if (maximum / (step * 5) <= 8) return step * 5;
        step *= 10;
    }
    return step;
}

class ChartsOfHistory final : public HistoryCharts {
public:
    explicit ChartsOfHistory(QWidget* parent) {
        static constexpr std::array<const char*, historyChartCount> names = {
            "chtSkore", "chtRiadky", "chtObtiaznost"};
        for (int i = 0; i < historyChartCount; ++i) {
            auto* chart = new QChart;
            chart->setAnimationOptions(QChart::NoAnimation);
            chart->setBackgroundRoundness(0);
            chart->setMargins(QMargins(2, 2, 2, 2));
            auto* view = new QChartView(chart, parent);
            view->setObjectName(QString::fromLatin1(names[static_cast<size_t>(i)]));
            view->setRenderHint(QPainter::Antialiasing);
            view->setFrameShape(QFrame::NoFrame);
            views_[static_cast<size_t>(i)] = view;
        }
    }

    QWidget* widget(HistoryChart c) const override { return views_[index(c)]; }

    void show(const HistoryChartData& data, const HistoryChartTexts& texts, const QLocale& locale,
              const QPalette& palette) override {
        colours_ = coloursOf(palette);
        font_ = views_[0]->font();
        drawScores(data.scores, data.now, texts, locale);
        drawRows(data.rows, texts);
        drawDifficulties(data.difficulties, texts);
        for (QChartView* view : views_) {
            QPalette p = view->palette();
            p.setColor(QPalette::Base, colours_.background);
            view->setPalette(p);
            view->setBackgroundBrush(colours_.background);
            view->setAccessibleName(view->chart()->title());
        }
    }

private:
    static size_t index(HistoryChart c) { return static_cast<size_t>(c); }

    QFont font(int pixelSize, bool bold = false) const {
        QFont f = font_;
        f.setPixelSize(pixelSize);
        f.setBold(bold);
        return f;
    }

    // An empty chart with its title in the palette's colours.
    QChart* begin(HistoryChart c, const QString& title) {
        QChart* chart = views_[index(c)]->chart();
        chart->removeAllSeries();
        for (QAbstractAxis* axis : chart->axes()) {
            chart->removeAxis(axis);
            delete axis;
        }
        chart->setBackgroundBrush(colours_.background);
        chart->setTitle(title);
        chart->setTitleFont(font(13, true));
        chart->setTitleBrush(colours_.text);
        QLegend* legend = chart->legend();
        legend->setFont(font(11));
        legend->setLabelColor(colours_.text);
        legend->setAlignment(Qt::AlignBottom);
        return chart;
    }

    void styleAxis(QAbstractAxis* axis, const QString& title) const {
        axis->setTitleText(title);
        axis->setTitleFont(font(11, true));
        axis->setTitleBrush(colours_.text);
        axis->setLabelsFont(font(11));
        axis->setLabelsColor(colours_.text);
        axis->setLinePenColor(colours_.axis);
        axis->setGridLineColor(colours_.grid);
        axis->setMinorGridLineVisible(false);
    }

    void countAxis(QValueAxis* axis, int maximum) const {
        const int step = countStep(std::max(maximum, 1));
        const int top = std::max(step, (maximum + step - 1) / step * step);
        axis->setRange(0, top);
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(0);
        axis->setTickInterval(step);
        axis->setMinorTickCount(0);
        axis->setLabelFormat(QStringLiteral("%d"));
    }

    void attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    }

    // The score of every won game at the moment it ended, with the moving
    // average as a line through them.
    void drawScores(const std::vector<ScorePoint>& points, qint64 now,
                    const HistoryChartTexts& texts, const QLocale& locale) {
        QChart* chart = begin(HistoryChart::Scores, texts.scoresTitle);
        // The points of a line that is not drawn, each a picture of a dot:
        // a scatter series would make an item of every point, and a history
        // of many thousand games would take seconds.
        auto* scores = new QLineSeries;
        scores->setName(texts.scoreSeries);
        scores->setPen(Qt::NoPen);
        scores->setMarkerSize(6);
        scores->setLightMarker(dot(colours_.main, 6));
        scores->setPointsVisible(true);
        auto* average = new QLineSeries;
        average->setName(texts.averageSeries);
        average->setPen(QPen(colours_.average, 2));
        QList<QPointF> dots, line;
        dots.reserve(static_cast<qsizetype>(points.size()));
        line.reserve(static_cast<qsizetype>(points.size()));
        int low = 10000;
        int high = 0;
        for (const ScorePoint& p : points) {
            const double at = static_cast<double>(p.endedAt) * 1000.0;
            dots.append({at, static_cast<double>(p.score)});
            line.append({at, p.movingAverage});
            low = std::min(low, p.score);
            high = std::max(high, p.score);
        }
        scores->replace(dots);
        average->replace(line);

        auto* time = new QDateTimeAxis;
        styleAxis(time, texts.dateAxis);
        time->setFormat(locale.dateFormat(QLocale::ShortFormat));
        time->setTickCount(5);
        qint64 first = points.empty() ? now : points.front().endedAt;
        qint64 last = points.empty() ? first : points.back().endedAt;
        // A day or two around a single day's games; a little room beside a
        // longer span.
        const qint64 room = std::max<qint64>((last - first) / 40, 24 * 3600);
        first -= room;
        last += room;
        time->setRange(QDateTime::fromSecsSinceEpoch(first), QDateTime::fromSecsSinceEpoch(last));

        auto* score = new QValueAxis;
        styleAxis(score, texts.scoreAxis);
        if (points.empty()) {
            low = 0;
            high = 10000;
        }
        int step = 100;
        for (int s : {100, 200, 250, 500, 1000, 2000, 2500}) {
            step = s;
            if ((high - low) / s <= 6) break;
        }
        const int bottom = std::max(0, (low - step / 2) / step * step);
        const int top =
            std::min(10000, std::max(bottom + step, (high + step + step / 2) / step * step));
        // A little room above the top line, so that a point on it shows whole.
        score->setRange(bottom, top + step / 10.0);
        score->setTickType(QValueAxis::TicksDynamic);
        score->setTickAnchor(0);
        score->setTickInterval(step);
        score->setLabelFormat(QStringLiteral("%d"));

        chart->addAxis(time, Qt::AlignBottom);
        chart->addAxis(score, Qt::AlignLeft);
        attach(chart, scores, time, score);
        attach(chart, average, time, score);
        chart->legend()->setVisible(true);
        // The legend shows the scores as a dot.
        for (QLegendMarker* marker : chart->legend()->markers(scores)) {
            marker->setShape(QLegend::MarkerShapeCircle);
            marker->setBrush(colours_.main);
            marker->setPen(QPen(colours_.main));
        }
    }

    // A round dot of `size` pixels, for the points of the scores.
    static QImage dot(const QColor& colour, int size) {
        QImage image(size * 2, size * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(QRectF(0, 0, size, size));
        return image;
    }

    QBarCategoryAxis* categories(int count, const QString& title) const {
        auto* axis = new QBarCategoryAxis;
        styleAxis(axis, title);
        QStringList names;
        for (int i = 1; i <= count; ++i) names.append(QString::number(i));
        axis->append(names);
        axis->setGridLineVisible(false);
        return axis;
    }

    // How many games were won on each row.
    void drawRows(const RowsHistogram& rows, const HistoryChartTexts& texts) {
        QChart* chart = begin(HistoryChart::Rows, texts.rowsTitle);
        auto* won = new QBarSet(texts.wonGamesAxis);
        won->setColor(colours_.main);
        won->setBorderColor(colours_.main);
        int most = 0;
        for (size_t r = 1; r < rows.size(); ++r) {
            won->append(rows[r]);
            most = std::max(most, rows[r]);
        }
        auto* series = new QBarSeries;
        series->append(won);
        series->setBarWidth(0.7);
        QBarCategoryAxis* x = categories(static_cast<int>(rows.size()) - 1, texts.rowAxis);
        auto* y = new QValueAxis;
        styleAxis(y, texts.wonGamesAxis);
        countAxis(y, most);
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        attach(chart, series, x, y);
        chart->legend()->setVisible(false);
    }

    // The standard games won and not won at each difficulty, one above the
    // other.
    void drawDifficulties(const DifficultyResults& results, const HistoryChartTexts& texts) {
        QChart* chart = begin(HistoryChart::Difficulties, texts.difficultyTitle);
        auto* wins = new QBarSet(texts.winsSeries);
        wins->setColor(colours_.wins);
        wins->setBorderColor(colours_.wins);
        auto* losses = new QBarSet(texts.lossesSeries);
        losses->setColor(colours_.losses);
        losses->setBorderColor(colours_.losses);
        int most = 0;
        for (size_t d = 1; d < results.size(); ++d) {
            wins->append(results[d].wins);
            losses->append(results[d].losses);
            most = std::max(most, results[d].wins + results[d].losses);
        }
        auto* series = new QStackedBarSeries;
        series->append(wins);
        series->append(losses);
        series->setBarWidth(0.7);
        QBarCategoryAxis* x = categories(static_cast<int>(results.size()) - 1, texts.difficultyAxis);
        auto* y = new QValueAxis;
        styleAxis(y, texts.gamesAxis);
        countAxis(y, most);
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        attach(chart, series, x, y);
        chart->legend()->setVisible(true);
    }

    std::array<QChartView*, historyChartCount> views_{};
    Colours colours_;
    QFont font_;
};

} // namespace

extern "C" Q_DECL_EXPORT HistoryCharts* dorvantaMakeHistoryCharts(QWidget* parent) {
    return new ChartsOfHistory(parent);
}
