// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window: what the player's history adds up to for the
// games a view takes (all games, one game type or one configuration; of all
// time, the last 30 days or the last 100 games), and its three charts
// (dialogs/HistoryCharts.h). Made when the player first asks for it, and
// shown modally. It draws what the main window's handler hands it and asks
// for the rest: another view, the chart saved as a picture, the history
// exported as a table, the history cleared.
#pragma once

#include "dialogs/HistoryCharts.h"
#include "dialogs/LanguageView.h"
#include "platform/FixedDialog.h"
#include "records/HistoryFigures.h"
#include "settings/LanguageTexts.h"
#include "settings/Settings.h"

#include <QImage>
#include <QLocale>
#include <QPoint>
#include <QRect>
#include <QStringList>

#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace platform {
class RadioGroup;
}

// The locale the windows write numbers and dates in for a language.
QLocale localeOf(settings::Language language);

// The ten values of the summary, in the order of its rows, as the locale
// writes them: games, wins, win rate, current and longest streak, average
// and fewest rows, average and best score, total game time (H:MM:SS, the
// hours running on past a day). A figure without games is a dash.
std::array<QString, 10> summaryTexts(const HistorySummary& summary, const QLocale& locale);

// The top-left corner of the window over the main window: centred on it and
// never closer than 10 pixels to the screen's top-left corner. Both
// rectangles include the window frames.
QPoint statisticsWindowPosition(const QRect& mainWindow, const QSize& window);

class Tfrm_Statistika : public platform::FixedDialog {
    Q_OBJECT

public:
    // The charts are loaded from the first of `chartFolders` that holds
    // their module; without it the pages of the charts say so.
    explicit Tfrm_Statistika(const QStringList& chartFolders, QWidget* parent = nullptr);
    ~Tfrm_Statistika() override;

    // The texts of the language in force, with the locale of its numbers
    // and dates; the charts are drawn again in it.
    void showTexts(const LanguageTexts& texts, settings::Language language);
    const LanguageView& languageView() const { return languageView_; }

    // The choices of games, the first being all of them; `selected` is
    // chosen (the first when it is not there).
    void setScopes(const QStringList& items, int selected);
    int scopeIndex() const;
    HistoryFilter::Period period() const;

    // What the games of the view add up to, and their charts.
    void showFigures(const HistorySummary& summary, const HistoryChartData& charts);

    // The charts could be loaded.
    bool chartsShown() const { return charts_ != nullptr; }
    // The chart on the page shown, as the player sees it; nothing without
    // the charts.
    QImage chartPicture() const;

    // Places the window over the main window and shows the first page of
    // the charts the first time. Runs each time the window is shown.
    void FormActivate();

    // --- design components ------------------------------------------------------
    QGroupBox* gbxHry = nullptr;
    QComboBox* cobxHry = nullptr;
    platform::RadioGroup* rgObdobie = nullptr;
    QGroupBox* gbxSuhrn = nullptr;
    QLabel *lblHry = nullptr, *lblVyhry = nullptr, *lblUspesnost = nullptr, *lblSeria = nullptr,
           *lblNajSeria = nullptr, *lblRiadky = nullptr, *lblNajRiadky = nullptr,
           *lblSkore = nullptr, *lblNajSkore = nullptr, *lblCas = nullptr;
    // The values beside them.
    QLabel *lblHryH = nullptr, *lblVyhryH = nullptr, *lblUspesnostH = nullptr,
           *lblSeriaH = nullptr, *lblNajSeriaH = nullptr, *lblRiadkyH = nullptr,
           *lblNajRiadkyH = nullptr, *lblSkoreH = nullptr, *lblNajSkoreH = nullptr,
           *lblCasH = nullptr;
    QTabWidget* tbctGrafy = nullptr;
    QWidget *tbshSkore = nullptr, *tbshRiadky = nullptr, *tbshObtiaznost = nullptr;
    QPushButton* btnVymazat = nullptr;
    QPushButton* btnObrazok = nullptr;
    QPushButton* btnCsv = nullptr;
    QPushButton* btnZavriet = nullptr;

    // The value labels in the order of summaryTexts.
    std::array<QLabel*, 10> values() const;

signals:
    // Another choice of games or another period.
    void viewChanged();
    void pictureRequested();
    void exportRequested();
    void clearRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void drawCharts();

    LanguageView languageView_;
    std::unique_ptr<HistoryCharts> charts_;
    std::array<QLabel*, historyChartCount> missing_{}; // the pages' note without charts
    // What the charts show, kept to draw them again in another language or
    // palette.
    HistoryChartData chartData_;
    HistoryChartTexts chartTexts_;
    QLocale locale_;
    bool shownBefore_ = false;
};
