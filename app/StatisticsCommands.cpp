// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StatisticsCommands.h"

#include "app/CommandPath.h"
#include "app/MainView.h"
#include "app/Prompts.h"
#include "dialogs/Statistika.h"
#include "game/Identity.h"
#include "records/DataFolder.h"
#include "records/HistoryExport.h"
#include "rules/GameModel.h"
#include "settings/Messages.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QPushButton>

#include <array>

namespace {

// The choices of games after "all games": the three game types, then the
// configurations played.
constexpr std::array<LanguageComponent, 3> typeTabs = {
    LanguageComponent::pnlHra_1, LanguageComponent::pnlHra_2, LanguageComponent::pnlHra_3};
// Choice 0 is all games and 1 to 3 are the game types, so the configurations start at 4: choice 6
// is configurations_[2].
constexpr int firstConfiguration = 1 + static_cast<int>(typeTabs.size());

} // namespace

StatisticsCommands::StatisticsCommands(const WindowParts& parts) : parts_(parts) {}

void StatisticsCommands::bindCommands(CommandPath& path) {
    path.bind(Command::Statistics, CommandPath::AbortDrag, [this] { mm1_StatistikaClick(); });
}

QString StatisticsCommands::text(StatisticsText t) const {
    return parts_.model.texts().statisticsText(t);
}

// --- the games that end ----------------------------------------------------------------

void StatisticsCommands::keepEndedGame() {
    if (!parts_.model.game().endedGame()) return;
    if (parts_.model.appendEndedGame() != FileWrite::Written) {
        // The game goes on whatever became of its entry, which waits for
        // the next chance.
        if (!appendFailing_) parts_.prompts.showText(text(StatisticsText::AppendFailed));
        // The flag keeps a lasting failure to one message. Three failed appends in a row report
        // once; a successful one clears the flag, so a later failure is reported again.
        appendFailing_ = true;
        return;
    }
    appendFailing_ = false;
    // A game the clock ended while the window is open.
    if (window_ && window_->isVisible()) {
        // The history must be read before the choices are built, because showChoices counts the
        // configurations from history_.
        readHistory();
        showChoices();
    }
}

// --- the statistics window ---------------------------------------------------------------

Tfrm_Statistika* StatisticsCommands::statisticsWindow() {
    // The window is made on first use and then reused, so its signals are connected only once.
    if (window_) return window_;
    window_ = new Tfrm_Statistika(
        {QCoreApplication::applicationDirPath(), parts_.folders.program}, &parts_.window);
    // The window is the context object of these connections, so they end with it. The lambdas hold
    // this, so the object must live as long as the window can send signals.
    QObject::connect(window_, &Tfrm_Statistika::viewChanged, window_, [this] { showView(); });
    QObject::connect(window_, &Tfrm_Statistika::pictureRequested, window_,
                     [this] { saveChart(); });
    QObject::connect(window_, &Tfrm_Statistika::exportRequested, window_,
                     [this] { exportTable(); });
    QObject::connect(window_, &Tfrm_Statistika::clearRequested, window_,
                     [this] { clearHistory(); });
    showTexts();
    return window_;
}

void StatisticsCommands::showTexts() {
    // Before the window is first made there is nothing to translate; statisticsWindow fills in the
    // texts when it makes it.
    if (window_) window_->showTexts(parts_.model.texts(), parts_.model.settings().markedLanguage);
}

void StatisticsCommands::mm1_StatistikaClick() {
    Tfrm_Statistika* window = statisticsWindow();
    // In the language the windows show now.
    window->showTexts(parts_.model.texts(), parts_.model.settings().markedLanguage);
    readHistory();
    showChoices();
    window->exec();
}

void StatisticsCommands::readHistory() {
    const PlayerHistoryRead read = parts_.model.playerRecords().readHistory();
    // The entries replace the earlier ones whatever the status, so the window shows what this read
    // delivered.
    history_ = read.history.entries;
    switch (read.history.status) {
    // A missing history is no failure and passes without a message.
    case HistoryStatus::Read:
    case HistoryStatus::Missing:
        break;
    case HistoryStatus::NotRegular:
    case HistoryStatus::Unreadable:
    case HistoryStatus::Foreign:
    case HistoryStatus::OtherVersion:
        // Reported once only, since the history is read again at each opening, after a clearing
        // and when a game ends under the open window.
        if (!unreadableReported_) parts_.prompts.showText(text(StatisticsText::HistoryUnreadable));
        unreadableReported_ = true;
        break;
    }
    if (read.reportDamage) parts_.prompts.showText(text(StatisticsText::HistoryDamaged));
}

// Rebuilds the list of choices from history_ while keeping the player's view. The choice is held
// as a filter, not as an index, because a configuration may move in the list when games are added
// or cleared.
void StatisticsCommands::showChoices() {
    if (!window_) return;
    // The view chosen, before the configurations are counted anew.
    const HistoryFilter chosen = filterOf(window_->scopeIndex());
    // Must come after filterOf above, which looks the old index up in the old list.
    configurations_ = configurationsPlayed(history_);
    QStringList items = {text(StatisticsText::AllGames)};
    for (LanguageComponent tab : typeTabs) items.append(captionOf(parts_.model, tab).trimmed());
    for (const PlayedConfiguration& c : configurations_) {
        GameConfig config;
        decodeCombination(c.combinationNumber, config);
        const GameIdentity identity = identify(config);
        // A standard game is listed by its number text, two spaces and its code; a non-standard
        // one by its code alone.
        items.append(identity.nonStandard
                         ? identity.gameCode
                         : formatTableText(text(StatisticsText::StandardGame), std::nullopt,
                                           identity.gameNumberText) +
                               QStringLiteral("  ") + identity.gameCode);
    }
    window_->setScopes(items, choiceOf(chosen));
    window_->btnVymazat->setEnabled(!history_.empty());
    showView();
}

// Turns an index of the choice list into a filter. An index outside both ranges, such as 0, leaves
// the scope at its default.
HistoryFilter StatisticsCommands::filterOf(int scope) const {
    HistoryFilter f;
    f.period = window_->period();
    if (scope >= 1 && scope < firstConfiguration) {
        f.scope = HistoryFilter::Scope::GameType;
        // The cast relies on the GameType values 1 to 3 standing in the order of typeTabs: choice
        // 2 gives the type with value 2.
        f.gameType = static_cast<GameType>(scope);
    } else if (scope >= firstConfiguration &&
               scope - firstConfiguration < static_cast<int>(configurations_.size())) {
        f.scope = HistoryFilter::Scope::Configuration;
        f.combinationNumber =
            configurations_[static_cast<size_t>(scope - firstConfiguration)].combinationNumber;
    }
    return f;
}

// The reverse of filterOf, against the current list: the configuration at position 2 gives 4 + 2 =
// 6. One that is no longer in the history falls back to 0, all games.
int StatisticsCommands::choiceOf(const HistoryFilter& view) const {
    switch (view.scope) {
    case HistoryFilter::Scope::All:
        break;
    case HistoryFilter::Scope::GameType:
        return static_cast<int>(view.gameType);
    case HistoryFilter::Scope::Configuration:
        for (size_t i = 0; i < configurations_.size(); ++i)
            if (configurations_[i].combinationNumber == view.combinationNumber)
                return firstConfiguration + static_cast<int>(i);
        break;
    }
    return 0;
}

void StatisticsCommands::showView() {
    if (!window_) return;
    // The time is taken once, so the choice of games and the charts refer to the same moment.
    const QDateTime now = parts_.services.clock->now();
    const std::vector<HistoryEntry> games =
        selectGames(history_, filterOf(window_->scopeIndex()), now);
    HistoryChartData charts;
    charts.now = now.toSecsSinceEpoch();
    charts.scores = scoresOverTime(games);
    charts.rows = rowsToWin(games);
    charts.difficulties = resultsByDifficulty(games);
    window_->showFigures(summarise(games), charts);
}

// --- the window's buttons ----------------------------------------------------------------

QString StatisticsCommands::chooseFile(const char* objectName, const QString& name,
                                       const QString& filter, const QString& suffix) {
    const QString data = parts_.folders.data;
    const QString games = QDir(data).filePath(QString::fromLatin1(kSavedGamesFolderName));
    QFileDialog dialog(window_, QString(), QFileInfo(games).isDir() ? games : data, filter);
    dialog.setObjectName(QString::fromLatin1(objectName));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    // The suggested file name carries its suffix already; the default suffix above serves a name
    // typed without one.
    dialog.selectFile(name + u'.' + suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

void StatisticsCommands::saveChart() {
    // The picture is taken before the file dialog opens, and without one the player is not asked
    // for a file.
    const QImage picture = window_->chartPicture();
    if (picture.isNull()) return;
    const QString path = chooseFile("dlgSaveGraf", text(StatisticsText::PictureName),
                                    QStringLiteral("PNG (*.png)"), QStringLiteral("png"));
    if (path.isEmpty()) return;
    QByteArray png;
    QBuffer buffer(&png);
    // The PNG is built in memory first. When encoding fails, the condition below stops before
    // replaceFile, so an existing file at that path stays untouched.
    const bool encoded = buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG");
    // Written beside the file and renamed over it, as every file of the game.
    if (!encoded || replaceFile(path, png) != FileWrite::Written)
        parts_.prompts.showText(formatTableText(text(StatisticsText::FileNotWritten),
                                                std::nullopt, QFileInfo(path).fileName()));
}

void StatisticsCommands::exportTable() {
    // The file is chosen first; cancelling gives an empty path and nothing is written.
    const QString path = chooseFile("dlgSaveCsv", text(StatisticsText::TableName),
                                    QStringLiteral("CSV (*.csv)"), QStringLiteral("csv"));
    if (path.isEmpty()) return;
    // Every game of the history, whatever the view shows.
    if (exportHistoryCsv(path, history_) != FileWrite::Written)
        parts_.prompts.showText(formatTableText(text(StatisticsText::FileNotWritten),
                                                std::nullopt, QFileInfo(path).fileName()));
}

void StatisticsCommands::clearHistory() {
    if (!parts_.prompts.askOwnQuestion(text(StatisticsText::ClearQuestion))) return;
    if (parts_.model.playerRecords().clearHistory() != FileWrite::Written)
        parts_.prompts.showText(text(StatisticsText::ClearFailed));
    // Read again whether or not the clearing succeeded, so the choices, figures and clear button
    // follow what the history holds now and not what was asked for.
    readHistory();
    showChoices();
}
