// SPDX-License-Identifier: GPL-3.0-or-later
// The application's hints: whether they are shown, and the pause the mouse
// must rest on a component before its hint appears.
#pragma once

#include <QProxyStyle>

#include <functional>

namespace platform {

class HintStyle final : public QProxyStyle {
    Q_OBJECT

public:
    // Installs the style on the application once and sets the pause.
    static void install(int pauseMilliseconds);
    // Where the application asks whether hints are shown at all: the
    // setting, read at every hint. Without a source hints are shown.
    static void setHintsSetting(std::function<bool()> shown);
    static bool hintsShown();
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;

protected:
    // While hints are off, no hint appears anywhere in the application.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int pause_ = 1000;
    std::function<bool()> shown_;
};

} // namespace platform
