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

// The charts with their series and axes, made once; each show() gives them
// new data, words and colours. (Axes taken off a chart that is shown and
// made anew leave their labels behind in Qt Charts 6.4.)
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
            chart->legend()->setAlignment(Qt::AlignBottom);
            auto* view = new QChartView(chart, parent);
            view->setObjectName(QString::fromLatin1(names[static_cast<size_t>(i)]));
            view->setRenderHint(QPainter::Antialiasing);
            view->setFrameShape(QFrame::NoFrame);
            views_[static_cast<size_t>(i)] = view;
        }
        makeScores();
        makeRows();
        makeDifficulties();
    }

    QWidget* widget(HistoryChart c) const override { return views_[index(c)]; }

    void show(const HistoryChartData& data, const HistoryChartTexts& texts, const QLocale& locale,
              const QPalette& palette) override {
        colours_ = coloursOf(palette);
        font_ = views_[0]->font();
        showScores(data.scores, data.now, texts, locale);
        showRows(data.rows, texts);
        showDifficulties(data.difficulties, texts);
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
    QChart* chart(HistoryChart c) const { return views_[index(c)]->chart(); }

    QFont font(int pixelSize, bool bold = false) const {
        QFont f = font_;
        f.setPixelSize(pixelSize);
        f.setBold(bold);
        return f;
    }

    static void attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* x,
                       QAbstractAxis* y) {
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    }

    static QBarCategoryAxis* categories(int count) {
        auto* axis = new QBarCategoryAxis;
        QStringList names;
        for (int i = 1; i <= count; ++i) names.append(QString::number(i));
        axis->append(names);
        axis->setGridLineVisible(false);
        return axis;
    }

    // A bar for each row, or each difficulty, of every set.
    static QBarSet* bars(int count) {
        auto* set = new QBarSet(QString());
        for (int i = 0; i < count; ++i) set->append(0);
        return set;
    }

    // --- made once ------------------------------------------------------------------

    void makeScores() {
        QChart* c = chart(HistoryChart::Scores);
        time_ = new QDateTimeAxis;
        time_->setTickCount(5);
        scoreAxis_ = new QValueAxis;
        scoreAxis_->setTickType(QValueAxis::TicksDynamic);
        scoreAxis_->setTickAnchor(0);
        scoreAxis_->setLabelFormat(QStringLiteral("%d"));
        c->addAxis(time_, Qt::AlignBottom);
        c->addAxis(scoreAxis_, Qt::AlignLeft);
        // The points of a line that is not drawn, each a picture of a dot:
        // a scatter series would make an item of every point, and a history
        // of many thousand games would take seconds.
        scores_ = new QLineSeries;
        scores_->setPen(Qt::NoPen);
        scores_->setMarkerSize(6);
        scores_->setPointsVisible(true);
        average_ = new QLineSeries;
        attach(c, scores_, time_, scoreAxis_);
        attach(c, average_, time_, scoreAxis_);
    }

    void makeRows() {
        QChart* c = chart(HistoryChart::Rows);
        rowAxis_ = categories(maxRows);
        rowCountAxis_ = new QValueAxis;
        c->addAxis(rowAxis_, Qt::AlignBottom);
        c->addAxis(rowCountAxis_, Qt::AlignLeft);
        auto* series = new QBarSeries;
        won_ = bars(maxRows);
        series->append(won_);
        series->setBarWidth(0.7);
        attach(c, series, rowAxis_, rowCountAxis_);
        c->legend()->setVisible(false);
    }

    void makeDifficulties() {
        QChart* c = chart(HistoryChart::Difficulties);
        difficultyAxis_ = categories(maxDifficulty);
        gameCountAxis_ = new QValueAxis;
        c->addAxis(difficultyAxis_, Qt::AlignBottom);
        c->addAxis(gameCountAxis_, Qt::AlignLeft);
        auto* series = new QStackedBarSeries;
        wins_ = bars(maxDifficulty);
        losses_ = bars(maxDifficulty);
        series->append(wins_);
        series->append(losses_);
        series->setBarWidth(0.7);
        attach(c, series, difficultyAxis_, gameCountAxis_);
    }

    // --- shown anew ---------------------------------------------------------------

    // The title and the legend of a chart in the palette's colours.
    QChart* titled(HistoryChart which, const QString& title) const {
        QChart* c = chart(which);
        c->setBackgroundBrush(colours_.background);
        c->setTitle(title);
        c->setTitleFont(font(13, true));
        c->setTitleBrush(colours_.text);
        c->legend()->setFont(font(11));
        c->legend()->setLabelColor(colours_.text);
        return c;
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

    static void countAxis(QValueAxis* axis, int maximum) {
        const int step = countStep(std::max(maximum, 1));
        const int top = std::max(step, (maximum + step - 1) / step * step);
        axis->setRange(0, top);
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(0);
        axis->setTickInterval(step);
        axis->setMinorTickCount(0);
        axis->setLabelFormat(QStringLiteral("%d"));
    }

    static void colour(QBarSet* set, const QColor& c) {
        set->setColor(c);
        set->setBorderColor(c);
    }

    // The score of every won game at the moment it ended, with the moving
    // average as a line through them.
    void showScores(const std::vector<ScorePoint>& points, qint64 now,
                    const HistoryChartTexts& texts, const QLocale& locale) {
        QChart* c = titled(HistoryChart::Scores, texts.scoresTitle);
        scores_->setName(texts.scoreSeries);
        scores_->setLightMarker(dot(colours_.main, 6));
        average_->setName(texts.averageSeries);
        average_->setPen(QPen(colours_.average, 2));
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
        scores_->replace(dots);
        average_->replace(line);

        styleAxis(time_, texts.dateAxis);
        time_->setFormat(locale.dateFormat(QLocale::ShortFormat));
        qint64 first = points.empty() ? now : points.front().endedAt;
        qint64 last = points.empty() ? first : points.back().endedAt;
        // A day or two around a single day's games; a little room beside a
        // longer span.
        const qint64 room = std::max<qint64>((last - first) / 40, 24 * 3600);
        time_->setRange(QDateTime::fromSecsSinceEpoch(first - room),
                        QDateTime::fromSecsSinceEpoch(last + room));

        styleAxis(scoreAxis_, texts.scoreAxis);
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
        scoreAxis_->setTickInterval(step);
        // A little room above the top line, so that a point on it shows whole.
        scoreAxis_->setRange(bottom, top + step / 10.0);

        // The legend shows the scores as a dot.
        for (QLegendMarker* marker : c->legend()->markers(scores_)) {
            marker->setShape(QLegend::MarkerShapeCircle);
            marker->setBrush(colours_.main);
            marker->setPen(QPen(colours_.main));
        }
    }

    // How many games were won on each row.
    void showRows(const RowsHistogram& rows, const HistoryChartTexts& texts) {
        titled(HistoryChart::Rows, texts.rowsTitle);
        won_->setLabel(texts.wonGamesAxis);
        colour(won_, colours_.main);
        int most = 0;
        for (int r = 1; r <= maxRows; ++r) {
            won_->replace(r - 1, rows[static_cast<size_t>(r)]);
            most = std::max(most, rows[static_cast<size_t>(r)]);
        }
        styleAxis(rowAxis_, texts.rowAxis);
        rowAxis_->setGridLineVisible(false);
        styleAxis(rowCountAxis_, texts.wonGamesAxis);
        countAxis(rowCountAxis_, most);
    }

    // The standard games won and not won at each difficulty, one above the
    // other.
    void showDifficulties(const DifficultyResults& results, const HistoryChartTexts& texts) {
        titled(HistoryChart::Difficulties, texts.difficultyTitle);
        wins_->setLabel(texts.winsSeries);
        colour(wins_, colours_.wins);
        losses_->setLabel(texts.lossesSeries);
        colour(losses_, colours_.losses);
        int most = 0;
        for (int d = 1; d <= maxDifficulty; ++d) {
            const WinsAndLosses& r = results[static_cast<size_t>(d)];
            wins_->replace(d - 1, r.wins);
            losses_->replace(d - 1, r.losses);
            most = std::max(most, r.wins + r.losses);
        }
        styleAxis(difficultyAxis_, texts.difficultyAxis);
        difficultyAxis_->setGridLineVisible(false);
        styleAxis(gameCountAxis_, texts.gamesAxis);
        countAxis(gameCountAxis_, most);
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

    std::array<QChartView*, historyChartCount> views_{};
    QDateTimeAxis* time_ = nullptr;
    QValueAxis* scoreAxis_ = nullptr;
    QLineSeries* scores_ = nullptr;
    QLineSeries* average_ = nullptr;
    QBarCategoryAxis* rowAxis_ = nullptr;
    QValueAxis* rowCountAxis_ = nullptr;
    QBarSet* won_ = nullptr;
    QBarCategoryAxis* difficultyAxis_ = nullptr;
    QValueAxis* gameCountAxis_ = nullptr;
    QBarSet* wins_ = nullptr;
    QBarSet* losses_ = nullptr;
    Colours colours_;
    QFont font_;
};

} // namespace

extern "C" Q_DECL_EXPORT HistoryCharts* dorvantaMakeHistoryCharts(QWidget* parent) {
    return new ChartsOfHistory(parent);
}
