// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Heslo.h"

#include "dialogs/DialogDesign.h"
#include "platform/Centring.h"
#include "platform/TextFit.h"
#include "settings/LanguageTexts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <array>

namespace {

// The client area is 296 wide in every mode; its height follows the mode.
constexpr int kWidth = 296;
constexpr int kCaptionBar = 19;
constexpr int kTextCentre = kWidth / 2;
// What a line edit's frame and margins take of its width.
constexpr int kEditTextMargins = 6;

// The places that follow the mode: the password row (its label right-aligned
// in 92 pixels, ending 6 before the edit field), the buttons, and the height
// of the form with its caption bar of 19.
struct ModeLayout {
    int formHeight;
    int passwordTop; // the edit field's; its label stands 4 lower
    int buttonTop;
    QPoint ok;
};
constexpr std::array<ModeLayout, 3> kModes = {{
    {205, 101, 139, {16, 139}}, // set-up
    {148, 17, 55, {16, 55}},    // give-up
    {131, 17, 55, {59, 65}},    // success
}};
constexpr int kLabelHSLLeft = 16;
constexpr int kLabelHSLWidth = 92;
constexpr int kEditHSLLeft = 114;
constexpr QSize kEditSize{170, 21};
constexpr int kCancelLeft = 103;
constexpr QRect kAbortPlace{16, 86, 162, 25};

// Password fields show every character as "*", whatever the platform's
// habit; everything else is the application's style.
class PasswordCharacterStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return '*';
        return QApplication::style()->styleHint(hint, option, widget, returnData);
    }
};

using form::control;
using C = LanguageComponent;
using H = Tfrm_Heslo;

// The dialog's design in the set-up layout; layOut moves the password row
// and the buttons for each mode.
const form::Control<H> design[] = {
    {.name = "lblATX",
     .make = control<&H::lblATX>,
     .rect = {16, 21, 0, 0},
     .text = "Autorizačný text:",
     .language = C::Heslo_lblATX},
    {.name = "edtATX",
     .make = control<&H::edtATX>,
     .rect = {114, 17, 170, 21},
     .hint = "Zadajte max. 30 znakov!",
     .language = C::Heslo_edtATX,
     .maxLength = Tfrm_Heslo::authTextLength},
    // Centred in the dialog.
    {.name = "lblText01",
     .make = control<&H::lblText01>,
     .rect = {0, 48, 0, 0},
     .text = "( Tento autorizačný text sa zobrazí",
     .language = C::Heslo_lblText01},
    {.name = "lblText02",
     .make = control<&H::lblText02>,
     .rect = {0, 64, 0, 0},
     .text = "len po úspešnom ukončení hry! )",
     .language = C::Heslo_lblText02},
    {.name = "lblHSL",
     .make = control<&H::lblHSL>,
     .rect = {kLabelHSLLeft, 105, 0, 0},
     .text = "Heslo:",
     .language = C::Heslo_lblHSL,
     .flags = form::AlignRight},
    {.name = "edtHSL",
     .make = control<&H::edtHSL>,
     .rect = {QPoint(kEditHSLLeft, 101), kEditSize},
     .hint = "Zadajte max. 20 znakov!",
     .language = C::Heslo_edtHSL,
     .maxLength = Tfrm_Heslo::passwordLength},
    {.name = "btnOk",
     .make = control<&H::btnOk>,
     .rect = {16, 139, 75, 25},
     .text = "OK",
     .flags = form::Default},
    {.name = "btnCancel",
     .make = control<&H::btnCancel>,
     .rect = {kCancelLeft, 139, 75, 25},
     .text = "Storno",
     .language = C::Heslo_btnCancel},
    {.name = "btnAbort", .make = control<&H::btnAbort>, .rect = kAbortPlace, .text = "Vzdať"},
};

// The text without its last character: "Heslo:" gives "Heslo".
QString withoutLast(const QString& text) {
    return text.left(std::max<qsizetype>(0, text.size() - 1));
}

} // namespace

QPoint passwordDialogPosition(const QPoint& mainWindowTopLeft) {
    return {std::max(mainWindowTopLeft.x() + 138, 10), std::max(mainWindowTopLeft.y() + 126, 10)};
}

Tfrm_Heslo::Tfrm_Heslo(QWidget* parent)
    : platform::FixedDialog(QStringLiteral("frm_Heslo"), QStringLiteral("  Heslo"),
                            QSize(kWidth, kModes[SetUp].formHeight - kCaptionBar), parent) {
    languageView_.addWindow(LanguageComponent::frm_Heslo, this);
    form::buildDialog<Tfrm_Heslo>(*this, design, languageView_);
    edtHSL->setEchoMode(QLineEdit::Password);
    auto* passwordStyle = new PasswordCharacterStyle;
    passwordStyle->setParent(this);
    edtHSL->setStyle(passwordStyle);

    flashTimer = new QTimer(this);
    flashTimer->setSingleShot(true);
    flashTimer->setInterval(flashMilliseconds);
    connect(flashTimer, &QTimer::timeout, this, &Tfrm_Heslo::endFlash);

    connect(btnOk, &QPushButton::clicked, this, [this] {
        btnOkClick();
        done(Accepted);
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(Rejected); });
    connect(btnAbort, &QPushButton::clicked, this, [this] { done(Abort); });

    // The design: the set-up layout under the design caption, until the
    // first preparePasswordDialog.
    layOut(SetUp, QString());
    fitTexts();
}

void Tfrm_Heslo::fitTexts() {
    lblATX->adjustSize();
    centreOn(lblText01, kTextCentre);
    centreOn(lblText02, kTextCentre);
}

void Tfrm_Heslo::preparePasswordDialog(int mode, const QString& giveUpCaption) {
    if (mode < SetUp || mode > Success) return;
    layOut(mode, giveUpCaption);
    if (mode == SetUp || mode == GiveUp) edtHSL->clear();
    if (mode == SetUp) edtATX->clear();
    // The caption names the field the mode asks for: "Heslo" or
    // "Autorizačný text" without the label's colon.
    if (mode == SetUp)
        setWindowTitle(QStringLiteral(" "));
    else
        setWindowTitle(u' ' +
                       withoutLast(captionOf(mode == GiveUp ? LanguageComponent::Heslo_lblHSL
                                                            : LanguageComponent::Heslo_lblATX)));
}

void Tfrm_Heslo::layOut(int mode, const QString& giveUpCaption) {
    passwordMode_ = mode;
    endFlash();

    const bool setUp = mode == SetUp;
    const bool giveUp = mode == GiveUp;
    const bool success = mode == Success;

    // The password row and the buttons.
    const ModeLayout& place = kModes[static_cast<std::size_t>(mode)];
    lblHSL->setGeometry(kLabelHSLLeft, place.passwordTop + 4, kLabelHSLWidth,
                        lblHSL->sizeHint().height());
    edtHSL->setGeometry(QRect(QPoint(kEditHSLLeft, place.passwordTop), kEditSize));
    btnOk->move(place.ok);
    btnCancel->move(kCancelLeft, place.buttonTop);
    if (giveUp) {
        btnAbort->setGeometry(kAbortPlace);
        btnAbort->setText(giveUpCaption);
    }
    edtATX->setReadOnly(success);
    // The text a winner reads is shown whole: with a wider font than the
    // design's it is set a little smaller rather than cut.
    edtATX->setFont(font());
    if (success)
        platform::fitFontToRoom(edtATX, edtATX->text(), edtATX->width() - kEditTextMargins);

    lblATX->setVisible(!giveUp);
    edtATX->setVisible(!giveUp);
    lblText01->setVisible(setUp);
    lblText02->setVisible(setUp);
    lblHSL->setVisible(!success);
    edtHSL->setVisible(!success);
    btnCancel->setVisible(!success);
    btnAbort->setVisible(giveUp);

    setFixedSize(kWidth, place.formHeight - kCaptionBar);
}

void Tfrm_Heslo::showTexts(const LanguageTexts& texts) {
    texts_ = &texts;
    languageView_.show(texts);
}

QString Tfrm_Heslo::captionOf(LanguageComponent c) const {
    if (texts_)
        if (const std::optional<QString> caption = texts_->of(c).caption) return *caption;
    return form::designText<Tfrm_Heslo>(design, c);
}

QString Tfrm_Heslo::password() const {
    return edtHSL->text();
}

QString Tfrm_Heslo::authText() const {
    return edtATX->text();
}

void Tfrm_Heslo::setAuthText(const QString& text) {
    edtATX->setText(text);
}

void Tfrm_Heslo::FormActivate() {
    if (QWidget* main = parentWidget())
        move(passwordDialogPosition(main->window()->frameGeometry().topLeft()));
    // A language file may have changed the texts.
    fitTexts();
    closeAllowed_ = true;
    QWidget* focus = passwordMode_ == SetUp    ? static_cast<QWidget*>(edtATX)
                     : passwordMode_ == GiveUp ? static_cast<QWidget*>(edtHSL)
                                               : static_cast<QWidget*>(btnOk);
    focus->setFocus(Qt::OtherFocusReason);
}

void Tfrm_Heslo::btnOkClick() {
    closeAllowed_ = true;
    if (passwordMode_ != SetUp) return;
    const bool hasPassword = !edtHSL->text().isEmpty();
    const bool hasText = !edtATX->text().isEmpty();
    if (hasPassword && !hasText) {
        flash(edtATX);
        closeAllowed_ = false;
    } else if (hasText && !hasPassword) {
        flash(edtHSL);
        closeAllowed_ = false;
    }
}

void Tfrm_Heslo::done(int result) {
    if (!closeAllowed_) {
        closeAllowed_ = true;
        return;
    }
    platform::FixedDialog::done(result);
}

void Tfrm_Heslo::showEvent(QShowEvent* event) {
    platform::FixedDialog::showEvent(event);
    FormActivate();
}

void Tfrm_Heslo::keyPressEvent(QKeyEvent* event) {
    // Esc presses OK, as Enter does: OK is the dialog's cancel button too.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        btnOk->click();
        return;
    }
    platform::FixedDialog::keyPressEvent(event);
}

void Tfrm_Heslo::flash(QLineEdit* field) {
    endFlash();
    QPalette grey = field->palette();
    grey.setColor(QPalette::Base, QColor(128, 128, 128));
    field->setPalette(grey);
    field->setFocus(Qt::OtherFocusReason);
    flashed_ = field;
    flashTimer->start();
}

void Tfrm_Heslo::endFlash() {
    flashTimer->stop();
    if (!flashed_) return;
    // Back to the window colour of the edit fields.
    QPalette normal = flashed_->palette();
    normal.setColor(QPalette::Base, palette().color(QPalette::Base));
    flashed_->setPalette(normal);
    flashed_ = nullptr;
}
