// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CoachCommands.h"

#include "app/CommandPath.h"
#include "app/MainView.h"
#include "board/BoardView.h"
#include "rules/GameModel.h"
#include "settings/LanguageTexts.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMetaObject>
#include <QScreen>

#include <QAction>

#include <algorithm>
#include <chrono>

namespace {

using namespace std::chrono_literals;

// The best next row while the player waits: the best of 20 000 rows, each
// judged against up to 1500 codes and against a sample of 800 beyond (ten
// times the rows of the strategy figures, bench/), in at most four seconds.
coach::SearchBudget searchBudget() {
    coach::SearchBudget budget;
    budget.rows = 20'000;
    budget.time = 4000ms;
    return budget;
}

// The look back judges the rows of every point of the game alike, with a
// budget of rows rather than of time, so that the same game always gives
// the same look back: the budget of the strategy figures (bench/), a
// fraction of a second for a whole game at 8 x 25.
coach::SearchBudget lookBackBudget() {
    coach::SearchBudget budget;
    budget.rows = 2000;
    budget.sample = 800;
    return budget;
}

// The searches' seed follows the rows, so that the same rows give the same
// hints, and no draw is taken from the game's random source.
std::uint64_t seedOf(const std::vector<coach::Clue>& clues) {
    std::uint64_t seed = 0x9E3779B97F4A7C15u;
    for (const coach::Clue& c : clues) {
        for (int cube : c.cubes) seed = (seed ^ static_cast<std::uint64_t>(cube)) * 0x100000001B3u;
        seed = (seed ^ static_cast<std::uint64_t>(c.score.hits * 16 + c.score.displaced)) *
               0x100000001B3u;
        seed = (seed ^ c.hitPositions) * 0x100000001B3u;
    }
    return seed;
}

bool sameClues(const std::vector<coach::Clue>& a, const std::vector<coach::Clue>& b) {
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(), [](const coach::Clue& x, const coach::Clue& y) {
            return x.cubes == y.cubes && x.score == y.score && x.hitPositions == y.hitPositions;
        });
}

bool startsWith(const std::vector<coach::Clue>& clues, const std::vector<coach::Clue>& prefix) {
    return prefix.size() <= clues.size() &&
           sameClues(std::vector<coach::Clue>(clues.begin(),
                                              clues.begin() + static_cast<long>(prefix.size())),
                     prefix);
}

} // namespace

CoachCommands::CoachCommands(const WindowParts& parts, QAction* menuItem)
    : parts_(parts), menuItem_(menuItem) {}

CoachCommands::~CoachCommands() {
    cancelSearches();
    // No search outlives the window: each stops soon after it is asked to.
    for (const auto& job : retiredSearches_) job->wait();
    for (const auto& job : retiredLookBacks_) job->wait();
}

void CoachCommands::bindCommands(CommandPath& path) {
    using B = CommandPath::Before;
    path.bind(Command::Coach, B::Nothing, [this] { mm1_PoradcaClick(); });
    path.bind(Command::StrictPlay, B::Nothing,
              [this] { parts_.model.switchSetting(settings::Flag::StrictPlay); });
    path.bind(Command::PlaceCoachCode, B::ClosePanels | B::AbortDrag,
              [this] { btnDoRiadkuClick(); });
}

bool CoachCommands::shown() const {
    return window_ && window_->isVisible();
}

bool CoachCommands::codeFits() const {
    return shown() && possibleCode_ && fits(*possibleCode_);
}

bool CoachCommands::working() const {
    return (search_ && !search_->done()) || (lookBackJob_ && !lookBackJob_->done());
}

namespace {

// A cancelled job reports nothing more; its thread ends on its own, and
// the job is kept until it has, so that the window can let it end when it
// closes.
template <typename Job>
void retire(std::unique_ptr<Job>& job, std::vector<std::unique_ptr<Job>>& retired) {
    std::erase_if(retired, [](const std::unique_ptr<Job>& j) { return j->done(); });
    if (!job) return;
    job->cancel();
    retired.push_back(std::move(job));
}

} // namespace

void CoachCommands::cancelSearches() {
    ++generation_;
    retire(search_, retiredSearches_);
    retire(lookBackJob_, retiredLookBacks_);
    searching_ = false;
}

// --- the window ------------------------------------------------------------------------

void CoachCommands::make() {
    auto* window = new Tfrm_Poradca(&parts_.window);
    window_ = window;
    window->setCubeColours(cubeColour);
    window->showTexts(parts_.model.texts());
    // Its menu item's key closes the window from inside it too.
    if (menuItem_) window->addAction(menuItem_);
    QObject::connect(window, &Tfrm_Poradca::hidden, window, [this] {
        cancelSearches();
        parts_.steps.applyCommands();
    });
    QObject::connect(window, &Tfrm_Poradca::showRequested, window, [this] { btnUkazatClick(); });
    QObject::connect(window, &Tfrm_Poradca::strictPlayClicked, window,
                     [this] { parts_.steps.run(Command::StrictPlay); });
    QObject::connect(window, &Tfrm_Poradca::possibleCodeRequested, window,
                     [this] { btnMoznyKodClick(); });
    QObject::connect(window, &Tfrm_Poradca::placeRequested, window,
                     [this] { parts_.steps.run(Command::PlaceCoachCode); });
    QObject::connect(window, &Tfrm_Poradca::bestRowRequested, window,
                     [this] { btnNajlepsiClick(); });
}

void CoachCommands::showTexts(const LanguageTexts& texts) {
    if (window_) window_->showTexts(texts);
}

void CoachCommands::mm1_PoradcaClick() {
    if (shown()) {
        // Its searches end with it.
        window_->hide();
        return;
    }
    if (!window_) make();
    const QScreen* screen = parts_.window.screen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
    window_->placeBeside(parts_.window.frameGeometry(), area);
    window_->show();
    window_->raise();
}

// --- following the game --------------------------------------------------------------

CoachCommands::Rules CoachCommands::rulesOf(const GameConfig& config) {
    return {config.positionCount, config.cubeCount, config.cubeOnce, config.revealHits};
}

CoachPicture::Scope CoachCommands::scope() const {
    using Scope = CoachPicture::Scope;
    const GameModel& m = parts_.model;
    const GameState& s = m.state();
    if (m.config().gameType == GameType::Chaos) return Scope::Chaos;
    if (s.enteringCode()) return Scope::CodeEntry;
    if (s.gameRunning())
        return m.game().recordAtStake() && !s.coachUsed ? Scope::RecordNotice : Scope::Following;
    if (s.gameEnded()) return Scope::Ended;
    return Scope::NoGame;
}

void CoachCommands::follow() {
    if (shown() && scope() == CoachPicture::Scope::Following) parts_.model.game().noteCoachShown();
}

void CoachCommands::btnUkazatClick() {
    parts_.model.game().noteCoachShown();
    parts_.steps.refreshView();
}

const std::vector<std::uint64_t>& CoachCommands::counts(const std::vector<coach::Clue>& clues) {
    const Rules rules = rulesOf(parts_.model.config());
    if (!(rules == countedRules_) || !startsWith(clues, countedClues_)) {
        countedRules_ = rules;
        countedClues_.clear();
        counts_.clear();
    }
    if (counts_.empty()) counts_.push_back(coach::PossibleCodes(parts_.model.config(), {}).count());
    // Each new row is counted once, with all the rows before it.
    while (countedClues_.size() < clues.size()) {
        countedClues_.push_back(clues[countedClues_.size()]);
        counts_.push_back(coach::PossibleCodes(parts_.model.config(), countedClues_).count());
    }
    return counts_;
}

std::optional<coach::RowCheck> CoachCommands::check(const std::vector<coach::Clue>& clues) {
    const GameState& s = parts_.model.state();
    if (s.stage != Stage::Playing || s.placedCount() == 0) return std::nullopt;
    if (!check_ || !sameClues(clues, checkedClues_) || checkedRow_ != s.currentCubes) {
        checkedClues_ = clues;
        checkedRow_ = s.currentCubes;
        check_ = coach::checkRow(parts_.model.config(), clues, s.currentCubes);
    }
    return check_;
}

void CoachCommands::forgetHintsUnlessFor(const std::vector<coach::Clue>& clues) {
    const Rules rules = rulesOf(parts_.model.config());
    const bool running = parts_.model.state().gameRunning();
    // A new game begins when the board starts running again.
    if (rules == hintRules_ && sameClues(clues, hintClues_) && running == hintRunning_) return;
    hintRules_ = rules;
    hintClues_ = clues;
    hintRunning_ = running;
    cancelSearches();
    possibleCode_.reset();
    best_.reset();
    lookBack_.reset();
    lookBackStarted_ = false;
}

bool CoachCommands::fits(const CodeCubes& code) const {
    const BoardGame& game = parts_.model.game();
    const GameState& s = game.state();
    if (s.stage != Stage::Playing) return false;
    bool room = false;
    for (int i = 0; i < s.rowLength; ++i) {
        const int placed = s.currentCubes[static_cast<std::size_t>(i)];
        const int cube = code[static_cast<std::size_t>(i)];
        if (placed != 0 && placed != cube) return false;
        if (placed == 0) {
            // A blocked cube stays in the palette.
            if (s.blocked[static_cast<std::size_t>(cube)]) return false;
            room = true;
        }
    }
    return room;
}

CoachPicture CoachCommands::picture() {
    using Scope = CoachPicture::Scope;
    const GameModel& m = parts_.model;
    const GameState& s = m.state();
    CoachPicture p;
    p.scope = scope();
    p.strictPlay = m.settings().strictPlay;
    p.recordGameCoached =
        s.coachUsed && m.config().gameType == GameType::Klasika && !m.identity().nonStandard;
    p.positions = m.config().positionCount;
    p.labels = s.cubeLabels;
    if (p.scope != Scope::Following && p.scope != Scope::Ended) {
        forgetHintsUnlessFor({});
        return p;
    }
    const std::vector<coach::Clue> clues = coach::cluesOfGame(m.config(), s);
    forgetHintsUnlessFor(clues);
    p.codes = counts(clues);
    if (p.scope == Scope::Following) {
        p.check = check(clues);
        p.checkPlaced = s.placedCount();
        p.possibleCode = possibleCode_;
        p.codeFits = possibleCode_ && fits(*possibleCode_);
        p.best = best_;
        p.searching = searching_;
        return p;
    }
    // The look back needs the code, which a game given up without it keeps
    // hidden.
    for (int i = 0; i < p.positions; ++i)
        if (!s.codeShown[static_cast<std::size_t>(i)]) p.codeHidden = true;
    if (!p.codeHidden && !lookBackStarted_ && !clues.empty()) startLookBack(clues);
    p.lookBack = lookBack_;
    if (clues.empty()) p.lookBack = std::vector<coach::LookBackRow>{};
    return p;
}

void CoachCommands::draw() {
    if (!shown()) return;
    window_->draw(picture(), parts_.model.texts());
}

// --- the hints ------------------------------------------------------------------------

void CoachCommands::btnMoznyKodClick() {
    if (scope() != CoachPicture::Scope::Following) return;
    const GameModel& m = parts_.model;
    const GameState& s = m.state();
    const std::vector<coach::Clue> clues = coach::cluesOfGame(m.config(), s);
    // With the cubes the row holds when some possible code has them there.
    const CodeCubes placed = s.stage == Stage::Playing ? s.currentCubes : CodeCubes{};
    coach::PossibleCodes withRow(m.config(), clues, placed);
    if (!withRow.empty()) {
        possibleCode_ = withRow.draw(*parts_.services.random);
    } else if (const auto code = coach::possibleCode(m.config(), clues, *parts_.services.random)) {
        possibleCode_ = *code;
    }
    parts_.steps.refreshView();
}

void CoachCommands::btnDoRiadkuClick() {
    if (!possibleCode_ || !fits(*possibleCode_)) return;
    BoardGame& game = parts_.model.game();
    const CodeCubes code = *possibleCode_;
    for (int i = 0; i < game.state().rowLength; ++i)
        if (game.state().currentCubes[static_cast<std::size_t>(i)] == 0)
            game.placeCube(code[static_cast<std::size_t>(i)], i);
}

void CoachCommands::btnNajlepsiClick() {
    if (scope() != CoachPicture::Scope::Following || searching_) return;
    const GameModel& m = parts_.model;
    std::vector<coach::Clue> clues = coach::cluesOfGame(m.config(), m.state());
    const std::uint64_t generation = ++generation_;
    QPointer<Tfrm_Poradca> window = window_;
    // Reports come on the search's thread; the window takes them on its own.
    auto improved = [this, window, generation](const coach::Suggestion& s) {
        QMetaObject::invokeMethod(
            window,
            [this, generation, s] {
                if (generation != generation_) return;
                best_ = s;
                draw();
            },
            Qt::QueuedConnection);
    };
    auto finished = [this, window, generation] {
        QMetaObject::invokeMethod(
            window,
            [this, generation] {
                if (generation != generation_) return;
                searching_ = false;
                draw();
            },
            Qt::QueuedConnection);
    };
    const std::uint64_t seed = seedOf(clues);
    search_ =
        coach::startSearch(m.config(), std::move(clues), searchBudget(), seed, improved, finished);
    searching_ = true;
    draw();
}

void CoachCommands::startLookBack(const std::vector<coach::Clue>& clues) {
    const GameModel& m = parts_.model;
    lookBackStarted_ = true;
    const std::uint64_t generation = generation_;
    QPointer<Tfrm_Poradca> window = window_;
    auto done = [this, window, generation](const std::vector<coach::LookBackRow>& rows) {
        QMetaObject::invokeMethod(
            window,
            [this, generation, rows] {
                if (generation != generation_) return;
                lookBack_ = rows;
                draw();
            },
            Qt::QueuedConnection);
    };
    lookBackJob_ = coach::startLookBack(m.config(), clues, m.state().secretCode, lookBackBudget(),
                                        seedOf(clues), done);
}
