// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HintStyle.h"

#include <QApplication>
#include <QEvent>
#include <QToolTip>

namespace platform {

// Wraps the application's style in a proxy that sets the delay before a tooltip and swallows
// tooltip events while hints are off. The single instance is found again through
// QApplication::style(), so install must come before setHintsSetting, which otherwise drops the
// function it is given. The same object also filters the events of the whole application.
void HintStyle::install(int pauseMilliseconds) {
    auto* style = qobject_cast<HintStyle*>(QApplication::style());
    if (!style) {
        style = new HintStyle;
        QApplication::setStyle(style);
        qApp->installEventFilter(style);
    }
    style->pause_ = pauseMilliseconds;
}

void HintStyle::setHintsSetting(std::function<bool()> shown) {
    if (auto* style = qobject_cast<HintStyle*>(QApplication::style()))
        style->shown_ = std::move(shown);
}

bool HintStyle::hintsShown() {
    const auto* style = qobject_cast<const HintStyle*>(QApplication::style());
    return !style || !style->shown_ || style->shown_();
}

bool HintStyle::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip && !hintsShown()) {
        // A tip may still be on screen from before the setting changed.
        QToolTip::hideText();
        return true;
    }
    return QProxyStyle::eventFilter(watched, event);
}

int HintStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const {
    if (hint == SH_ToolTip_WakeUpDelay) return pause_;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace platform
