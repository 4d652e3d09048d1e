// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/About.h"

#include "platform/Centring.h"
#include "platform/Jpeg.h"
#include "platform/Panel.h"
#include "platform/ProgramIcon.h"
#include "settings/LanguageTexts.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr QSize kClientSize{183, 357};
const QColor kNavy(0, 0, 128);
const QColor kMaroon(128, 0, 0);
const QColor kGrey(128, 128, 128);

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
    case settings::Language::Slovak:
        break;
    }
    return 70;
}

} // namespace

Tfrm_About::Tfrm_About(QWidget* parent)
    : platform::FixedDialog(QStringLiteral("frm_About"), QStringLiteral("  O programe Dorvanta"),
                            kClientSize, parent) {
    pnlRamcek = new platform::Panel(this);
    pnlRamcek->setObjectName("pnlRamcek");
    pnlRamcek->setGeometry(8, 8, 169, 136);
    pnlRamcek->setBevelInner(platform::Panel::Bevel::Raised);
    pnlRamcek->setBevelOuter(platform::Panel::Bevel::Lowered);

    lblNazov = platform::designLabel(pnlRamcek, "lblNazov", {}, {23, 10}, true);
    setText(lblNazov, QStringLiteral("Mastermind Dorvanta"));
    Image1 = new QLabel(pnlRamcek);
    Image1->setObjectName("Image1");
    Image1->setGeometry(15, 39, 32, 32);
    Image1->setPixmap(platform::programIcon().pixmap(32, 32));
    lblVerzia = platform::designLabel(pnlRamcek, "lblVerzia", {}, {63, 36});
    lblBuild = platform::designLabel(pnlRamcek, "lblBuild", {}, {70, 51}, false, kGrey);
    lblCopy1 = platform::designLabel(pnlRamcek, "lblCopy1", {}, {63, 72});
    lblCopy2 = platform::designLabel(pnlRamcek, "lblCopy2", {}, {63, 89});
    lblHttp = platform::designLabel(pnlRamcek, "lblHttp", {}, {63, 110}, false, kNavy);
    QFont underlined = lblHttp->font();
    underlined.setUnderline(true);
    lblHttp->setFont(underlined);
    lblHttp->setCursor(Qt::PointingHandCursor);
    lblHttp->installEventFilter(this);

    pnlMark = new platform::Panel(this);
    pnlMark->setObjectName("pnlMark");
    pnlMark->setGeometry(8, 153, 169, 88);
    pnlMark->setBevelInner(platform::Panel::Bevel::None);
    pnlMark->setBevelOuter(platform::Panel::Bevel::Lowered);
    lblMark03 = platform::designLabel(pnlMark, "lblMark03", {}, {0, 12}, true, kMaroon);
    setText(lblMark03, QStringLiteral("Mastermind"));
    lblMark04 = platform::designLabel(pnlMark, "lblMark04", {}, {0, 29});
    lblMark05 = platform::designLabel(pnlMark, "lblMark05", {}, {0, 46});
    lblMark06 = platform::designLabel(pnlMark, "lblMark06", {}, {0, 63}, true, kMaroon);

    imgDonate = new QLabel(this);
    imgDonate->setObjectName("imgDonate");
    imgDonate->setGeometry(19, 256, 150, 59);
    imgDonate->setPixmap(
        QPixmap::fromImage(platform::loadJpegResource(QStringLiteral(":/pictures/donate.jpg"))));
    imgDonate->setScaledContents(true);
    imgDonate->setCursor(Qt::PointingHandCursor);
    imgDonate->setToolTip(QStringLiteral("Vďaka za podporu"));
    imgDonate->installEventFilter(this);

    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName("btnOk");
    btnOk->setGeometry(54, 323, 75, 25);
    btnOk->setDefault(true);
    btnOk->setAutoDefault(true);
    // OK is the cancel button too: Escape closes the box as OK does.
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);

    languageView_.addWindow(LanguageComponent::frm_About, this);
}

void Tfrm_About::showTexts(const LanguageTexts& texts) {
    languageView_.show(texts);
    if (texts.versionBase()) versionBase_ = *texts.versionBase();
}

void Tfrm_About::showEvent(QShowEvent* event) {
    FormActivate();
    platform::FixedDialog::showEvent(event);
}

void Tfrm_About::FormActivate() {
    if (const QWidget* main = parentWidget()) {
        const QPoint corner = main->frameGeometry().topLeft();
        move(std::max(corner.x() + 144, 10), std::max(corner.y() + 116, 10));
    }
    const MakerTexts maker = makerTexts(language_);
    setText(lblCopy1, maker.copyright1);
    setText(lblCopy2, maker.copyright2);
    setText(lblHttp, maker.host);
    setText(lblVerzia, versionBase_ + QStringLiteral("  ") + QLatin1String(version));
    setText(lblBuild, QStringLiteral("build  ") + QLatin1String(build));
    lblBuild->move(buildLeft(language_), lblBuild->y());
    setText(lblMark04, maker.markLine1);
    setText(lblMark05, maker.markLine2);
    setText(lblMark06, maker.markLine3);
    imgDonate->setToolTip(maker.donateHint);
    for (QLabel* line : {lblMark03, lblMark04, lblMark05, lblMark06})
        centreOn(line, pnlMark->width() / 2);
    btnOk->setFocus();
}

bool Tfrm_About::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == lblHttp) {
            emit webPageRequested(WebPage::About);
            return true;
        }
        if (watched == imgDonate) {
            emit webPageRequested(WebPage::Donation);
            return true;
        }
    }
    return platform::FixedDialog::eventFilter(watched, event);
}
