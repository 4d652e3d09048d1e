// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Poradca.h"

#include "dialogs/DialogDesign.h"
#include "platform/DesignColour.h"
#include "settings/LanguageTexts.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

// Builds and paints a tool window that advises on a code-guessing game: the codes still possible
// after each row, a check of the current row, hints, and a look back once the game has ended. The
// constructor makes the widgets from the design table and turns clicks into signals. From then on
// draw() takes a whole CoachPicture, picks the groups its scope allows and hands the data to the
// panels, which keep it and paint later. The helpers above the classes turn counts and verdicts
// into text in the current language.
constexpr QRgb kNavy = 0x000080;
constexpr QRgb kMaroon = 0x800000;
constexpr QRgb kGreen = 0x006400;
constexpr QRgb kGrey = 0x808080;

using form::control;
using form::in;
using C = LanguageComponent;
using P = Tfrm_Poradca;

// The columns of the count list and of the look back, from the left edge of
// their panels: where each text ends (right-aligned) or begins.
constexpr int countColumnWidth = 204;
// Offsets within one column; two columns of 204 fill the 408-pixel panel. The headings in the
// design add 8, the panel's own left edge, so heading and numbers end together: codes end at 140
// in the panel and at 148 in the group.
constexpr int countRowRight = 36;
constexpr int countCodesLeft = 40, countCodesRight = 140;
constexpr int countBitsLeft = 144, countBitsRight = 196;
constexpr int lookBackRowRight = 18;
// These offsets serve both the headings in the design and CoachLookBack::paintEvent, so a change
// here moves the two together.
constexpr int lookBackPlayed = 22;
constexpr int lookBackPlayedCountLeft = 152, lookBackPlayedCountRight = 204;
constexpr int lookBackBest = 212;
constexpr int lookBackBestCountLeft = 342, lookBackBestCountRight = 394;

// The window's design. The groups of the running game and the look back of
// an ended one share the lower part of the window; the window shows one.
const form::Control<P> design[] = {
    {.name = "cbxPrisna",
     .make = control<&P::cbxPrisna>,
     .rect = {12, 8, 416, 17},
     .text = "Prísna hra",
     .hint = "OK odmietne riadok, ktorý nemôže byť kódom. Hra s prísnou hrou neponúkne rekord.",
     .language = C::Poradca_cbxPrisna},
    {.name = "lblStav",
     .make = control<&P::lblStav>,
     .rect = {12, 30, 416, 30},
     .flags = form::Bold | form::WordWrap,
     .colour = kNavy},
    {.name = "btnUkazat",
     .make = control<&P::btnUkazat>,
     .rect = {12, 66, 140, 23},
     .text = "Ukázať poradcu",
     .hint = "Poradca ukáže túto hru; rekord potom neponúkne",
     .language = C::Poradca_btnUkazat,
     .flags = form::Hidden},
    {.name = "gbxKody",
     .make = control<&P::gbxKody>,
     .rect = {8, 64, 424, 240},
     .text = "  Možné kódy  ",
     .language = C::Poradca_gbxKody},
    {.name = "pnlGraf",
     .make = control<&P::pnlGraf>,
     .parent = in<&P::gbxKody>,
     .rect = {8, 18, 408, 90},
     .outer = platform::Panel::Bevel::Lowered},
    {.name = "lblRiadok1",
     .make = control<&P::lblRiadok1>,
     .parent = in<&P::gbxKody>,
     .rect = {8, 112, countRowRight, 14},
     .text = "Riadok",
     .language = C::Poradca_lblRiadok,
     .flags = form::AlignRight},
    {.name = "lblKody1",
     .make = control<&P::lblKody1>,
     .parent = in<&P::gbxKody>,
     .rect = {8 + countCodesLeft, 112, countCodesRight - countCodesLeft, 14},
     .text = "Kódy",
     .language = C::Poradca_lblKody,
     .flags = form::AlignRight},
    {.name = "lblBity1",
     .make = control<&P::lblBity1>,
     .parent = in<&P::gbxKody>,
     .rect = {8 + countBitsLeft, 112, countBitsRight - countBitsLeft, 14},
     .text = "Bity",
     .language = C::Poradca_lblBity,
     .flags = form::AlignRight},
    {.name = "lblRiadok2",
     .make = control<&P::lblRiadok2>,
     .parent = in<&P::gbxKody>,
     .rect = {8 + countColumnWidth, 112, countRowRight, 14},
     .text = "Riadok",
     .language = C::Poradca_lblRiadok,
     .flags = form::AlignRight},
    {.name = "lblKody2",
     .make = control<&P::lblKody2>,
     .parent = in<&P::gbxKody>,
     .rect = {8 + countColumnWidth + countCodesLeft, 112, countCodesRight - countCodesLeft, 14},
     .text = "Kódy",
     .language = C::Poradca_lblKody,
     .flags = form::AlignRight},
    {.name = "lblBity2",
     .make = control<&P::lblBity2>,
     .parent = in<&P::gbxKody>,
     .rect = {8 + countColumnWidth + countBitsLeft, 112, countBitsRight - countBitsLeft, 14},
     .text = "Bity",
     .language = C::Poradca_lblBity,
     .flags = form::AlignRight},
    {.name = "pnlZoznam",
     .make = control<&P::pnlZoznam>,
     .parent = in<&P::gbxKody>,
     .rect = {8, 128, 408, CoachCountList::lineHeight* CoachCountList::linesPerColumn},
     .outer = platform::Panel::Bevel::None},
    {.name = "gbxKontrola",
     .make = control<&P::gbxKontrola>,
     .rect = {8, 310, 424, 56},
     .text = "  Kontrola riadku  ",
     .language = C::Poradca_gbxKontrola},
    {.name = "lblKontrola",
     .make = control<&P::lblKontrola>,
     .parent = in<&P::gbxKontrola>,
     .rect = {8, 18, 408, 32},
     .flags = form::WordWrap},
    {.name = "gbxRady",
     .make = control<&P::gbxRady>,
     .rect = {8, 372, 424, 134},
     .text = "  Rady  ",
     .language = C::Poradca_gbxRady},
    {.name = "btnMoznyKod",
     .make = control<&P::btnMoznyKod>,
     .parent = in<&P::gbxRady>,
     .rect = {8, 20, 110, 23},
     .text = "Možný kód",
     .hint = "Kód, ktorý ešte môže byť skrytým kódom",
     .language = C::Poradca_btnMoznyKod},
    {.name = "pnlMoznyKod",
     .make = control<&P::pnlMoznyKod>,
     .parent = in<&P::gbxRady>,
     .rect = {126, 25, maxPositions* CoachCubes::cubeStep, CoachCubes::cubeHeight},
     .outer = platform::Panel::Bevel::None},
    {.name = "btnDoRiadku",
     .make = control<&P::btnDoRiadku>,
     .parent = in<&P::gbxRady>,
     .rect = {306, 20, 110, 23},
     .text = "Do riadku",
     .hint = "Vloží možný kód do prázdnych miest riadku",
     .language = C::Poradca_btnDoRiadku,
     .flags = form::Disabled},
    {.name = "btnNajlepsi",
     .make = control<&P::btnNajlepsi>,
     .parent = in<&P::gbxRady>,
     .rect = {8, 52, 110, 23},
     .text = "Najlepší riadok",
     .hint = "Riadok, ktorý nechá v priemere najmenej kódov",
     .language = C::Poradca_btnNajlepsi},
    {.name = "pnlNajlepsi",
     .make = control<&P::pnlNajlepsi>,
     .parent = in<&P::gbxRady>,
     .rect = {126, 57, maxPositions* CoachCubes::cubeStep, CoachCubes::cubeHeight},
     .outer = platform::Panel::Bevel::None},
    {.name = "lblNajlepsiStav",
     .make = control<&P::lblNajlepsiStav>,
     .parent = in<&P::gbxRady>,
     .rect = {126, 80, 290, 46},
     .flags = form::WordWrap},
    {.name = "gbxSpat",
     .make = control<&P::gbxSpat>,
     .rect = {8, 310, 424, 252},
     .text = "  Pohľad späť  ",
     .language = C::Poradca_gbxSpat,
     .flags = form::Hidden},
    {.name = "lblHrany",
     .make = control<&P::lblHrany>,
     .parent = in<&P::gbxSpat>,
     .rect = {8 + lookBackPlayed, 18, lookBackPlayedCountLeft - lookBackPlayed, 14},
     .text = "Hraný riadok",
     .language = C::Poradca_lblHrany},
    {.name = "lblKody3",
     .make = control<&P::lblKody3>,
     .parent = in<&P::gbxSpat>,
     .rect = {8 + lookBackPlayedCountLeft, 18, lookBackPlayedCountRight - lookBackPlayedCountLeft,
              14},
     .text = "Kódy",
     .language = C::Poradca_lblKody,
     .flags = form::AlignRight},
    {.name = "lblNajlepsi",
     .make = control<&P::lblNajlepsi>,
     .parent = in<&P::gbxSpat>,
     .rect = {8 + lookBackBest, 18, lookBackBestCountLeft - lookBackBest, 14},
     .text = "Najlepší riadok",
     .language = C::Poradca_lblNajlepsi},
    {.name = "lblKody4",
     .make = control<&P::lblKody4>,
     .parent = in<&P::gbxSpat>,
     .rect = {8 + lookBackBestCountLeft, 18, lookBackBestCountRight - lookBackBestCountLeft, 14},
     .text = "Kódy",
     .language = C::Poradca_lblKody,
     .flags = form::AlignRight},
    {.name = "pnlSpat",
     .make = control<&P::pnlSpat>,
     .parent = in<&P::gbxSpat>,
     .rect = {8, 34, 408, CoachLookBack::lineHeight* maxRows},
     .outer = platform::Panel::Bevel::None},
    {.name = "lblSpatStav",
     .make = control<&P::lblSpatStav>,
     .parent = in<&P::gbxSpat>,
     .rect = {8, 34 + CoachLookBack::lineHeight* maxRows + 3, 408, 14}},
};

QString text(const LanguageTexts& texts, CoachText t) {
    return texts.coachText(t);
}

// Counts are passed among the strings, not the integers, because groupedCount has already spaced
// their digits.
QString formatted(const LanguageTexts& texts, CoachText t, QList<int> integers,
                  QStringList strings = {}) {
    return formatTableText(texts.coachText(t), TableTextArguments{integers, strings});
}

// Positions 1..8 of a bit set, "1, 4", or the word for none.
QString positionList(unsigned positions, const LanguageTexts& texts) {
    // Bit i stands for position i + 1, so binary 1001 gives "1, 4"; bits from maxPositions upwards
    // are ignored.
    QStringList list;
    for (int i = 0; i < maxPositions; ++i)
        if (positions & (1u << i)) list << QString::number(i + 1);
    return list.isEmpty() ? text(texts, CoachText::NoPositions) : list.join(QStringLiteral(", "));
}

// QString::number writes a point whatever the locale, so replacing that point is enough: 12.5 with
// two decimals and a comma gives "12,50".
QString decimal(double value, int decimals, const QString& separator) {
    QString s = QString::number(value, 'f', decimals);
    s.replace(u'.', separator);
    return s;
}

// The codes a row leaves on average, as the hint shows them.
QString expectedCodes(double codes, const QString& separator) {
    // An average below 1000 keeps its fraction; from there on it is rounded to a whole count, so
    // 1234.6 is shown as 1235 with its digits grouped.
    if (codes < 1000) return decimal(codes, 2, separator);
    return compactCount(static_cast<std::uint64_t>(std::llround(codes)), separator);
}

void setColour(QLabel* label, QRgb colour) {
    platform::setDesignTextColour(label, QColor(colour));
}

// The superscript digits are not consecutive in Unicode, hence a table instead of an offset. n
// must not be negative, since a minus sign has no digit value to index the table with.
QString superscript(int n) {
    static const char16_t digits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString s;
    for (QChar c : QString::number(n)) s += QChar(digits[c.digitValue()]);
    return s;
}

// The power of ten as the chart's scale names it.
QString powerOfTen(int exponent) {
    // Exponents 0 and 1 are written out as plain numbers; from 2 on the exponent is raised, as in
    // 10².
    if (exponent == 0) return QStringLiteral("1");
    if (exponent == 1) return QStringLiteral("10");
    return QStringLiteral("10") + superscript(exponent);
}

} // namespace

QString groupedCount(std::uint64_t count) {
    const QString digits = QString::number(count);
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A thin space goes in wherever the digits left are a multiple of three: in 1234567 before
        // the 2 and before the 5. The test for i > 0 keeps 123456 from starting with a space.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += QChar(0x2009);
        out += digits[i];
    }
    return out;
}

QString compactCount(std::uint64_t count, const QString& decimalSeparator) {
    // Up to 99 999 every digit is shown; 4 300 000 becomes 4.3·10⁶, the mantissa divided down six
    // times.
    if (count <= 99'999) return groupedCount(count);
    int exponent = 0;
    // A double cannot hold every 64-bit count exactly, but the loss is far below the one decimal
    // shown.
    double mantissa = static_cast<double>(count);
    while (mantissa >= 10.0) {
        mantissa /= 10.0;
        ++exponent;
    }
    // Rounded to one decimal, the mantissa may reach ten.
    if (std::round(mantissa * 10.0) >= 100.0) {
        // For 99 960 000 the mantissa is 9.996, which would print as 10.0·10⁷; this step makes it
        // 1.0·10⁸.
        mantissa /= 10.0;
        ++exponent;
    }
    return decimal(mantissa, 1, decimalSeparator) + QChar(0x00B7) + powerOfTen(exponent);
}

// Gives the first verdict that applies: possible, no such code, a row whose answer would differ,
// or a row whose hits would lie elsewhere. A possible row with empty places also tells how many
// codes fit it.
QString checkText(const coach::RowCheck& check, int placed, int positions,
                  const LanguageTexts& texts) {
    if (check.possible)
        return placed >= positions
                   ? text(texts, CoachText::RowPossible)
                   : formatted(texts, CoachText::PartlyPossible, {}, {groupedCount(check.codes)});
    // A negative index means that no single earlier row can be named, so this must be handled
    // before the index is used.
    if (check.contradicted < 0) return text(texts, CoachText::NoSuchCode);
    // Rows are counted from 0 in the check and from 1 on the screen.
    const int row = check.contradicted + 1;
    // When hits and displaced cubes agree in number, the contradiction can only be told by where
    // the hits fall, so the text further down lists positions.
    if (check.given != check.wouldGive)
        return formatted(texts, CoachText::Contradiction,
                         {row, check.given.hits, check.given.displaced, check.wouldGive.hits,
                          check.wouldGive.displaced});
    return formatted(texts, CoachText::HitPositions, {row},
                     {positionList(check.givenHitPositions, texts),
                      positionList(check.wouldHitPositions, texts)});
}

// Passing positions as the number placed treats the row as full, so the text for a partly filled
// row cannot appear in a refusal.
QString refusalText(const coach::RowCheck& check, int positions, const LanguageTexts& texts) {
    return text(texts, CoachText::Refusal) + QStringLiteral("\n\n") +
           checkText(check, positions, positions, texts);
}

// --- the small cubes ------------------------------------------------------------------

CoachCubes::CoachCubes(QWidget* parent) : platform::Panel(parent) {
    setBevelOuter(Bevel::None);
    // Drawn on what lies under it, the window's own background.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void CoachCubes::setCubes(const std::optional<CodeCubes>& cubes, int positions,
                          const CubeLabels& labels) {
    // Without cubes the panel stays blank. The values are only stored here; update() asks for a
    // repaint, which happens later from the event loop.
    cubes_ = cubes;
    positions_ = positions;
    labels_ = labels;
    update();
}

// Works from its arguments alone, so that the look back can draw rows of cubes on its own painter.
// It may leave the painter with another font and pen, which the caller must set again before
// writing text.
void CoachCubes::drawCubes(QPainter& painter, QPoint topLeft, const CodeCubes& cubes, int positions,
                           const CubeLabels& labels, const std::function<QColor(int)>& colours,
                           const QFont& font) {
    QFont face = font;
    face.setBold(true);
    for (int i = 0; i < positions && i < maxPositions; ++i) {
        // A cube is one pixel narrower than its step, which leaves a gap to its neighbour.
        QRect r(topLeft + QPoint(i * cubeStep, 0), QSize(cubeStep - 1, cubeHeight));
        const int cube = cubes[static_cast<std::size_t>(i)];
        // A number outside 1..maxCubes marks an empty place, drawn sunken. The test also has to
        // come before the number is used as an index into the labels.
        if (cube < 1 || cube > maxCubes) {
            Panel::drawBevel(painter, r, Bevel::Lowered, 1);
            continue;
        }
        // An archived game stores a blocked cube's label negated.
        const int label = std::abs(labels[static_cast<std::size_t>(cube)]);
        // Labels from colouredCubeLabel up mean a colour, not a number. The sign is dropped first,
        // otherwise a negated colour label would be drawn as a number.
        const bool coloured = label >= colouredCubeLabel;
        // The colour is asked for by cube number, not by label; with no colour function set, the
        // cube keeps the plain button face.
        painter.fillRect(r, coloured && colours ? colours(cube) : buttonFace());
        Panel::drawBevel(painter, r, Bevel::Raised, 1);
        if (coloured) continue;
        const QString number = QString::number(label);
        int pixels = 9;
        face.setPixelSize(pixels);
        // The number shrinks from 9 pixels until it fits, but not below 6, even if it is then
        // still too wide.
        while (pixels > 6 && QFontMetrics(face).horizontalAdvance(number) > r.width()) {
            face.setPixelSize(--pixels);
        }
        painter.setFont(face);
        painter.setPen(platform::designTextOn(QColor(Qt::black), buttonFace()));
        painter.drawText(r, Qt::AlignCenter, number);
    }
}

void CoachCubes::paintEvent(QPaintEvent*) {
    if (!cubes_) return;
    QPainter p(this);
    drawCubes(p, {0, 0}, *cubes_, positions_, labels_, colours_, font());
}

// --- the chart ------------------------------------------------------------------------

CoachChart::CoachChart(QWidget* parent) : platform::Panel(parent) {
    // The bars, grid and labels have fixed colours, so the ground is fixed as well instead of
    // following the palette.
    setColor(Qt::white);
}

// The first entry is the count before any row, and entry i the count after row i; paintEvent
// relies on this order.
void CoachChart::setCodes(std::vector<std::uint64_t> codes) {
    codes_ = std::move(codes);
    update();
}

void CoachChart::paintEvent(QPaintEvent* event) {
    // The ground and bevel are painted first, so a chart without data still shows its empty frame.
    Panel::paintEvent(event);
    // An empty list has no first entry to scale by, and a start of zero has no logarithm.
    if (codes_.empty() || codes_.front() == 0) return;
    QPainter p(this);
    p.setFont(font());
    const QFontMetrics metrics(font());
    const QRect inner = innerRect();
    // The 34 pixels on the left hold the scale's labels, and the line of text below holds the row
    // numbers.
    const QRect plot = inner.adjusted(34, 6, -6, -metrics.height() - 2);
    // The start count sets the height of the scale, so later counts are expected not to exceed it.
    // The floor of 1 avoids dividing by zero when the start is a single code, whose logarithm is
    // 0.
    const double top = std::max(1.0, std::log10(static_cast<double>(codes_.front())));
    const auto yOf = [&](double log) {
        // Screen y grows downwards, so the height is taken off the bottom: with a top of 6, a
        // count of 1000 (logarithm 3) reaches half way up.
        return plot.bottom() - static_cast<int>(std::lround(log / top * plot.height()));
    };

    // The scale: powers of ten, at most five of them.
    const int step = std::max(1, static_cast<int>(std::ceil(top / 4.0)));
    p.setPen(QColor(0xD0, 0xD0, 0xD0));
    // With a start of about 40 million, top is 7.6 and step is 2, which gives lines at 1, 10², 10⁴
    // and 10⁶.
    for (int e = 0; e <= static_cast<int>(top); e += step) {
        const int y = yOf(e);
        p.setPen(QColor(0xD0, 0xD0, 0xD0));
        p.drawLine(plot.left(), y, plot.right(), y);
        p.setPen(QColor(kGrey));
        // Each label is centred on its line and ends 4 pixels before the plot.
        p.drawText(QRect(inner.left(), y - metrics.height() / 2, 30, metrics.height()),
                   Qt::AlignRight | Qt::AlignVCenter, powerOfTen(e));
    }

    // One slot for the start and one for each of the 15 rows.
    const int places = maxRows + 1;
    // Kept as a fraction and rounded for each bar, so that the rounding errors do not add up
    // across the slots.
    const double slotWidth = static_cast<double>(plot.width()) / places;
    for (std::size_t i = 0; i < codes_.size() && i < static_cast<std::size_t>(places); ++i) {
        // Two pixels at the left and four off the width keep bars apart: a slot of 22.6 puts the
        // second bar 25 pixels in, 18 wide.
        const int left = plot.left() + static_cast<int>(std::lround(slotWidth * i)) + 2;
        const int width = std::max(2, static_cast<int>(slotWidth) - 4);
        // Zero codes have no logarithm and are drawn at the same height as one code.
        const double log = codes_[i] > 0 ? std::log10(static_cast<double>(codes_[i])) : 0.0;
        const int y = yOf(log);
        // The start is grey even if it is a single code; after it, green marks the moment when
        // just one code is left.
        const QColor bar = i == 0 ? QColor(kGrey) : codes_[i] == 1 ? QColor(kGreen) : QColor(kNavy);
        // One code has logarithm 0 and so no height; the minimum of two pixels keeps its bar
        // visible.
        p.fillRect(QRect(left, y, width, std::max(2, plot.bottom() - y + 1)), bar);
        p.setPen(Qt::black);
        // The label's box is 4 pixels wider than the bar on each side, to give two-digit row
        // numbers more room.
        p.drawText(QRect(left - 4, plot.bottom() + 2, width + 8, metrics.height()), Qt::AlignCenter,
                   QString::number(i));
    }
}

// --- the list of the counts ------------------------------------------------------------

CoachCountList::CoachCountList(QWidget* parent) : platform::Panel(parent) {
    setBevelOuter(Bevel::None);
    // Drawn on what lies under it, the window's own background.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void CoachCountList::setCodes(std::vector<std::uint64_t> codes, const QString& separator) {
    codes_ = std::move(codes);
    // The separator is kept because the texts are made only when lines() is called, at each
    // painting.
    decimalSeparator_ = separator;
    update();
}

QList<QStringList> CoachCountList::lines() const {
    QList<QStringList> lines;
    for (std::size_t i = 0; i < codes_.size(); ++i) {
        // The bits compare a count with the one before it, so the start has none and its cell
        // stays empty.
        const QString bits = i == 0 ? QString()
                                    : decimal(coach::informationBits(codes_[i - 1], codes_[i]), 2,
                                              decimalSeparator_);
        lines.append({QString::number(i), groupedCount(codes_[i]), bits});
    }
    return lines;
}

void CoachCountList::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const QList<QStringList> all = lines();
    const int align = Qt::AlignRight | Qt::AlignVCenter;
    // The entries run down the left column first: entry linesPerColumn is the top one of the right
    // column, at x 204 and y 0. Whatever exceeds two columns is not drawn.
    for (qsizetype i = 0; i < all.size() && i < 2 * linesPerColumn; ++i) {
        const int x = static_cast<int>(i / linesPerColumn) * countColumnWidth;
        const int y = static_cast<int>(i % linesPerColumn) * lineHeight;
        const QStringList& line = all[i];
        p.drawText(QRect(x, y, countRowRight, lineHeight), align, line[0]);
        p.drawText(QRect(x + countCodesLeft, y, countCodesRight - countCodesLeft, lineHeight),
                   align, line[1]);
        p.drawText(QRect(x + countBitsLeft, y, countBitsRight - countBitsLeft, lineHeight), align,
                   line[2]);
    }
}

// --- the look back ------------------------------------------------------------------------

CoachLookBack::CoachLookBack(QWidget* parent) : platform::Panel(parent) {
    setBevelOuter(Bevel::None);
    // Drawn on what lies under it, the window's own background.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

// Takes over all that painting needs, as rows, labels and separator must belong to the same game
// and language.
void CoachLookBack::setRows(std::vector<coach::LookBackRow> rows, int positions,
                            const CubeLabels& labels, const QString& separator) {
    rows_ = std::move(rows);
    positions_ = positions;
    labels_ = labels;
    decimalSeparator_ = separator;
    update();
}

void CoachLookBack::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int align = Qt::AlignRight | Qt::AlignVCenter;
    QFont bold = font();
    bold.setBold(true);
    // The design makes the panel maxRows lines high, so further rows would have no room.
    for (std::size_t i = 0; i < rows_.size() && i < static_cast<std::size_t>(maxRows); ++i) {
        const coach::LookBackRow& row = rows_[i];
        const int y = static_cast<int>(i) * lineHeight;
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRect(0, y, lookBackRowRight, lineHeight), align, QString::number(i + 1));
        CoachCubes::drawCubes(p, {lookBackPlayed, y}, row.played.cubes, positions_, labels_,
                              colours_, font());
        CoachCubes::drawCubes(p, {lookBackBest, y}, row.best.row, positions_, labels_, colours_,
                              font());
        // The row that left fewer codes stands in bold.
        const bool playedBetter = row.codesAfter <= row.bestCodesAfter;
        // drawCubes may have changed pen and font for the cube numbers, so both are set anew
        // before the counts.
        p.setPen(palette().color(QPalette::WindowText));
        // A tie counts for the player: 12 codes against 12 puts the played row's count in bold.
        p.setFont(playedBetter ? bold : font());
        // A count column is 52 pixels wide here, against 100 in the count list, hence the compact
        // form.
        p.drawText(QRect(lookBackPlayedCountLeft, y,
                         lookBackPlayedCountRight - lookBackPlayedCountLeft, lineHeight),
                   align, compactCount(row.codesAfter, decimalSeparator_));
        p.setFont(playedBetter ? font() : bold);
        p.drawText(QRect(lookBackBestCountLeft, y, lookBackBestCountRight - lookBackBestCountLeft,
                         lineHeight),
                   align, compactCount(row.bestCodesAfter, decimalSeparator_));
    }
}

// --- the window ----------------------------------------------------------------------------

Tfrm_Poradca::Tfrm_Poradca(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frm_Poradca"));
    setWindowTitle(QStringLiteral("  Poradca"));
    // The size never changes, which lets placeBeside work with clientSize.
    setFixedSize(clientSize);
    platform::followButtonFace(this);
    languageView_.addWindow(LanguageComponent::frm_Poradca, this);
    // The widget members are set by this call, so the connections below and every later use of
    // them must come after it.
    form::buildDialog<Tfrm_Poradca>(*this, design, languageView_);

    connect(btnUkazat, &QPushButton::clicked, this, &Tfrm_Poradca::showRequested);
    // clicked, unlike toggled, is not emitted by setChecked, so draw() can set the box without
    // asking for a change of strict play.
    connect(cbxPrisna, &QCheckBox::clicked, this, &Tfrm_Poradca::strictPlayClicked);
    connect(btnMoznyKod, &QPushButton::clicked, this, &Tfrm_Poradca::possibleCodeRequested);
    connect(btnDoRiadku, &QPushButton::clicked, this, &Tfrm_Poradca::placeRequested);
    connect(btnNajlepsi, &QPushButton::clicked, this, &Tfrm_Poradca::bestRowRequested);
}

void Tfrm_Poradca::setCubeColours(const std::function<QColor(int)>& colours) {
    pnlMoznyKod->setColours(colours);
    pnlNajlepsi->setColours(colours);
    pnlSpat->setColours(colours);
}

// Reaches only the registered texts of the design. The state, the verdict and the hints are
// composed in draw(), so after a change of language they stay in the old one until the next
// draw().
void Tfrm_Poradca::showTexts(const LanguageTexts& texts) {
    languageView_.show(texts);
}

void Tfrm_Poradca::placeBeside(const QRect& mainWindow, const QRect& screen) {
    // What the window system's frame adds to the client area; it can be zero as long as the window
    // has not yet been shown.
    const QSize frame = frameGeometry().size() - size();
    const int width = clientSize.width() + frame.width();
    // QRect::right() is the last pixel inside, so the next one is the first free column.
    int x = mainWindow.right() + 1;
    // On a screen from 0 to 1919, with the main window from 500 to 1499 and a width of 450, the
    // right side would end at 1949, so x becomes 50, left of the main window.
    if (x + width - 1 > screen.right()) x = mainWindow.left() - width;
    // With no room on either side, the window is set against the screen's right edge and covers
    // part of the main window.
    if (x < screen.left()) x = screen.right() + 1 - width;
    // If the screen is narrower than the window, the left edge wins. The top is kept on the
    // screen, but the bottom is not checked.
    move(std::max(x, screen.left()), std::max(mainWindow.top(), screen.top()));
}

// Sets everything from the picture at each call, so callers need not say what has changed.
void Tfrm_Poradca::draw(const CoachPicture& picture, const LanguageTexts& texts) {
    using Scope = CoachPicture::Scope;
    cbxPrisna->setChecked(picture.strictPlay);
    QString state;
    switch (picture.scope) {
    case Scope::NoGame:
        state = text(texts, CoachText::NoGame);
        break;
    case Scope::CodeEntry:
        state = text(texts, CoachText::CodeEntry);
        break;
    case Scope::Chaos:
        state = text(texts, CoachText::NotInChaos);
        break;
    case Scope::RecordNotice:
        state = text(texts, CoachText::RecordNotice);
        break;
    case Scope::Following:
    case Scope::Ended:
        // The last count is the present one; a picture without counts reads as zero instead of
        // reaching into an empty list.
        state = formatted(texts, CoachText::CodesNow, {},
                          {groupedCount(picture.codes.empty() ? 0 : picture.codes.back())});
        if (picture.recordGameCoached) state += u'\n' + text(texts, CoachText::Coached);
        break;
    }
    lblStav->setText(state);

    const bool following = picture.scope == Scope::Following;
    const bool ended = picture.scope == Scope::Ended;
    // The button lies where the group of counts is drawn, so the two must not be visible together;
    // their scopes exclude each other.
    btnUkazat->setVisible(picture.scope == Scope::RecordNotice);
    gbxKody->setVisible(following || ended);
    gbxKontrola->setVisible(following);
    gbxRady->setVisible(following);
    gbxSpat->setVisible(ended);
    const QString separator = text(texts, CoachText::DecimalSeparator);
    // Outside these two scopes the counts are emptied as well as hidden, so none of an earlier
    // game remain in the panels.
    pnlGraf->setCodes(following || ended ? picture.codes : std::vector<std::uint64_t>{});
    pnlZoznam->setCodes(following || ended ? picture.codes : std::vector<std::uint64_t>{},
                        separator);
    // In other scopes the check and the hints keep their last content, which is unseen because
    // their groups are hidden.
    if (following) {
        drawCheck(picture, texts);
        drawHints(picture, texts);
    }
    // Runs in every scope, so a picture without a look back also clears the rows of the game
    // before.
    drawLookBack(picture, texts);
}

void Tfrm_Poradca::drawCheck(const CoachPicture& picture, const LanguageTexts& texts) {
    if (!picture.check) {
        lblKontrola->setText(text(texts, CoachText::RowEmpty));
        // The colour has to be reset too, or the label would keep the green or maroon of the last
        // verdict.
        setColour(lblKontrola, 0x000000);
        return;
    }
    lblKontrola->setText(checkText(*picture.check, picture.checkPlaced, picture.positions, texts));
    setColour(lblKontrola, picture.check->possible ? kGreen : kMaroon);
}

void Tfrm_Poradca::drawHints(const CoachPicture& picture, const LanguageTexts& texts) {
    pnlMoznyKod->setCubes(picture.possibleCode, picture.positions, picture.labels);
    btnDoRiadku->setEnabled(picture.codeFits);
    // Until a best row exists the panel is given no cubes and stays blank.
    pnlNajlepsi->setCubes(picture.best ? std::optional(picture.best->row) : std::nullopt,
                          picture.positions, picture.labels);
    // Disabled while a search runs, so a second one cannot be requested from here.
    btnNajlepsi->setEnabled(!picture.searching);
    QString state;
    // Three states can show: searching alone, searching with the best row so far, and done with
    // the number of rows judged. With neither a search nor a result the text is empty.
    if (picture.searching) state = text(texts, CoachText::Searching);
    if (picture.best) {
        const QString separator = text(texts, CoachText::DecimalSeparator);
        if (!picture.searching)
            state = formatted(texts, CoachText::SearchDone, {picture.best->rowsJudged});
        // Added on a new line below either heading: the average number of codes left, then whether
        // the row could itself be the code.
        state +=
            u'\n' +
            formatted(texts, CoachText::Expected, {},
                      {expectedCodes(picture.best->codesLeft, separator)}) +
            QStringLiteral(" – ") +
            text(texts, picture.best->possible ? CoachText::CanBeCode : CoachText::CannotBeCode);
    }
    lblNajlepsiStav->setText(state);
}

void Tfrm_Poradca::drawLookBack(const CoachPicture& picture, const LanguageTexts& texts) {
    const QString separator = text(texts, CoachText::DecimalSeparator);
    // No look back and an empty one give the same blank panel; the label below tells them apart.
    pnlSpat->setRows(picture.lookBack.value_or(std::vector<coach::LookBackRow>{}),
                     picture.positions, picture.labels, separator);
    // A hidden code is reported first, even if a look back is missing as well; the legend appears
    // only when there are rows to explain.
    if (picture.codeHidden)
        lblSpatStav->setText(text(texts, CoachText::LookBackHidden));
    else if (!picture.lookBack)
        lblSpatStav->setText(text(texts, CoachText::LookBackWaiting));
    else
        lblSpatStav->setText(text(texts, CoachText::LookBackLegend));
}

// Closing a window hides it, so the close button and a call to hide() both end in the hidden()
// signal.
void Tfrm_Poradca::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A window minimised with the main window stays open.
    if (!event->spontaneous()) emit hidden();
}
