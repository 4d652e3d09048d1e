// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's protocol of the cells being edited, beside the mouse's
// (board/RowEditing.h): which key asks for which command, the digit a typed
// number carries, the keyboard's focus on the chosen cell with its frame,
// and the numbers of the coloured cubes while Shift is held. The rules of
// what a key does are the model's (rules/KeyPlay.h); the window runs the
// command through its one command path.
//
// Keys: Left and Right choose the cell, a cube's number typed in digits puts
// that cube into it, Up and Down step its cube through the palette's free
// cubes, Backspace and Delete take the cube back, "-" and a number block or
// unblock that palette cube, and Enter confirms the row like "OK" (the
// second player's code like "Potvrdiť"). The chosen cell takes the
// keyboard's focus: Tab reaches it after the buttons, and a screen reader
// reads it.
//
// The frame around the chosen cell shows only while the keyboard is in use:
// a key pressed in the program turns it on, a mouse button pressed turns it
// off, so that the board keeps its look for the mouse.
#pragma once

#include "board/MainWidgets.h"
#include "rules/Commands.h"

#include <QObject>

#include <functional>
#include <optional>

class BoardView;
class GameModel;
class QKeyEvent;

namespace platform {
class FocusFrame;
class Panel;
} // namespace platform

class KeyEditor : public QObject {
    Q_OBJECT

public:
    // `window` is the main window, whose keys count; `shownNumbersChanged`
    // runs when the coloured cubes' numbers are to be shown or hidden;
    // `boardKey` is the window's handling of a board key, true when it
    // took the key.
    KeyEditor(const GameModel& model, BoardView& board, const MainWidgets& ui, QWidget& window,
              std::function<void()> shownNumbersChanged,
              std::function<bool(const QKeyEvent&)> boardKey);
    ~KeyEditor() override;

    // The command a key pressed on the main window asks for, if any. A
    // digit's value is kept for typedDigit().
    std::optional<Command> commandOf(const QKeyEvent& key);
    // The digit of the last TypeCubeNumber asked for.
    int typedDigit() const { return digit_; }

    // The keyboard is in use: the last key or button pressed in the program
    // was a key.
    bool keyboardInUse() const { return keyboard_; }
    // The coloured cubes show their numbers: Shift is held on the main window.
    bool numbersShown() const { return numbersShown_; }

    // The chosen cell takes the keyboard's focus.
    void focusBoard();
    // The same, when the keyboard is in use: after a game, a code entry or a
    // fill began by a key.
    void focusBoardForKeyboard();
    // The focus, the tab stop and the frame follow the chosen cell; run
    // whenever the board is drawn.
    void draw();
    // Tells a screen reader what just happened on the board: the board's
    // announcer says it, and so does the chosen cell's description until
    // the next key, which a reader presents for the object with the focus.
    void announce(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The panel of edit cell i: a cell of the result area while the code
    // is entered, else one of the current row (also a Chaos fill's slot).
    platform::Panel* cellPanel(int i) const;
    bool boardHasFocus() const;
    void showNumbers(bool shown);

    const GameModel& model_;
    BoardView& board_;
    const MainWidgets& ui_;
    QWidget& window_;
    std::function<void()> shownNumbersChanged_;
    std::function<bool(const QKeyEvent&)> boardKey_;
    platform::FocusFrame* frame_;
    int digit_ = -1;
    QString announcement_;
    bool keyboard_ = false;
    bool numbersShown_ = false;
};
