// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HintStyle.h"

#include <QApplication>

namespace platform {

void HintStyle::install(int pauseMilliseconds) {
    auto* style = qobject_cast<HintStyle*>(QApplication::style());
    if (!style) {
        style = new HintStyle;
        QApplication::setStyle(style);
    }
    style->pause_ = pauseMilliseconds;
}

int HintStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const {
    if (hint == SH_ToolTip_WakeUpDelay) return pause_;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace platform
