// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the settings kept between runs and of the four
// favourite games: where the window stands, the messages of saving, and how
// the favourite buttons look. The model decides; these handlers ask it and
// show the outcome.
#include "app/Hlavny.h"

#include "app/MainDesign.h"
#include "platform/Panel.h"
#include "platform/StatusBar.h"
#include "platform/WindowSystem.h"
#include "rules/Favourites.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace {

// The font of an empty favourite button.
const QColor emptyFavouriteFont(160, 160, 164);
// The pressed look of the current favourite.
const QColor pressedFavouriteColour(0xBE, 0xC8, 0xD4);

// The whole window, frame included: what is centred and what must show.
constexpr QSize windowSize{design::windowWidth, design::windowHeight};

} // namespace

void Tfrm_Dorvanta::loadSettings() {
    const QSize screen = screenSize();
    const QPoint centred(std::max(0, (screen.width() - windowSize.width()) / 2),
                         std::max(0, (screen.height() - windowSize.height()) / 2));
    if (model_->loadSettings(folders_.data) != ConfigLoad::Loaded)
        model_->applyDefaultSettings(centred.x(), centred.y());
    const QPoint stored(model_->settings().windowLeft, model_->settings().windowTop);
    // A place stored on a screen that is gone would leave the window out of
    // reach.
    move(onSomeScreen(stored) ? stored : centred);
}

bool Tfrm_Dorvanta::onSomeScreen(QPoint topLeft) const {
    QList<QRect> screens;
    if (services_.screenSize)
        screens.append(QRect(QPoint(0, 0), *services_.screenSize));
    else
        for (const QScreen* s : QGuiApplication::screens()) screens.append(s->geometry());
    const QRect titleStrip(topLeft, QSize(windowSize.width(), 30));
    for (const QRect& screen : screens) {
        const QRect seen = screen.intersected(titleStrip);
        if (seen.width() >= 100 && seen.height() >= 20) return true;
    }
    return false;
}

bool Tfrm_Dorvanta::saveSettings() {
    // Where the windowing system does not tell where the window stands
    // (Wayland), the place read at start is kept for the next run.
    const QPoint place = platform::placesWindows()
                             ? pos()
                             : QPoint(model_->settings().windowLeft, model_->settings().windowTop);
    if (!model_->saveSettings(place.x(), place.y())) {
        prompts_.showMessage(Message::SettingsNotSaved);
        return false;
    }
    if (!closing_) prompts_.showMessage(Message::SettingsSaved);
    return true;
}

void Tfrm_Dorvanta::mm1_UlozNastavenieClick() {
    saveSettings();
}

// --- favourite games --------------------------------------------------------------------

void Tfrm_Dorvanta::showFavourites() {
    const settings::Settings& s = model_->settings();
    const std::array<QString, 3> typeCaptions = {
        captionOf(gameTypeTab(1)), captionOf(gameTypeTab(2)), captionOf(gameTypeTab(3))};
    const QString numberCaption =
        model_->texts().statusPanel(0).value_or(design::statusPanels().value(0).text);
    for (int n = 1; n <= settings::favouriteCount; ++n) {
        platform::Panel* p = ui_.pnlFavourite[static_cast<size_t>(n)];
        const settings::FavouriteSlot& slot = s.favourite(n);
        const bool pressed = s.currentFavourite == n;
        const bool isPressed = p->bevelOuter() == platform::Panel::Bevel::Lowered;
        if (pressed != isPressed) {
            // The pressed button stands one pixel lower and is one pixel shorter.
            const int shift = pressed ? 1 : -1;
            p->setBevelOuter(pressed ? platform::Panel::Bevel::Lowered
                                     : platform::Panel::Bevel::Raised);
            p->setColor(pressed ? pressedFavouriteColour : platform::Panel::buttonFace());
            p->setGeometry(p->x(), p->y() + shift, p->width(), p->height() - shift);
        }
        p->setFontColor(slot.set || pressed ? QColor(Qt::black) : emptyFavouriteFont);
        // An empty button's hint is its base hint: the language file's, else
        // the design's.
        const QString baseHint =
            model_->texts().favouriteBaseHint(n).value_or(design::hintOf(favouriteButton(n)));
        p->setToolTip(slot.set ? favouriteHint(slot, typeCaptions, numberCaption) : baseHint);
    }
}

void Tfrm_Dorvanta::pnlxMouseDown(int n, Qt::MouseButton button,
                                  Qt::KeyboardModifiers modifiers) {
    modifiers &= ~Qt::KeypadModifier;
    const bool ctrlOnly = modifiers == Qt::ControlModifier;
    const bool altOnly = modifiers == Qt::AltModifier;
    const bool stored = model_->settings().favourite(n).set;
    if (button == Qt::LeftButton && !ctrlOnly && !altOnly) {
        if (stored) run(favouriteCommand(n));
        return;
    }
    if (button == Qt::RightButton || button == Qt::LeftButton)
        run(stored ? deleteFavouriteCommand(n) : setFavouriteCommand(n));
}

void Tfrm_Dorvanta::mm2HraxClick(int n) {
    if (!prompts_.mayEndRunningGame()) return;
    model_->activateFavourite(n);
    showResetBoard();
    ui_.btnNovaP->setFocus();
}

void Tfrm_Dorvanta::mm2SetDelHraxClick(int n) {
    model_->toggleFavourite(n);
}

void Tfrm_Dorvanta::mm2_ZrusOblubHryClick() {
    model_->clearFavourites();
}
