// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/About.h"

#include "dialogs/DialogDesign.h"
#include "platform/Centring.h"
#include "platform/DesignPicture.h"
#include "platform/FocusFrame.h"
#include "platform/Panel.h"
#include "platform/ProgramIcon.h"
#include "settings/LanguageTexts.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

namespace {

// Builds the about box from a table of controls and refills its texts each time it is shown. The
// constructor makes the controls and hooks up the two links. setLanguage and showTexts only store
// what the next activation needs for the maker's and version lines, and showEvent runs that
// activation before the base class handles the event. Clicks and keys on the links pass through
// the event filter, which emits webPageRequested and leaves opening the page to the receiver.
constexpr QSize kClientSize{183, 357};
constexpr QRgb kNavy = 0x000080;
constexpr QRgb kMaroon = 0x800000;
constexpr QRgb kGrey = 0x808080;

using form::control;
using form::in;
using A = Tfrm_About;
using B = platform::Panel::Bevel;

// The box's design. The version, build and maker's lines get their texts,
// and the maker's lines their places, whenever the box is shown.
const form::Control<A> design[] = {
    {.name = "pnlRamcek",
     .make = control<&A::pnlRamcek>,
     .rect = {8, 8, 169, 136},
     .outer = B::Lowered,
     .inner = B::Raised},
    {.name = "lblNazov",
     .make = control<&A::lblNazov>,
     .parent = in<&A::pnlRamcek>,
     .rect = {23, 10, 0, 0},
     .text = "Mastermind Dorvanta",
     .flags = form::Bold},
    // The program's icon.
    {.name = "Image1",
     .make = control<&A::Image1>,
     .parent = in<&A::pnlRamcek>,
     .rect = {15, 39, 32, 32}},
    {.name = "lblVerzia",
     .make = control<&A::lblVerzia>,
     .parent = in<&A::pnlRamcek>,
     .rect = {63, 36, 0, 0}},
    {.name = "lblBuild",
     .make = control<&A::lblBuild>,
     .parent = in<&A::pnlRamcek>,
     .rect = {70, 51, 0, 0},
     .colour = kGrey},
    {.name = "lblCopy1",
     .make = control<&A::lblCopy1>,
     .parent = in<&A::pnlRamcek>,
     .rect = {63, 72, 0, 0}},
    {.name = "lblCopy2",
     .make = control<&A::lblCopy2>,
     .parent = in<&A::pnlRamcek>,
     .rect = {63, 89, 0, 0}},
    // The maker's host name, a link to the maker's page.
    {.name = "lblHttp",
     .make = control<&A::lblHttp>,
     .parent = in<&A::pnlRamcek>,
     .rect = {63, 110, 0, 0},
     .flags = form::Underlined | form::HandCursor,
     .colour = kNavy},
    {.name = "pnlMark",
     .make = control<&A::pnlMark>,
     .rect = {8, 153, 169, 88},
     .outer = B::Lowered},
    {.name = "lblMark03",
     .make = control<&A::lblMark03>,
     .parent = in<&A::pnlMark>,
     .rect = {0, 12, 0, 0},
     .text = "Mastermind",
     .flags = form::Bold,
     .colour = kMaroon},
    {.name = "lblMark04",
     .make = control<&A::lblMark04>,
     .parent = in<&A::pnlMark>,
     .rect = {0, 29, 0, 0}},
    {.name = "lblMark05",
     .make = control<&A::lblMark05>,
     .parent = in<&A::pnlMark>,
     .rect = {0, 46, 0, 0}},
    {.name = "lblMark06",
     .make = control<&A::lblMark06>,
     .parent = in<&A::pnlMark>,
     .rect = {0, 63, 0, 0},
     .flags = form::Bold,
     .colour = kMaroon},
    // A link to the page for donations.
    {.name = "imgDonate",
     .make = control<&A::imgDonate>,
     .rect = {19, 256, 150, 59},
     .hint = "Vďaka za podporu",
     .flags = form::HandCursor,
     .picture = ":/pictures/donate.jpg"},
    // OK is the cancel button too: Escape closes the box as OK does.
    {.name = "btnOk",
     .make = control<&A::btnOk>,
     .rect = {54, 323, 75, 25},
     .text = "OK",
     .flags = form::Default},
};

// A label keeps its old size when its text changes, so it is resized here. FormActivate relies on
// the new width when it centres the lines.
void setText(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

// The left edge of the build line in each language, so that it stands under
// the version number of the line above.
int buildLeft(settings::Language language) {
    switch (language) {
    case settings::Language::English:
        return 76;
    case settings::Language::Czech:
        return 68;
    // Slovak takes the return after the switch, whose 70 is also the left edge the design row
    // gives lblBuild.
    case settings::Language::Slovak:
        break;
    }
    return 70;
}

} // namespace

Tfrm_About::Tfrm_About(QWidget* parent)
    : platform::FixedDialog(QStringLiteral("frm_About"), QStringLiteral("  O programe Dorvanta"),
                            kClientSize, parent) {
    // Must come first: it fills the member pointers that the rest of the constructor uses. The
    // template argument is spelled out because it can't be deduced from an array passed as a span.
    form::buildDialog<Tfrm_About>(*this, design, languageView_);
    // The icon's own picture of this size, shared with the window's icon.
    Image1->setPixmap(platform::programIconPicture(32, Image1->devicePixelRatioF()));
    // The links are reached by Tab too, framed while they have the focus,
    // and opened with Enter or Space.
    linkFrame_ = new platform::FocusFrame(this);
    // The casts give both entries one type, without which the braced list would not compile. The
    // focus frame is made before the filter is installed, since the filter uses it on focus
    // events. With TabFocus a mouse click does not move the focus to a link.
    for (QWidget* link : {static_cast<QWidget*>(lblHttp), static_cast<QWidget*>(imgDonate)}) {
        link->installEventFilter(this);
        link->setFocusPolicy(Qt::TabFocus);
    }
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);

    // No row of the table names a language component, so the dialog itself is the only thing
    // registered here.
    languageView_.addWindow(LanguageComponent::frm_About, this);
}

void Tfrm_About::showTexts(const LanguageTexts& texts) {
    languageView_.show(texts);
    // Texts without this word leave the previous one in place, at first the built-in "Verzia". The
    // label changes only at the next activation.
    if (texts.versionBase()) versionBase_ = *texts.versionBase();
}

void Tfrm_About::showEvent(QShowEvent* event) {
    // Place and texts are set before the base class handles the event.
    FormActivate();
    platform::FixedDialog::showEvent(event);
}

void Tfrm_About::FormActivate() {
    // Without a parent the box stays where it is. With the main window's frame at (300, 200) it
    // goes to (444, 316); with the frame at (-200, -150) the sums are -56 and -34, and both are
    // raised to 10.
    if (const QWidget* main = parentWidget()) {
        const QPoint corner = main->frameGeometry().topLeft();
        move(std::max(corner.x() + 144, 10), std::max(corner.y() + 116, 10));
    }
    const MakerTexts maker = makerTexts(language_);
    setText(lblCopy1, maker.copyright1);
    setText(lblCopy2, maker.copyright2);
    setText(lblHttp, maker.host);
    // With the built-in word this gives "Verzia", two spaces and "2.1".
    setText(lblVerzia, versionBase_ + QStringLiteral("  ") + QLatin1String(version));
    setText(lblBuild, QStringLiteral("build  ") + QLatin1String(build));
    // Only the left edge follows the language; the height stays as designed.
    lblBuild->move(buildLeft(language_), lblBuild->y());
    setText(lblMark04, maker.markLine1);
    setText(lblMark05, maker.markLine2);
    setText(lblMark06, maker.markLine3);
    // Replaces the hint from the design table, which is in Slovak only.
    imgDonate->setToolTip(maker.donateHint);
    // A screen reader names the picture link by its hint.
    imgDonate->setAccessibleName(maker.donateHint);
    // Has to follow the setText calls, as centring depends on the final widths. The panel is 169
    // wide, so the integer division puts the centre line at 84. The first line keeps its design
    // text but is centred too, since its row places it at 0.
    for (QLabel* line : {lblMark03, lblMark04, lblMark05, lblMark06})
        centreOn(line, pnlMark->width() / 2);
    // The box is reused, so the focus could otherwise still be on the link where it was when the
    // box last closed.
    btnOk->setFocus();
}

// Compares addresses only; any object other than the two links gives nullopt, which eventFilter
// takes as not its concern.
std::optional<WebPage> Tfrm_About::pageOf(const QObject* link) const {
    if (link == lblHttp) return WebPage::About;
    if (link == imgDonate) return WebPage::Donation;
    return std::nullopt;
}

bool Tfrm_About::eventFilter(QObject* watched, QEvent* event) {
    const std::optional<WebPage> page = pageOf(watched);
    if (!page) return platform::FixedDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        // Other buttons leave the switch and get the base class's handling.
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) break;
        emit webPageRequested(*page);
        return true;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Keys such as Tab and Escape go on as usual, so the focus can still move and the box can
        // still be closed.
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) break;
        emit webPageRequested(*page);
        // Consumes the key. Passed on, Enter could travel up to the dialog, press the default OK
        // button and close the box.
        return true;
    }
    case QEvent::FocusIn: {
        auto* link = static_cast<QWidget*>(watched);
        // The links have different parents, so the place is converted to the dialog's coordinates,
        // in which the frame lies. lblHttp at (63, 110) inside the panel at (8, 8) becomes (71,
        // 118), ignoring any margins; imgDonate lies in the dialog itself and stays at (19, 256).
        // The event then goes on to the base class.
        linkFrame_->surround(QRect(link->mapTo(this, QPoint(0, 0)), link->size()));
        break;
    }
    case QEvent::FocusOut:
        // When Tab moves from one link to the other, Qt sends this event before the other's
        // FocusIn, so the frame ends up around the new link.
        linkFrame_->surround({});
        break;
    default:
        break;
    }
    return platform::FixedDialog::eventFilter(watched, event);
}
