// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameCommands.h"

#include "app/CommandPath.h"
#include "app/MainView.h"
#include "app/Prompts.h"
#include "app/RecordCommands.h"
#include "board/BoardView.h"
#include "board/KeyEditing.h"
#include "board/RowEditing.h"
#include "dialogs/Heslo.h"
#include "dialogs/Poradca.h"
#include "platform/FramePacing.h"
#include "platform/Panel.h"
#include "rules/GameClock.h"
#include "rules/GameModel.h"
#include "rules/SpokenBoard.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

#include <optional>

namespace {

constexpr std::array<std::pair<Command, GameType>, 3> typeCommands = {{
    {Command::TypeKlasika, GameType::Klasika},
    {Command::TypeTrening, GameType::Trening},
    {Command::TypeChaos, GameType::Chaos},
}};

constexpr std::array<std::pair<Command, int>, 4> positionCommands = {{
    {Command::Positions5, 5},
    {Command::Positions6, 6},
    {Command::Positions7, 7},
    {Command::Positions8, 8},
}};

constexpr std::array<std::pair<Command, int>, 3> cubeCommands = {{
    {Command::Cubes11, 11},
    {Command::Cubes19, 19},
    {Command::Cubes25, 25},
}};

} // namespace

GameCommands::GameCommands(const WindowParts& parts, RecordCommands& records)
    : parts_(parts), records_(records) {}

void GameCommands::bindCommands(CommandPath& path) {
    using B = CommandPath::Before;
    const unsigned edits = B::ClosePanels | B::AbortDrag;
    path.bind(Command::NewComputerGame, edits, [this] { btnNovaPClick(); });
    path.bind(Command::NewPlayerGame, edits, [this] { btnNovaHClick(); });
    path.bind(Command::ConfirmCode, B::AbortDrag, [this] { btnPotvrdClick(); });
    path.bind(Command::Minimise, B::Nothing, [this] { mm1_MinimalClick(); });
    path.bind(Command::QuickStart, edits, [this] { mm1_RStartClick(); });
    path.bind(Command::ConfirmRow, B::ClosePanels, [this] { btnOkClick(); });
    path.bind(Command::GiveUp, edits, [this] { btnVzdatClick(); });
    path.bind(Command::CancelRow, edits, [this] { btnZrusitClick(); });
    path.bind(Command::Unblock, B::ClosePanels, [this] { btnBlokyClick(); });
    path.bind(Command::EnterHits, edits, [this] { btnZasahyClick(); });
    path.bind(Command::Concrete, edits, [this] { btnBetonClick(); });
    path.bind(Command::RestoreAll, edits, [this] { mm1_ObnovClick(); });
    path.bind(Command::ClearRowMarks, B::Nothing, [this] { btnZnacRiadClick(); });
    path.bind(Command::PreviousCell, B::AbortDrag, [this] { mm1_PozVlavoClick(); });
    path.bind(Command::NextCell, B::AbortDrag, [this] { mm1_PozVpravoClick(); });
    path.bind(Command::NextCube, B::AbortDrag, [this] { mm1_KockaDalsiaClick(); });
    path.bind(Command::PreviousCube, B::AbortDrag, [this] { mm1_KockaPredClick(); });
    path.bind(Command::TakeBackCube, B::AbortDrag, [this] { mm1_KockaVratitClick(); });
    path.bind(Command::BlockCubeNumber, B::AbortDrag, [this] { mm1_KockaBlokClick(); });
    path.bind(Command::TypeCubeNumber, B::AbortDrag, [this] { typeCubeNumber(); });
    for (const auto& [command, type] : typeCommands)
        path.bind(command, B::Nothing, [this, t = type] { switchGameType(t); });
    for (const auto& [command, positions] : positionCommands)
        path.bind(command, B::Nothing, [this, p = positions] { changeSize(Size::Positions, p); });
    for (const auto& [command, cubes] : cubeCommands)
        path.bind(command, B::Nothing, [this, c = cubes] { changeSize(Size::Cubes, c); });
}

QString GameCommands::giveUpCaption() const {
    return captionOf(parts_.model, LanguageComponent::btnVzdat);
}

// --- starting a game --------------------------------------------------------------------

void GameCommands::btnNovaPClick() {
    parts_.model.game().newComputerGame();
    parts_.window.setWindowTitle(parts_.baseCaption);
    parts_.steps.refreshView();
    runOpening();
    parts_.keys.focusBoardForKeyboard();
}

void GameCommands::runOpening() {
    BoardGame& game = parts_.model.game();
    if (!game.openingRowPending()) return;
    // The board stays covered while the computer plays, and the mouse on it
    // is ignored.
    parts_.board.coverAll(true);
    parts_.editor.ignoreMouse = true;
    // The rows are drawn as the frames of the screen come, not each at once.
    std::optional<platform::FramePacing> pacing(std::in_place, &parts_.window);
    while (game.openingRowPending()) {
        pacing->step();
        QCoreApplication::processEvents();
        if (parts_.steps.isClosing() || !game.openingRowPending()) break;
        const RowOutcome out = game.playComputerRow();
        if (out.end.end != GameEnd::Running) {
            pacing.reset();
            parts_.steps.refreshView();
            announceEnd(out.end);
            break;
        }
        // Each row draws only itself; the status bar and the commands follow
        // once, when the computer has played its rows. The first cube
        // started the clock.
        parts_.board.drawPlayedRow(parts_.model);
        parts_.steps.syncGameClock();
    }
    pacing.reset();
    parts_.editor.ignoreMouse = false;
    if (parts_.steps.isClosing()) return;
    game.finishOpening();
    parts_.board.coverAll(false);
    parts_.steps.refreshView();
}

void GameCommands::btnNovaHClick() {
    parts_.model.game().startCodeEntry();
    parts_.window.setWindowTitle(parts_.baseCaption);
    parts_.steps.refreshView();
    parts_.keys.focusBoardForKeyboard();
}

void GameCommands::btnPotvrdClick() {
    // The second player may protect the game: a password with the text the
    // winner will see, or neither.
    QString password;
    QString authText;
    if (Tfrm_Heslo* heslo = parts_.dialogs.heslo.get()) {
        heslo->preparePasswordDialog(Tfrm_Heslo::SetUp, giveUpCaption());
        if (heslo->exec() == QDialog::Accepted) {
            password = heslo->password();
            authText = heslo->authText();
        }
    }
    parts_.model.game().confirmCode(password, authText);
    parts_.steps.refreshView();
    runOpening();
    parts_.keys.focusBoardForKeyboard();
}

// --- the rows and the end of a game ---------------------------------------------------

void GameCommands::btnOkClick() {
    const RowOutcome out = parts_.model.game().confirmPlayerRow();
    if (out.refused) {
        parts_.prompts.showText(refusalText(*out.refused, parts_.model.config().positionCount,
                                            parts_.model.texts()));
        return;
    }
    if (!out.evaluated) return;
    parts_.steps.refreshView();
    // A screen reader hears the row's markers; the Chaos fill has none.
    const GameModel& m = parts_.model;
    const QString row = m.state().playedRows == out.row && !m.game().chaosSlotsShown()
                            ? spokenMarkers(m, out.row)
                            : QString();
    if (out.end.end != GameEnd::Running)
        announceEnd(out.end, row);
    else
        parts_.keys.announce(row);
}

void GameCommands::btnVzdatClick() {
    BoardGame& game = parts_.model.game();
    const GameState& s = game.state();
    Tfrm_Heslo* heslo =
        s.playerGame && !s.password.isEmpty() ? parts_.dialogs.heslo.get() : nullptr;
    if (heslo) {
        // The password of the second player reveals the code; "Vzdať" gives
        // the game up without it, "Storno" goes back to it.
        heslo->preparePasswordDialog(Tfrm_Heslo::GiveUp, giveUpCaption());
        const int answer = heslo->exec();
        // The clock may have ended the game while the dialog was open.
        if (!s.gameRunning()) return;
        if (answer == Tfrm_Heslo::Abort) {
            const EndOutcome end = game.abandonGame();
            parts_.steps.refreshView();
            announceEnd(end);
            return;
        }
        if (answer != QDialog::Accepted) return;
        if (!game.passwordMatches(heslo->password())) {
            parts_.prompts.showMessage(Message::WrongPassword);
            return;
        }
    }
    const EndOutcome end = game.endGame();
    parts_.steps.refreshView();
    announceEnd(end);
}

void GameCommands::btnZrusitClick() {
    parts_.model.game().cancelRow();
}

void GameCommands::announceEnd(const EndOutcome& end, const QString& before) {
    if (end.end == GameEnd::Running) return;
    Prompts& prompts = parts_.prompts;
    const GameModel& m = parts_.model;
    const Message message = end.end != GameEnd::Won        ? Message::Lost
                            : m.config().computerOpening() ? Message::WonUnscored
                                                           : Message::Won;
    QString said = prompts.messageText(message).simplified();
    if (!before.isEmpty()) said = before + QStringLiteral(". ") + said;
    parts_.keys.announce(said);
    prompts.showMessage(message);
    if (end.end != GameEnd::Won) {
        parts_.steps.keepEndedGame();
        return;
    }
    // The winner of a second player's game with a password sees its text.
    Tfrm_Heslo* heslo = end.wasPlayerGame && !m.state().password.isEmpty()
                            ? parts_.dialogs.heslo.get()
                            : nullptr;
    if (heslo) {
        heslo->setAuthText(m.state().authText);
        heslo->preparePasswordDialog(Tfrm_Heslo::Success, giveUpCaption());
        heslo->exec();
    }
    records_.offerRecord(end.offer);
    // In the history once its record, when it set one, is stored.
    parts_.steps.keepEndedGame();
}

// --- the playing aids ------------------------------------------------------------------

void GameCommands::btnBlokyClick() {
    parts_.model.aids().unblockAllCubes();
}

void GameCommands::btnZasahyClick() {
    parts_.model.aids().enterHits();
}

void GameCommands::btnBetonClick() {
    parts_.model.aids().blockAbsentCubes();
}

void GameCommands::mm1_ObnovClick() {
    restoreAll(parts_.model);
}

void GameCommands::btnZnacRiadClick() {
    parts_.model.aids().clearRowMarks();
}

void GameCommands::lblC_Click(int row) {
    if (parts_.model.aids().toggleRowMark(row)) parts_.steps.refreshView();
}

void GameCommands::mm1_RStartClick() {
    BoardGame& game = parts_.model.game();
    // Row by row, as the player would play them, letting pending events
    // through; closing the program or the end of the game stops it.
    // Each step draws what it changed, the cubes placed and the row
    // confirmed; the status bar and the commands follow once, at the end.
    const auto drawPalette = [this] {
        parts_.board.drawPalette(parts_.model, parts_.steps.paletteEnabled());
    };
    // The rows are drawn as the frames of the screen come, not each at once.
    std::optional<platform::FramePacing> pacing(std::in_place, &parts_.window);
    for (const QuickStartRow& row : parts_.model.aids().beginQuickStart()) {
        pacing->step();
        QCoreApplication::processEvents();
        if (parts_.steps.isClosing() || !game.state().gameRunning()) return;
        for (int cube : row.cubes) game.placeInFirstFreeCell(cube);
        drawPalette();
        parts_.steps.syncGameClock();
        if (!row.confirmed) break;
        const RowOutcome out = game.confirmRow();
        if (out.end.end != GameEnd::Running) {
            pacing.reset();
            parts_.steps.refreshView();
            announceEnd(out.end);
            return;
        }
        parts_.board.drawPlayedRow(parts_.model);
        drawPalette();
    }
}

// --- the board's keys ---------------------------------------------------------------------

void GameCommands::mm1_PozVlavoClick() {
    parts_.model.keys().choose(-1);
}

void GameCommands::mm1_PozVpravoClick() {
    parts_.model.keys().choose(+1);
}

void GameCommands::mm1_KockaDalsiaClick() {
    afterEdit(parts_.model.keys().step(+1));
}

void GameCommands::mm1_KockaPredClick() {
    afterEdit(parts_.model.keys().step(-1));
}

void GameCommands::mm1_KockaVratitClick() {
    afterEdit(parts_.model.keys().takeBack());
}

void GameCommands::mm1_KockaBlokClick() {
    parts_.model.keys().beginBlockNumber();
}

void GameCommands::typeCubeNumber() {
    afterEdit(parts_.model.keys().typeDigit(parts_.keys.typedDigit()));
}

void GameCommands::afterEdit(const EditResult&) {
    parts_.board.drawPalette(parts_.model, parts_.steps.paletteEnabled());
    parts_.steps.refreshStatusBar();
    // The coach checks the row as its cubes go in.
    parts_.steps.drawCoach();
    parts_.steps.applyCommands();
    parts_.steps.syncGameClock();
    // A full code of the second player is confirmed next.
    const GameState& s = parts_.model.state();
    if (s.enteringCode() && s.placedCount() == s.rowLength) parts_.ui.btnPotvrd->setFocus();
    parts_.keys.draw();
}

// --- the clocks -----------------------------------------------------------------------

void GameCommands::timeCasTimer() {
    const TickOutcome out = parts_.model.game().tick();
    if (out.end.end != GameEnd::Running) {
        // The game is over: a cube being dragged goes back to where it stands.
        parts_.editor.abortDrag();
        parts_.steps.refreshView();
        announceEnd(out.end);
        return;
    }
    parts_.steps.refreshStatusBar();
}

void GameCommands::startRunningTime() {
    appStart_ = parts_.services.clock->now();
    parts_.ui.timeKCas->start();
}

void GameCommands::timeKCasTimer() {
    parts_.ui.pnlKCas->setCaption(
        formatRunningTime(appStart_.msecsTo(parts_.services.clock->now())));
}

// --- type, sizes and the board ------------------------------------------------------------

void GameCommands::switchGameType(GameType type) {
    // Choosing the current type does nothing.
    if (type != parts_.model.config().gameType) parts_.model.game().setGameType(type);
}

void GameCommands::changeSize(Size kind, int value) {
    // A checked size command does nothing.
    GameConfig config = parts_.model.config();
    int& size = kind == Size::Positions ? config.positionCount : config.cubeCount;
    if (size == value || !parts_.prompts.mayEndRunningGame()) return;
    size = value;
    parts_.steps.applyConfiguration(config);
    parts_.ui.btnNovaP->setFocus();
}

void GameCommands::pnlPracMouseDown(QObject* sender, Qt::MouseButton button) {
    if (button == Qt::RightButton) {
        parts_.steps.run(Command::BestScores);
        return;
    }
    // A left click on a picture steps to the next one.
    const auto& pictures = parts_.ui.backgrounds;
    for (size_t i = 0; i < pictures.size(); ++i)
        if (sender == pictures[i])
            parts_.steps.run(backgroundCommands[(i + 1) % backgroundCommands.size()]);
}

void GameCommands::mm1_MinimalClick() {
    parts_.window.showMinimized();
}
