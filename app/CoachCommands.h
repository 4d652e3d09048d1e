// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers of the coach: its window "Poradca" (dialogs/Poradca.h),
// made the first time it is opened, which follows the game on the board;
// strict play; and the possible code put into the row. What the window
// shows comes from the coach's rules (rules/Coach.h): the counts and the
// check of the row on the window's thread, cached so that a move on the
// board recounts only what it changed; the best next row and the look back
// on threads of their own (rules/CoachJob.h), which report to the window's
// thread and are cancelled when the game they were for has changed. The
// window never waits for them.
//
// Records stay fair: the coach shows a game that may bring a record only
// once the player asks for it after being told the game then offers none,
// and tells the model whenever it shows a game (BoardGame::noteCoachShown).
#pragma once

#include "app/WindowParts.h"
#include "dialogs/Poradca.h"
#include "rules/CoachJob.h"

#include <QPointer>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CommandPath;
class LanguageTexts;
class QAction;

class CoachCommands {
public:
    // `menuItem` is the main menu's item of the window.
    CoachCommands(const WindowParts& parts, QAction* menuItem);
    // Cancels the searches and lets their threads end.
    ~CoachCommands();

    // Binds the coach's commands: its window, strict play, the possible code
    // into the row.
    void bindCommands(CommandPath& path);

    // The window, once it has been opened; nullptr before.
    Tfrm_Poradca* window() const { return window_; }
    bool shown() const;
    // The possible code shown can go into the row now.
    bool codeFits() const;

    // Before the main window draws the model: the coach shows the running
    // game it follows, which the model then knows.
    void follow();
    // The window shows the game as it stands.
    void draw();
    // The texts of the language in force.
    void showTexts(const LanguageTexts& texts);
    // A best-next-row search or a look back is still under way.
    bool working() const;

    // --- handlers ------------------------------------------------------------------
    // "Poradca" (Ctrl+H): opens the window beside the main window, or closes it.
    void mm1_PoradcaClick();
    // "Do riadku": the possible code's cubes into the empty cells of the row.
    void btnDoRiadkuClick();
    // "Ukázať poradcu": the player takes the coach for a game that may bring
    // a record, which then offers none.
    void btnUkazatClick();
    // "Možný kód": a code still possible, with the cubes the row holds when
    // they can be part of one.
    void btnMoznyKodClick();
    // "Najlepší riadok": the search for the best next row starts.
    void btnNajlepsiClick();

private:
    // The configuration's sizes and options the coach's rules read.
    struct Rules {
        int positions = 0;
        int cubes = 0;
        bool once = false;
        bool revealHits = false;
        bool operator==(const Rules&) const = default;
    };
    static Rules rulesOf(const GameConfig& config);

    CoachPicture picture();
    CoachPicture::Scope scope() const;
    // The codes possible before the first row and after each of `clues`,
    // counted anew only past the rows counted before.
    const std::vector<std::uint64_t>& counts(const std::vector<coach::Clue>& clues);
    std::optional<coach::RowCheck> check(const std::vector<coach::Clue>& clues);
    // The hints and searches belong to one game and its rows: another game,
    // or another row evaluated, drops them.
    void forgetHintsUnlessFor(const std::vector<coach::Clue>& clues);
    void cancelSearches();
    void startLookBack(const std::vector<coach::Clue>& clues);
    bool fits(const CodeCubes& code) const;
    void make();

    WindowParts parts_;
    QAction* menuItem_;
    QPointer<Tfrm_Poradca> window_;

    Rules countedRules_;
    std::vector<coach::Clue> countedClues_;
    std::vector<std::uint64_t> counts_;

    std::vector<coach::Clue> checkedClues_;
    CodeCubes checkedRow_{};
    std::optional<coach::RowCheck> check_;

    // What the hints and searches are for.
    Rules hintRules_;
    std::vector<coach::Clue> hintClues_;
    bool hintRunning_ = false;
    std::optional<CodeCubes> possibleCode_;
    std::unique_ptr<coach::SearchJob> search_;
    std::optional<coach::Suggestion> best_;
    bool searching_ = false;
    std::unique_ptr<coach::LookBackJob> lookBackJob_;
    std::optional<std::vector<coach::LookBackRow>> lookBack_;
    bool lookBackStarted_ = false;
    // Reports of a search that is no longer the current one are dropped.
    std::uint64_t generation_ = 0;
    // Cancelled searches whose threads may still be ending.
    std::vector<std::unique_ptr<coach::SearchJob>> retiredSearches_;
    std::vector<std::unique_ptr<coach::LookBackJob>> retiredLookBacks_;
};
