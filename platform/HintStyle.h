// SPDX-License-Identifier: GPL-3.0-or-later
// The application's hint pause: how long the mouse must rest on a component
// before its hint appears.
#pragma once

#include <QProxyStyle>

namespace platform {

class HintStyle final : public QProxyStyle {
    Q_OBJECT

public:
    // Installs the style on the application once and sets the pause.
    static void install(int pauseMilliseconds);
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;

private:
    int pause_ = 1000;
};

} // namespace platform
