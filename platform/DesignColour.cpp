// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesignColour.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// A design colour of a hue stands out from a dark face at most this much, so
// that it keeps its hue: navy becomes a light blue, not white.
constexpr double strongestHued = 7.0;

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

QColor buttonFace() {
    return QApplication::palette().color(QPalette::Active, QPalette::Button);
}

// The least light colour of the hue and saturation of `design`, lighter than
// `background`, that stands out from it by `target`; white when none does.
QColor lighterCounterpart(const QColor& design, const QColor& background, double target) {
    const float hue = design.hslHueF(); // -1 for a grey
    const float saturation = design.hslSaturationF();
    const auto at = [&](int lightness) {
        return QColor::fromHslF(hue, saturation, lightness / 255.0f).toRgb();
    };
    int low = background.lightness(), high = 255;
    if (contrastRatio(at(high), background) < target) return at(high);
    while (low < high) {
        const int middle = (low + high) / 2;
        if (contrastRatio(at(middle), background) >= target)
            high = middle;
        else
            low = middle + 1;
    }
    return at(high);
}

// Keeps a widget's window text in the counterpart of its design colour.
class DesignTextColour final : public QObject {
    Q_OBJECT

public:
    DesignTextColour(QWidget* widget, const QColor& design) : QObject(widget), design_(design) {
        widget->installEventFilter(this);
    }
    void setDesign(const QColor& design) { design_ = design; }
    void apply() {
        auto* widget = static_cast<QWidget*>(parent());
        const QColor shown = designTextOn(design_, buttonFace());
        QPalette p = widget->palette();
        if (widget->testAttribute(Qt::WA_SetPalette) && p.color(QPalette::WindowText) == shown &&
            p.color(QPalette::Disabled, QPalette::WindowText) == shown)
            return;
        p.setColor(QPalette::WindowText, shown);
        widget->setPalette(p);
    }

protected:
    // A change of the desktop's palette reaches a window's widgets as a
    // change of their own palette, as does the change apply() makes, which
    // then finds nothing more to do.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::PaletteChange) apply();
        return false;
    }

private:
    QColor design_;
};

// Keeps a window's background and texts on the desktop's button face.
class ButtonFaceWindow final : public QObject {
    Q_OBJECT

public:
    explicit ButtonFaceWindow(QWidget* window) : QObject(window) {
        window->installEventFilter(this);
    }
    void apply() {
        const QPalette desktop = QApplication::palette();
        QPalette own;
        for (QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            own.setColor(group, QPalette::Window, desktop.color(group, QPalette::Button));
            own.setColor(group, QPalette::WindowText, desktop.color(group, QPalette::ButtonText));
        }
        static_cast<QWidget*>(parent())->setPalette(own);
    }

protected:
    // A change of the desktop's palette reaches each window as such.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::ApplicationPaletteChange) apply();
        return false;
    }
};

} // namespace

bool isLightFace(const QColor& face) {
    return face.lightness() >= 128;
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor designTextOn(const QColor& design, const QColor& background) {
    if (isLightFace(background)) return design;
    // The design's own text colour is the desktop's text.
    if (design == QColor(Qt::black))
        return QApplication::palette().color(QPalette::Active, QPalette::ButtonText);
    double target = contrastRatio(design, QColor(designFace));
    if (design.hslSaturation() > 0) target = std::min(target, strongestHued);
    return lighterCounterpart(design, background, target);
}

BevelColours bevelColours(const QColor& face) {
    if (isLightFace(face)) return {QColor(0xFF, 0xFF, 0xFF), QColor(0x80, 0x80, 0x80)};
    return {face.lighter(170), face.darker(250)};
}

void setDesignTextColour(QWidget* widget, const QColor& design) {
    auto* colour = widget->findChild<DesignTextColour*>(QString(), Qt::FindDirectChildrenOnly);
    if (colour)
        colour->setDesign(design);
    else
        colour = new DesignTextColour(widget, design);
    colour->apply();
}

void followButtonFace(QWidget* window) {
    if (!window->findChild<ButtonFaceWindow*>(QString(), Qt::FindDirectChildrenOnly))
        (new ButtonFaceWindow(window))->apply();
}

} // namespace platform

#include "DesignColour.moc"
