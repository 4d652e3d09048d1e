// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Statistika.h"

#include "dialogs/DialogDesign.h"
#include "game/Duration.h"
#include "platform/RadioGroup.h"
#include "settings/Messages.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The design below fills this area up to an 8-pixel margin: the chart pages and the close button
// end at x = 716 (242 + 474 and 628 + 88), the buttons end at y = 472 (447 + 25).
constexpr QSize kClientSize{724, 480};

using form::control;
using form::in;
using C = LanguageComponent;
using S = Tfrm_Statistika;

// The summary's rows: a label and its value, 20 pixels apart.
constexpr int kRowTop = 20;
// Ten rows fit the summary box: row 9 starts at 20 + 9 * 20 = 200 and ends at 216, inside the box
// height of 228. Another row needs a taller box.
constexpr int kRowStep = 20;
// Gives the place of a label or of its value inside the summary box. For example row(3, true) is x
// 150, y 80, 66 by 16. A label ends at x = 148, so it leaves 2 pixels before its value.
constexpr QRect row(int n, bool value) {
    return value ? QRect(150, kRowTop + n * kRowStep, 66, 16)
                 : QRect(10, kRowTop + n * kRowStep, 138, 16);
}

// The window's design: the choice of games and of the period and the
// summary on the left, the charts on their pages on the right, the buttons
// below.
const form::Control<S> design[] = {
    {.name = "gbxHry",
     .make = control<&S::gbxHry>,
     .rect = {8, 4, 226, 52},
     .text = "  Hry  ",
     .language = C::Statistika_gbxHry},
    {.name = "cobxHry",
     .make = control<&S::cobxHry>,
     .parent = in<&S::gbxHry>,
     .rect = {10, 20, 206, 22},
     .first = 1,
     .last = 0},
    {.name = "rgObdobie",
     .make = control<&S::rgObdobie>,
     .rect = {8, 60, 226, 78},
     .text = "  Obdobie  ",
     .language = C::Statistika_rgObdobie,
     .items = "Celé obdobie\nPosledných 30 dní\nPosledných 100 hier"},
    {.name = "gbxSuhrn",
     .make = control<&S::gbxSuhrn>,
     .rect = {8, 142, 226, 228},
     .text = "  Súhrn  ",
     .language = C::Statistika_gbxSuhrn},
    {.name = "lblHry",
     .make = control<&S::lblHry>,
     .parent = in<&S::gbxSuhrn>,
     .rect = row(0, false),
     .text = "Hry",
     .language = C::Statistika_lblHry},
    {.name = "lblHryH",
     .make = control<&S::lblHryH>,
     .parent = in<&S::gbxSuhrn>,
     .rect = row(0, true),
     .flags = form::Bold | form::AlignRight},
    {.name = "lblVyhry",
     .make = control<&S::lblVyhry>,
     .parent = in<&S::gbxSuhrn>,
     .rect = row(1, false),
     .text = "Výhry",
     .language = C::Statistika_lblVyhry},
    {.name = "lblVyhryH",
     .make = control<&S::lblVyhryH>,
     .parent = in<&S::gbxSuhrn>,
     .rect = row(1, true),
     .flags = form::Bold | form::AlignRight},
    {.name = "lblUspesnost",
     .make = control<&S::lblUspesnost>,
     .parent = in<&S::gbxSuhrn>,
     .rect = row(2, false),
     .text = "Úspešnosť",
     .language = C::Statistika_lblUspesnost},
    {.name = "lblUspesnostH",
     .make = control<&S::lblUspesnostH>,
     .parent = in<&S::gbxSuhrn>,
     .rect = row(2, true),
     .flags = form::Bold | form::AlignRight},
    {.name = "lblSeria",
     .make = control<&S::lblSeria>,
     .parent = in<&S::gbxSuhrn>,
     .rect = row(3, false),
     .text = "Súčasná séria výhier",
     .language = C::Statistika_lblSeria},
    {.name = "lblSeriaH",
     .make = control<&S::lblSeriaH>,
     .parent = in<&S::gbxSuhrn>,
     .rect = row(3, true),
     .flags = form::Bold | form::AlignRight},
    {.name = "lblNajSeria",
     .make = control<&S::lblNajSeria>,
     .parent = in<&S::gbxSuhrn>,
     .rect = row(4, false),
     .text = "Najdlhšia séria výhier",
     .language = C::Statistika_lblNajSeria},
    {.name = "lblNajSeriaH",
     .make = control<&S::lblNajSeriaH>,
     .parent = in<&S::gbxSuhrn>,
     .rect = row(4, true),
     .flags = form::Bold | form::AlignRight},
    {.name = "lblRiadky",
     .make = control<&S::lblRiadky>,
     .parent = in<&S::gbxSuhrn>,
     .rect = row(5, false),
     .text = "Priemerný počet riadkov",
     .language = C::Statistika_lblRiadky},
    {.name = "lblRiadkyH",
     .make = control<&S::lblRiadkyH>,
     .parent = in<&S::gbxSuhrn>,
     .rect = row(5, true),
     .flags = form::Bold | form::AlignRight},
    {.name = "lblNajRiadky",
     .make = control<&S::lblNajRiadky>,
     .parent = in<&S::gbxSuhrn>,
     .rect = row(6, false),
     .text = "Najmenej riadkov",
     .language = C::Statistika_lblNajRiadky},
    {.name = "lblNajRiadkyH",
     .make = control<&S::lblNajRiadkyH>,
     .parent = in<&S::gbxSuhrn>,
     .rect = row(6, true),
     .flags = form::Bold | form::AlignRight},
    {.name = "lblSkore",
     .make = control<&S::lblSkore>,
     .parent = in<&S::gbxSuhrn>,
     .rect = row(7, false),
     .text = "Priemerné skóre",
     .language = C::Statistika_lblSkore},
    {.name = "lblSkoreH",
     .make = control<&S::lblSkoreH>,
     .parent = in<&S::gbxSuhrn>,
     .rect = row(7, true),
     .flags = form::Bold | form::AlignRight},
    {.name = "lblNajSkore",
     .make = control<&S::lblNajSkore>,
     .parent = in<&S::gbxSuhrn>,
     .rect = row(8, false),
     .text = "Najlepšie skóre",
     .language = C::Statistika_lblNajSkore},
    {.name = "lblNajSkoreH",
     .make = control<&S::lblNajSkoreH>,
     .parent = in<&S::gbxSuhrn>,
     .rect = row(8, true),
     .flags = form::Bold | form::AlignRight},
    {.name = "lblCas",
     .make = control<&S::lblCas>,
     .parent = in<&S::gbxSuhrn>,
     .rect = row(9, false),
     .text = "Celkový čas hier",
     .language = C::Statistika_lblCas},
    {.name = "lblCasH",
     .make = control<&S::lblCasH>,
     .parent = in<&S::gbxSuhrn>,
     .rect = row(9, true),
     .flags = form::Bold | form::AlignRight},
    {.name = "tbctGrafy", .make = control<&S::tbctGrafy>, .rect = {242, 6, 474, 432}},
    {.name = "tbshSkore",
     .make = control<&S::tbshSkore>,
     .parent = in<&S::tbctGrafy>,
     .text = "Skóre",
     .language = C::Statistika_tbshSkore},
    {.name = "tbshRiadky",
     .make = control<&S::tbshRiadky>,
     .parent = in<&S::tbctGrafy>,
     .text = "Riadky",
     .language = C::Statistika_tbshRiadky},
    {.name = "tbshObtiaznost",
     .make = control<&S::tbshObtiaznost>,
     .parent = in<&S::tbctGrafy>,
     .text = "Obtiažnosť",
     .language = C::Statistika_tbshObtiaznost},
    {.name = "btnVymazat",
     .make = control<&S::btnVymazat>,
     .rect = {8, 447, 150, 25},
     .text = "Vymazať históriu...",
     .hint = "Vymaže históriu všetkých hier",
     .language = C::Statistika_btnVymazat},
    {.name = "btnObrazok",
     .make = control<&S::btnObrazok>,
     .rect = {242, 447, 120, 25},
     .text = "Uložiť graf...",
     .hint = "Uloží zobrazený graf ako obrázok PNG",
     .language = C::Statistika_btnObrazok},
    {.name = "btnCsv",
     .make = control<&S::btnCsv>,
     .rect = {368, 447, 120, 25},
     .text = "Export CSV...",
     .hint = "Uloží históriu všetkých hier ako tabuľku CSV",
     .language = C::Statistika_btnCsv},
    {.name = "btnZavriet",
     .make = control<&S::btnZavriet>,
     .rect = {628, 447, 88, 25},
     .text = "Zavrieť",
     .language = C::Statistika_btnZavriet,
     .flags = form::Default},
};

// Stands in the summary for a figure that has no value, so that "no data" can be told from a real
// zero.
QString dash() {
    return QStringLiteral("\u2013");
}

// An empty optional becomes the dash, while a stored 0 is still written as a number. The locale
// supplies the decimal sign and `decimals` fixes the number of places.
QString optionalNumber(const std::optional<double>& value, const QLocale& locale, int decimals) {
    return value ? locale.toString(*value, 'f', decimals) : dash();
}

// The overload for whole numbers, picked by the optional's type and by the absent `decimals`
// argument.
QString optionalNumber(const std::optional<int>& value, const QLocale& locale) {
    return value ? locale.toString(*value) : dash();
}

// The file the charts' module lies in, as the system names it.
QString chartsModuleFile() {
#ifdef Q_OS_WIN
    // The name is put together for the note about the missing module; the loading itself goes
    // through loadHistoryCharts with its list of folders.
    return QString::fromLatin1(historyChartsModule) + QStringLiteral(".dll");
#else
    return QString::fromLatin1(historyChartsModule) + QStringLiteral(".so");
#endif
}

} // namespace

// Language and country together fix the decimal sign, the digit grouping and the place of the
// percent sign in the figures. English leaves the switch by `break` and shares the final return,
// so a value outside the three cases also ends up with the United Kingdom's locale.
QLocale localeOf(settings::Language language) {
    switch (language) {
    case settings::Language::Slovak:
        return QLocale(QLocale::Slovak, QLocale::Slovakia);
    case settings::Language::Czech:
        return QLocale(QLocale::Czech, QLocale::CzechRepublic);
    case settings::Language::English:
        break;
    }
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

// The ten texts stand in the order of the summary's rows, and showFigures pairs them by index with
// the labels from values(). A change of order here must be made there too, as the compiler cannot
// notice a mismatch.
std::array<QString, 10> summaryTexts(const HistorySummary& s, const QLocale& locale) {
    QString rate = dash();
    // The rate is a fraction: 0.625 * 100 gives 62.5 with one decimal. Without a rate the dash set
    // above stays, with no percent sign after it.
    if (s.winRate) {
        // "62.5%" in English, "62,5 %" where a space stands before the sign.
        const QString number = locale.toString(*s.winRate * 100, 'f', 1);
        // The space is a no-break one, so the sign cannot be parted from its number at a line end.
        rate = locale.language() == QLocale::English ? number + locale.percent()
                                                     : number + u'\u00a0' + locale.percent();
    }
    // Average rows keep one decimal and the average score is rounded to a whole number, so 812.6
    // reads 813. The four averages and bests may be missing and then show the dash; the counts and
    // the total time are always written.
    return {locale.toString(s.games),
            locale.toString(s.wins),
            rate,
            locale.toString(s.currentStreak),
            locale.toString(s.bestStreak),
            optionalNumber(s.averageRows, locale, 1),
            optionalNumber(s.bestRows, locale),
            optionalNumber(s.averageScore, locale, 0),
            optionalNumber(s.bestScore, locale),
            hoursMinutesSeconds(s.totalSeconds)};
}

// Centres the window on the main window, then keeps its corner at 10 or more on both axes. A main
// window at (100, 100) of 800 by 600 has its centre at (499, 399), so a window of 724 by 480 goes
// to (137, 159). Over a small main window near the screen's corner the difference can turn
// negative, and 10 is used.
QPoint statisticsWindowPosition(const QRect& mainWindow, const QSize& window) {
    const QPoint centred = mainWindow.center() - QPoint(window.width() / 2, window.height() / 2);
    return {std::max(centred.x(), 10), std::max(centred.y(), 10)};
}

// Starts with the Slovak locale, matching the Slovak texts of the design, until showTexts brings
// another language.
Tfrm_Statistika::Tfrm_Statistika(const QStringList& chartFolders, QWidget* parent)
    : platform::FixedDialog(QStringLiteral("frm_Statistika"), QStringLiteral("  Štatistika"),
                            kClientSize, parent),
      locale_(localeOf(settings::Language::Slovak)) {
    languageView_.addWindow(LanguageComponent::frm_Statistika, this);
    // Creates the controls and fills the member pointers named in the design table. The code after
    // it dereferences those pointers, so nothing that uses a control may move above this call.
    form::buildDialog<Tfrm_Statistika>(*this, design, languageView_);
    cobxHry->setMaxVisibleItems(20);
    // Selected before the signals are connected below, so building the dialog does not send
    // viewChanged.
    rgObdobie->setItemIndex(0);
    // Each value stands on the line of its label.
    for (QLabel* value : values()) value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Each page of the charts shows its chart, or the note that the charts'
    // module is missing.
    charts_ = loadHistoryCharts(this, chartFolders);
    // The order must be that of HistoryChart, because the loop casts the page's index to that type
    // to fetch its chart. chartPicture relies on the same order.
    const std::array<QWidget*, historyChartCount> pages = {tbshSkore, tbshRiadky, tbshObtiaznost};
    for (int i = 0; i < historyChartCount; ++i) {
        auto* layout = new QVBoxLayout(pages[static_cast<size_t>(i)]);
        layout->setContentsMargins(2, 2, 2, 2);
        // A null charts_ means that the module could not be loaded; the dialog still works, with a
        // note on each page in place of the chart.
        if (charts_) {
            layout->addWidget(charts_->widget(static_cast<HistoryChart>(i)));
            continue;
        }
        // Created without a parent: adding it to the page's layout hands it to the page, which
        // deletes it. Its text stays empty until showTexts sets it.
        auto* note = new QLabel;
        note->setAlignment(Qt::AlignCenter);
        note->setWordWrap(true);
        layout->addWidget(note);
        missing_[static_cast<size_t>(i)] = note;
    }
    // Decided once, after the attempt to load the charts; the CSV export does not depend on it.
    btnObrazok->setEnabled(chartsShown());

    // `activated` comes from the user's choice and not from changes made in code, so refilling the
    // list in setScopes does not send viewChanged.
    connect(cobxHry, &QComboBox::activated, this, &Tfrm_Statistika::viewChanged);
    connect(rgObdobie, &platform::RadioGroup::itemIndexChanged, this,
            &Tfrm_Statistika::viewChanged);
    connect(btnObrazok, &QPushButton::clicked, this, &Tfrm_Statistika::pictureRequested);
    connect(btnCsv, &QPushButton::clicked, this, &Tfrm_Statistika::exportRequested);
    connect(btnVymazat, &QPushButton::clicked, this, &Tfrm_Statistika::clearRequested);
    connect(btnZavriet, &QPushButton::clicked, this, &QDialog::accept);
}

Tfrm_Statistika::~Tfrm_Statistika() = default;

// Top to bottom as the rows stand in the summary box; the index of a label here is the index of
// its text in summaryTexts.
std::array<QLabel*, 10> Tfrm_Statistika::values() const {
    return {lblHryH,      lblVyhryH,     lblUspesnostH, lblSeriaH,     lblNajSeriaH,
            lblRiadkyH,   lblNajRiadkyH, lblSkoreH,     lblNajSkoreH,  lblCasH};
}

// Changes the texts and the locale, then redraws the charts from the data kept since the last
// showFigures. The summary's figures are not written again here: they take the new locale at the
// next showFigures.
void Tfrm_Statistika::showTexts(const LanguageTexts& texts, settings::Language language) {
    languageView_.show(texts);
    locale_ = localeOf(language);
    const auto text = [&texts](StatisticsText t) { return texts.statisticsText(t); };
    using T = StatisticsText;
    // The texts are assigned by position, so their order must follow the fields of chartTexts_.
    // All are strings, and a swapped pair would compile and show up as a wrong title or axis. The
    // average's name gets the length of its window, scoreAverageWindow, filled in.
    chartTexts_ = {text(T::ScoresTitle),
                   text(T::ScoreSeries),
                   formatTableText(text(T::AverageSeries), scoreAverageWindow, std::nullopt),
                   text(T::DateAxis),
                   text(T::ScoreAxis),
                   text(T::RowsTitle),
                   text(T::RowAxis),
                   text(T::WonGamesAxis),
                   text(T::DifficultyTitle),
                   text(T::DifficultyAxis),
                   text(T::GamesAxis),
                   text(T::WinsSeries),
                   text(T::LossesSeries)};
    const QString missing =
        formatTableText(text(T::ChartsMissing), std::nullopt, chartsModuleFile());
    // The entries are null when the charts were loaded, since the constructor creates the notes
    // only without them.
    for (QLabel* note : missing_)
        if (note) note->setText(missing);
    drawCharts();
}

// Replaces the list of games and selects `selected`, or the first item when it is out of range:
// with 5 items, both -1 and 7 select item 0.
void Tfrm_Statistika::setScopes(const QStringList& items, int selected) {
    cobxHry->clear();
    cobxHry->addItems(items);
    cobxHry->setCurrentIndex(selected >= 0 && selected < items.size() ? selected : 0);
}

// An empty list has the current index -1, which is reported as 0, so a caller never gets a
// negative index but must still check it against its own list.
int Tfrm_Statistika::scopeIndex() const {
    return std::max(cobxHry->currentIndex(), 0);
}

// The cases follow the order of the items in the design of rgObdobie. Item 0, and also no
// selection (-1), mean the whole period.
HistoryFilter::Period Tfrm_Statistika::period() const {
    switch (rgObdobie->itemIndex()) {
    case 1:
        return HistoryFilter::Period::Last30Days;
    case 2:
        return HistoryFilter::Period::Last100Games;
    default:
        return HistoryFilter::Period::All;
    }
}

// Writes the summary with the locale in force and keeps the chart data, so that a change of
// language or colours can redraw the charts without asking the caller again.
void Tfrm_Statistika::showFigures(const HistorySummary& summary, const HistoryChartData& charts) {
    const std::array<QString, 10> texts = summaryTexts(summary, locale_);
    const std::array<QLabel*, 10> labels = values();
    for (size_t i = 0; i < labels.size(); ++i) labels[i]->setText(texts[i]);
    chartData_ = charts;
    drawCharts();
}

// The one place that hands data, texts, locale and palette to the charts. Without the module it
// does nothing, so callers need no check of their own.
void Tfrm_Statistika::drawCharts() {
    if (charts_) charts_->show(chartData_, chartTexts_, locale_, palette());
}

// Returns a null image when there are no charts. Otherwise it renders the chart of the current
// page; the clamp turns a missing page (-1) into the first chart and keeps the cast within the
// three that exist.
QImage Tfrm_Statistika::chartPicture() const {
    if (!charts_) return {};
    const auto shown = static_cast<HistoryChart>(std::clamp(tbctGrafy->currentIndex(), 0, 2));
    return charts_->widget(shown)->grab().toImage();
}

void Tfrm_Statistika::FormActivate() {
    // Without a parent the dialog stays where it is. Both sizes include the window frames, so the
    // visible outlines are centred.
    if (QWidget* main = parentWidget())
        move(statisticsWindowPosition(main->window()->frameGeometry(), frameGeometry().size()));
    // The first showing opens on the first chart; later ones keep the page the user left.
    if (!shownBefore_) tbctGrafy->setCurrentIndex(0);
    shownBefore_ = true;
    btnZavriet->setFocus(Qt::OtherFocusReason);
}

// The base class handles the event first, so the placing and the focus set in FormActivate come
// after its own work.
void Tfrm_Statistika::showEvent(QShowEvent* event) {
    platform::FixedDialog::showEvent(event);
    FormActivate();
}

// The palette is passed to the charts at drawing time, so new desktop colours reach them only
// through another drawCharts. The base class sees every change first.
void Tfrm_Statistika::changeEvent(QEvent* event) {
    platform::FixedDialog::changeEvent(event);
    // The charts follow the desktop's colours.
    if (event->type() == QEvent::PaletteChange) drawCharts();
}
