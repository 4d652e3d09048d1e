#include "board/StatusDisplay.h"

#include "app/Hlavny.h"
#include "platform/Jpeg.h"
#include "platform/Panel.h"
#include "platform/StatusBar.h"
#include "board/BestScores.h"
#include "app/GameSetup.h"

#include <QAction>
#include <QLabel>
#include <QPixmap>

using platform::Panel;

namespace {

constexpr const char* backgroundItems[] = {"mm2_Textura1", "mm2_Textura2", "mm2_Foto1",
                                           "mm2_Foto2"};
constexpr const char* backgroundFiles[] = {":/pictures/text1.jpg", ":/pictures/text2.jpg",
                                           ":/pictures/foto1.jpg", ":/pictures/foto2.jpg"};
constexpr const char* typeItems[] = {"", "mm2_Klasika", "mm2_Trening", "mm2_Chaos"};
const QColor pressedTab(0xBE, 0xC8, 0xD4);

int recordScoreOf(const Tfrm_Dorvanta& w, int gameNumber) {
    if (gameNumber < 1 || gameNumber > static_cast<int>(w.records.size())) return 0;
    return w.records[static_cast<size_t>(gameNumber - 1)].bestScore;
}

} // namespace

void refreshStatusBar(Tfrm_Dorvanta& w) {
    platform::StatusBar* bar = w.stbrStavRiad;
    bar->setPanelText(4, w.config.revealHits ? QStringLiteral("A") : QString());
    bar->setPanelText(5, w.config.cubeOnce ? QString() : QStringLiteral("K"));
    bar->setPanelText(6, w.config.randomNumbers ? QStringLiteral("N") : QString());
    bar->setPanelText(7, w.config.cubeBlocking ? QStringLiteral("B") : QString());
    identifyGame(w, 0);
    showGameType(w, w.config.gameType);
    bar->setPanelText(1, w.identity.gameNumberText);
    bar->setPanelText(2,
                      w.identity.difficulty ? QString::number(w.identity.difficulty) : QString());
    if (!w.state.trainingRunning && !w.state.chaosRunning) {
        if (w.state.archiveReplay) {
            bar->setPanelText(13, QStringLiteral("Archív"));
        } else if (!w.identity.nonStandard) {
            bar->setPanelText(13, QString::number(recordScoreOf(w, w.identity.gameNumber)));
        } else {
            bar->setPanelText(11, w.identity.gameNumberText);
            bar->setPanelText(13, w.identity.gameNumberText);
        }
    }
    if (w.state.loadedGame) bar->setPanelText(13, QStringLiteral("----"));
    if (!w.identity.nonStandard) w.state.recordScore = recordScoreOf(w, w.identity.gameNumber);
}

void showGameType(Tfrm_Dorvanta& w, int type) {
    if (type < 1 || type > 3) return;
    pressGameTypePanel(w, w.pnlHra[static_cast<size_t>(type)], true);
    for (int t = 1; t <= 3; ++t) {
        QAction* a = w.item(typeItems[t]);
        a->setChecked(t == type);
        // F4 sits on the next type of the cycle Klasika, Tréning, Chaos.
        a->setShortcut(t == type % 3 + 1 ? QKeySequence(Qt::Key_F4) : QKeySequence());
    }
    w.state.trainingRunning = type == 2;
    w.state.chaosRunning = type == 3;
    platform::StatusBar* bar = w.stbrStavRiad;
    if (type == 1) {
        if (w.identity.nonStandard) {
            bar->setPanelText(11, w.identity.gameNumberText);
            bar->setPanelText(13, w.identity.gameNumberText);
        } else {
            bar->setPanelText(11, w.settings.timeMeasured ? QString::number(w.state.score)
                                                          : w.timePlaceholder);
            bar->setPanelText(13, QString::number(recordScoreOf(w, w.identity.gameNumber)));
        }
    } else {
        const QString name = w.pnlHra[static_cast<size_t>(type)]->caption();
        bar->setPanelText(11, name);
        bar->setPanelText(13, name);
    }
}

void pressGameTypePanel(Tfrm_Dorvanta&, Panel* panel, bool down) {
    const bool isDown = panel->bevelOuter() == Panel::Bevel::Lowered;
    if (down) {
        if (isDown) return;
        panel->setBevelOuter(Panel::Bevel::Lowered);
        panel->setColor(pressedTab);
        panel->setGeometry(panel->x(), panel->y() + 1, panel->width(), panel->height() - 1);
    } else {
        if (!isDown) return;
        panel->setBevelOuter(Panel::Bevel::Raised);
        panel->setColor(Panel::buttonFace());
        panel->setGeometry(panel->x(), panel->y() - 1, panel->width(), panel->height() + 1);
    }
}

void showBackground(Tfrm_Dorvanta& w) {
    const int environment = w.settings.environment;
    if (environment < -1 || environment > 3) return;
    for (int i = 0; i < 4; ++i) {
        w.backgrounds[static_cast<size_t>(i)]->hide();
        w.item(backgroundItems[i])->setChecked(false);
    }
    if (environment < 0) return;
    QLabel* picture = w.backgrounds[static_cast<size_t>(environment)];
    // A picture is decoded the first time it is shown.
    if (picture->pixmap().isNull())
        picture->setPixmap(
            QPixmap::fromImage(platform::loadJpegResource(backgroundFiles[environment])));
    picture->show();
    w.item(backgroundItems[environment])->setChecked(true);
}

void setEnvironment(Tfrm_Dorvanta& w, int environment) {
    w.settings.environment = environment;
    showBackground(w);
}

void mm2_BackgroundClick(Tfrm_Dorvanta& w, int environment) {
    const bool checked = w.item(backgroundItems[environment])->isChecked();
    setEnvironment(w, checked ? -1 : environment);
}

void pnlPracMouseDown(Tfrm_Dorvanta& w, QObject* sender, Qt::MouseButton button) {
    if (button == Qt::RightButton) {
        mm1_NajSkoreClick(w);
        return;
    }
    for (int i = 0; i < 4; ++i) {
        if (sender == w.backgrounds[static_cast<size_t>(i)]) {
            mm2_BackgroundClick(w, (i + 1) % 4);
            return;
        }
    }
}

void mm1_MinimalClick(Tfrm_Dorvanta& w) {
    w.showMinimized();
}
