// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Heslo.h"

#include "platform/Centring.h"
#include "platform/TextFit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

// The client area is 296 wide in every mode. Its height follows the mode:
// the form is 205, 148 and 131 pixels high with its caption bar of 19, so
// the client area is 186, 129 and 112 high.
constexpr int kWidth = 296;
constexpr int kCaptionBar = 19;
constexpr int kFormHeights[3] = {205, 148, 131};

// Design places (left, top, width, height). The password row is moved by the
// mode; these are the places of the set-up layout.
constexpr QPoint kLabelATX{16, 21};
constexpr QRect kEditATX{114, 17, 170, 21};
constexpr int kTextCentre = kWidth / 2;
constexpr int kText01Top = 48;
constexpr int kText02Top = 64;
constexpr int kLabelHSLLeft = 16;
constexpr int kLabelHSLWidth = 92; // right-aligned, ending 6 pixels before the edit
constexpr int kEditHSLLeft = 114;
constexpr QSize kEditSize{170, 21};
// What a line edit's frame and margins take of its width.
constexpr int kEditTextMargins = 6;
constexpr QSize kButtonSize{75, 25};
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

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLineEdit* makeEdit(QWidget* parent, const char* name, int maxLength, const QString& hint) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    edit->setToolTip(hint);
    return edit;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->resize(kButtonSize);
    return button;
}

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
                            QSize(kWidth, kFormHeights[SetUp] - kCaptionBar), parent) {
    lblATX = makeLabel(this, "lblATX", QStringLiteral("Autorizačný text:"));
    lblATX->move(kLabelATX);
    edtATX = makeEdit(this, "edtATX", authTextLength, QStringLiteral("Zadajte max. 30 znakov!"));
    edtATX->setGeometry(kEditATX);
    lblText01 = makeLabel(this, "lblText01", QStringLiteral("( Tento autorizačný text sa zobrazí"));
    lblText01->move(0, kText01Top);
    lblText02 = makeLabel(this, "lblText02", QStringLiteral("len po úspešnom ukončení hry! )"));
    lblText02->move(0, kText02Top);

    lblHSL = makeLabel(this, "lblHSL", QStringLiteral("Heslo:"));
    lblHSL->setAlignment(Qt::AlignRight | Qt::AlignTop);
    edtHSL = makeEdit(this, "edtHSL", passwordLength, QStringLiteral("Zadajte max. 20 znakov!"));
    edtHSL->setEchoMode(QLineEdit::Password);
    auto* passwordStyle = new PasswordCharacterStyle;
    passwordStyle->setParent(this);
    edtHSL->setStyle(passwordStyle);

    btnOk = makeButton(this, "btnOk", QStringLiteral("OK"));
    btnOk->setDefault(true);
    btnCancel = makeButton(this, "btnCancel", QStringLiteral("Storno"));
    btnAbort = makeButton(this, "btnAbort", QStringLiteral("Vzdať"));
    btnAbort->setGeometry(kAbortPlace);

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

    using C = LanguageComponent;
    languageView_.addWindow(C::frm_Heslo, this);
    languageView_.add(C::Heslo_lblATX, lblATX);
    languageView_.add(C::Heslo_edtATX, edtATX);
    languageView_.add(C::Heslo_lblText01, lblText01);
    languageView_.add(C::Heslo_lblText02, lblText02);
    languageView_.add(C::Heslo_lblHSL, lblHSL);
    languageView_.add(C::Heslo_edtHSL, edtHSL);
    languageView_.add(C::Heslo_btnCancel, btnCancel);

    // The design: the set-up layout under the design caption, until the
    // first preparePasswordDialog.
    layOut(SetUp, btnAbort->text());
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
    if (mode == SetUp)
        setWindowTitle(QStringLiteral(" "));
    else
        setWindowTitle(u' ' + withoutLast((mode == GiveUp ? lblHSL : lblATX)->text()));
}

void Tfrm_Heslo::layOut(int mode, const QString& giveUpCaption) {
    passwordMode_ = mode;
    endFlash();

    const bool setUp = mode == SetUp;
    const bool giveUp = mode == GiveUp;
    const bool success = mode == Success;

    // The password row and the buttons.
    const int rowTop = setUp ? 101 : 17;
    const int buttonTop = setUp ? 139 : 55;
    lblHSL->setGeometry(kLabelHSLLeft, rowTop + 4, kLabelHSLWidth, lblHSL->sizeHint().height());
    edtHSL->setGeometry(QRect(QPoint(kEditHSLLeft, rowTop), kEditSize));
    btnOk->move(success ? QPoint(59, 65) : QPoint(16, buttonTop));
    btnCancel->move(kCancelLeft, buttonTop);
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

    setFixedSize(kWidth, kFormHeights[mode] - kCaptionBar);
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
