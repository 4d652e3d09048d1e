// SPDX-License-Identifier: GPL-3.0-or-later
// The about box: the program's name, version and build, the maker's lines
// and two ways to the maker's web pages. Created once at start-up, after the
// main window, and shown modally whenever it is needed; every time it is
// shown it fills its texts anew for the chosen language.
#pragma once

#include "dialogs/LanguageView.h"
#include "platform/DesignPicture.h"
#include "platform/FixedDialog.h"
#include "settings/HelpFiles.h"
#include "settings/Settings.h"

#include <QString>

#include <array>
#include <optional>

class QLabel;
class QPushButton;

namespace platform {
class FocusFrame;
class Panel;
} // namespace platform

class Tfrm_About : public platform::FixedDialog {
    Q_OBJECT

public:
    // The version and build the box shows.
    static constexpr const char* version = "2.1";
    static constexpr const char* build = "2.1.3.4";

    explicit Tfrm_About(QWidget* parent = nullptr);

    // The language of the maker's texts and of the place of the build line;
    // takes effect at the next activation.
    void setLanguage(settings::Language language) { language_ = language; }
    // The texts of the language in force (settings/LanguageTexts.h): the
    // caption, and the text the version line begins with ("Verzia"), from
    // which the line is built at every activation, so that the version never
    // stands in it twice.
    void showTexts(const LanguageTexts& texts);
    const LanguageView& languageView() const { return languageView_; }

    // Places the box over the main window and fills and centres its texts.
    // Runs each time the box is shown.
    void FormActivate();

    // --- design components ------------------------------------------------------
    platform::Panel* pnlRamcek = nullptr;
    QLabel* lblNazov = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* lblVerzia = nullptr;
    QLabel* lblBuild = nullptr;
    QLabel* lblCopy1 = nullptr;
    QLabel* lblCopy2 = nullptr;
    QLabel* lblHttp = nullptr;
    platform::Panel* pnlMark = nullptr;
    QLabel* lblMark03 = nullptr;
    QLabel* lblMark04 = nullptr;
    QLabel* lblMark05 = nullptr;
    QLabel* lblMark06 = nullptr;
    platform::PictureLabel* imgDonate = nullptr;
    QPushButton* btnOk = nullptr;

signals:
    // A click on the host name or on the donation picture, or Enter or
    // Space on it once Tab has reached it: the main window opens the page.
    void webPageRequested(WebPage page);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The page behind a link of the box, if `link` is one.
    std::optional<WebPage> pageOf(const QObject* link) const;

    LanguageView languageView_;
    // Around the link that Tab has reached.
    platform::FocusFrame* linkFrame_ = nullptr;
    settings::Language language_ = settings::Language::Slovak;
    QString versionBase_ = QStringLiteral("Verzia");
};
